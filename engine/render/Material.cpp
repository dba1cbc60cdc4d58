#include "engine/render/Material.h"

#include "engine/render/Texture2D.h"

namespace veska {

VESKA_IMPLEMENT_CLASS(MaterialInterface, "/Script/Engine", "MaterialInterface", "Engine", 0)
void MaterialInterface::RegisterReflection(ClassBuilder<MaterialInterface>&) {}
VESKA_IMPLEMENT_CLASS(Material, "/Script/Engine", "Material", "Engine", 0)
void Material::RegisterReflection(ClassBuilder<Material>&) {}
VESKA_IMPLEMENT_CLASS(MaterialInstanceDynamic, "/Script/Engine", "MaterialInstanceDynamic", "Engine", 0)
void MaterialInstanceDynamic::RegisterReflection(ClassBuilder<MaterialInstanceDynamic>& b) {
    b.Function("SetScalarParameterValue", &MaterialInstanceDynamic::SetScalarParameterValue, {"ParameterName", "Value"},
               FunctionFlags::Callable);
    b.Function("K2_GetScalarParameterValue", &MaterialInstanceDynamic::K2_GetScalarParameterValue, {"ParameterName"},
               FunctionFlags::Callable);
    b.Function("SetTextureParameterValue", &MaterialInstanceDynamic::SetTextureParameterValue, {"ParameterName", "Value"},
               FunctionFlags::Callable);
    b.Function("K2_GetTextureParameterValue", &MaterialInstanceDynamic::K2_GetTextureParameterValue, {"ParameterName"},
               FunctionFlags::Callable);
}

float MaterialInterface::GetScalarParameterValue(Name) const { return 0.f; }

Texture2D* MaterialInterface::GetTextureParameterValue(Name) const { return nullptr; }

LinearColor MaterialInterface::Shade(float u, float v) const {
    MaterialShadeFn fn = GetShadeFn();
    return fn ? fn(*this, u, v) : LinearColor{1.f, 1.f, 1.f, 1.f};
}

float Material::GetScalarParameterValue(Name name) const {
    auto it = defaults_.find(name);
    return it == defaults_.end() ? 0.f : it->second;
}

void Material::SetTextureParameterDefault(Name name, Texture2D* texture) { textureDefaults_[name] = texture; }

Texture2D* Material::GetTextureParameterValue(Name name) const {
    auto it = textureDefaults_.find(name);
    return it == textureDefaults_.end() ? nullptr : it->second.Get();
}

MaterialInstanceDynamic* MaterialInstanceDynamic::Create(MaterialInterface* parent, Object* outer) {
    auto* mid = NewObject<MaterialInstanceDynamic>(outer);
    mid->parent_ = parent;
    return mid;
}

float MaterialInstanceDynamic::GetScalarParameterValue(Name name) const {
    auto it = scalars_.find(name);
    if (it != scalars_.end()) return it->second;
    MaterialInterface* parent = parent_.Get();
    return parent ? parent->GetScalarParameterValue(name) : 0.f;
}

void MaterialInstanceDynamic::SetTextureParameterValue(Name ParameterName, ObjectRef<Texture2D> Value) { textures_[ParameterName] = Value; }

ObjectRef<Texture2D> MaterialInstanceDynamic::K2_GetTextureParameterValue(Name ParameterName) { return GetTextureParameterValue(ParameterName); }

Texture2D* MaterialInstanceDynamic::GetTextureParameterValue(Name name) const {
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second.Get();
    MaterialInterface* parent = parent_.Get();
    return parent ? parent->GetTextureParameterValue(name) : nullptr;
}

MaterialShadeFn MaterialInstanceDynamic::GetShadeFn() const {
    MaterialInterface* parent = parent_.Get();
    return parent ? parent->GetShadeFn() : nullptr;
}

}  // namespace veska
