/*
 * Resolves the parameters of constant material instances by looking in the instance's own lists
 * first and then asking the parent. Since a parent can itself be an instance, a lookup climbs the
 * chain until some level has the name. The shade function is not stored here and comes from up the
 * chain. The rest registers the two parameter structs and the instance's properties for
 * reflection.
 */
#include "engine/world/Materials.h"

#include "engine/render/Texture2D.h"

namespace veska {

namespace {
constexpr uint64_t kMember = PropertyFlags::Edit | PropertyFlags::BlueprintVisible | PropertyFlags::NativePublic;
}

ScriptStruct* ScalarParameterValue::StaticStruct() {
    static ScriptStruct* s = FindOrCreateStruct("/Script/Engine", "ScalarParameterValue", MakeStructOps<ScalarParameterValue>(false, false), [](ScriptStruct& st) {
        StructBuilder<ScalarParameterValue>(st)
            .Property("ParameterName", &ScalarParameterValue::ParameterName, kMember)
            .Property("ParameterValue", &ScalarParameterValue::ParameterValue, kMember);
    });
    return s;
}

ScriptStruct* TextureParameterValue::StaticStruct() {
    static ScriptStruct* s = FindOrCreateStruct("/Script/Engine", "TextureParameterValue", MakeStructOps<TextureParameterValue>(false, false), [](ScriptStruct& st) {
        StructBuilder<TextureParameterValue>(st)
            .Property("ParameterName", &TextureParameterValue::ParameterName, kMember)
            .Property("ParameterValue", &TextureParameterValue::ParameterValue, kMember);
    });
    return s;
}

// The first entry with the name wins, even when its value is 0. If neither this instance nor its
// parents list the name, the result is also 0, so callers cannot tell the two apart. An instance
// that is its own parent gets 0 instead of recursing forever.
float MaterialInstanceConstant::GetScalarParameterValue(Name name) const {
    for (const auto& p : ScalarParameterValues)
        if (p.ParameterName == name) return p.ParameterValue;
    return Parent && Parent.Get() != this ? Parent->GetScalarParameterValue(name) : 0.f;
}

// Null when there is no parent to supply one, so callers must allow for that.
MaterialShadeFn MaterialInstanceConstant::GetShadeFn() const { return Parent && Parent.Get() != this ? Parent->GetShadeFn() : nullptr; }

Texture2D* MaterialInstanceConstant::GetTextureParameterValue(Name name) const {
    // An entry with a matching name ends the search even if its texture is null, so an empty entry
    // hides the parent's texture.
    for (const auto& p : TextureParameterValues)
        if (p.ParameterName == name) return p.ParameterValue.Get();
    MaterialInterface* parent = Parent.Get();
    return parent ? parent->GetTextureParameterValue(name) : nullptr;
}

VESKA_IMPLEMENT_CLASS(MaterialInstanceConstant, "/Script/Engine", "MaterialInstanceConstant", "Engine", 0)
void MaterialInstanceConstant::RegisterReflection(ClassBuilder<MaterialInstanceConstant>& b) {
    b.Property("Parent", &MaterialInstanceConstant::Parent, kMember)
        .Property("ScalarParameterValues", &MaterialInstanceConstant::ScalarParameterValues, kMember)
        .Property("TextureParameterValues", &MaterialInstanceConstant::TextureParameterValues, kMember);
}

}  // namespace veska
