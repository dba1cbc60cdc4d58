/*
 * Resolves material parameters along a chain of instances and computes a material's colour at a
 * point. An instance looks in its own overrides first, then asks its parent, which may itself be
 * an instance, until a base material answers from its defaults. Shading starts at the object being
 * drawn, so the instance's overrides reach the shading function or the radial fill even though the
 * base material supplies both.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace veska {

VESKA_IMPLEMENT_CLASS(MaterialInterface, "/Script/Engine", "MaterialInterface", "Engine", 0)
void MaterialInterface::RegisterReflection(ClassBuilder<MaterialInterface>&) {}
VESKA_IMPLEMENT_CLASS(Material, "/Script/Engine", "Material", "Engine", 0)
void Material::RegisterReflection(ClassBuilder<Material>& b) {
    // Registers the fill parameter's name as an editable property.
    b.Property("StandInFillParameter", &Material::StandInFillParameter, PropertyFlags::Edit);
}
VESKA_IMPLEMENT_CLASS(MaterialInstanceDynamic, "/Script/Engine", "MaterialInstanceDynamic", "Engine", 0)
void MaterialInstanceDynamic::RegisterReflection(ClassBuilder<MaterialInstanceDynamic>& b) {
    b.Function<&MaterialInstanceDynamic::SetScalarParameterValue>("SetScalarParameterValue", {"ParameterName", "Value"},
               FunctionFlags::Callable);
    b.Function<&MaterialInstanceDynamic::K2_GetScalarParameterValue>("K2_GetScalarParameterValue", {"ParameterName"},
               FunctionFlags::Callable);
    b.Function<&MaterialInstanceDynamic::SetTextureParameterValue>("SetTextureParameterValue", {"ParameterName", "Value"},
               FunctionFlags::Callable);
    b.Function<&MaterialInstanceDynamic::K2_GetTextureParameterValue>("K2_GetTextureParameterValue", {"ParameterName"},
               FunctionFlags::Callable);
}

float MaterialInterface::GetScalarParameterValue(Name) const { return 0.f; }

Texture2D* MaterialInterface::GetTextureParameterValue(Name) const { return nullptr; }

LinearColor MaterialInterface::Shade(float u, float v) const {
    // A shading function wins over the fill parameter. It receives this object rather than the
    // base material, so its parameter reads see the overrides.
    if (MaterialShadeFn fn = GetShadeFn()) return fn(*this, u, v);
    const Material* base = GetBaseMaterial();
    // The base material only names the parameter; its value is read through this object.
    if (base && !base->StandInFillParameter.IsNone()) return ShadeRadialFill(GetScalarParameterValue(base->StandInFillParameter), u, v);
    return {1.f, 1.f, 1.f, 1.f};
}

LinearColor ShadeRadialFill(float fill, float u, float v) {
    constexpr float kOuter = 0.5f, kInner = 0.38f;
    const float dx = u - 0.5f, dy = v - 0.5f;
    const float r = std::sqrt(dx * dx + dy * dy);
    // Distances are from the box's centre, so the ring touches the box's edges at 0.5 and is 0.12
    // wide.
    if (r > kOuter || r < kInner) return {1.f, 1.f, 1.f, 0.f};
    // The angle clockwise on screen from straight up, as a fraction of a turn.
    float turn = std::atan2(dx, -dy) / (2.f * kPi);
    // atan2 gives the left half as negative. The right edge of the box is 0.25 of a turn, while
    // the left edge comes out as -0.25 and becomes 0.75.
    if (turn < 0.f) turn += 1.f;
    // The comparison is strict, so a fill of 0 lights nothing, not even the point straight up.
    const bool filled = turn < std::clamp(fill, 0.f, 1.f);
    return {1.f, 1.f, 1.f, filled ? 1.f : 0.15f};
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

// A null parent is allowed: lookups that find no override then give 0 or nullptr, and shading
// gives white.
MaterialInstanceDynamic* MaterialInstanceDynamic::Create(MaterialInterface* parent, Object* outer) {
    auto* mid = NewObject<MaterialInstanceDynamic>(outer);
    mid->parent_ = parent;
    return mid;
}

float MaterialInstanceDynamic::GetScalarParameterValue(Name name) const {
    auto it = scalars_.find(name);
    // The entry's presence decides, not its value, so an override of 0 still hides the parent's
    // value.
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

// Walks up until a base material returns itself; a chain that ends without one gives nullptr.
const Material* MaterialInstanceDynamic::GetBaseMaterial() const {
    MaterialInterface* parent = parent_.Get();
    return parent ? parent->GetBaseMaterial() : nullptr;
}

// An instance holds no function of its own, so changing the base material's function affects its
// instances at once.
MaterialShadeFn MaterialInstanceDynamic::GetShadeFn() const {
    MaterialInterface* parent = parent_.Get();
    return parent ? parent->GetShadeFn() : nullptr;
}

}  // namespace veska
