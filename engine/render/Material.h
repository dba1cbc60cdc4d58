#pragma once
// Materials as the UI uses them: a brush resource drawn over its box, with scalar parameters that a
// dynamic instance overrides. The CPU renderer cannot run shader graphs; a material may carry a
// shading function (u, v, parameters) -> colour that stands in for its look, else it draws flat white.
#include <map>

#include "engine/core/Math.h"
#include "engine/object/Registration.h"

namespace veska {

class MaterialInterface;
class Texture2D;
using MaterialShadeFn = LinearColor (*)(const MaterialInterface& material, float u, float v);

class MaterialInterface : public Object {
    VESKA_CLASS(MaterialInterface, Object)

public:
    // The value of a scalar parameter: the instance's override, else the parent's default, else 0.
    virtual float GetScalarParameterValue(Name name) const;
    // The texture of a texture parameter, found the same way; nullptr for none.
    virtual Texture2D* GetTextureParameterValue(Name name) const;
    virtual MaterialShadeFn GetShadeFn() const { return nullptr; }
    LinearColor Shade(float u, float v) const;
};

class Material : public MaterialInterface {
    VESKA_CLASS(Material, MaterialInterface)

public:
    void SetScalarParameterDefault(Name name, float value) { defaults_[name] = value; }
    void SetTextureParameterDefault(Name name, Texture2D* texture);
    void SetShadeFn(MaterialShadeFn fn) { shade_ = fn; }
    float GetScalarParameterValue(Name name) const override;
    Texture2D* GetTextureParameterValue(Name name) const override;
    MaterialShadeFn GetShadeFn() const override { return shade_; }

private:
    std::map<Name, float> defaults_;
    std::map<Name, ObjectRef<Texture2D>> textureDefaults_;
    MaterialShadeFn shade_ = nullptr;
};

class MaterialInstanceDynamic : public MaterialInterface {
    VESKA_CLASS(MaterialInstanceDynamic, MaterialInterface)

public:
    static MaterialInstanceDynamic* Create(MaterialInterface* parent, Object* outer);
    MaterialInterface* GetParent() const { return parent_.Get(); }
    // Values are stored as given, unclamped.
    void SetScalarParameterValue(Name ParameterName, float Value) { scalars_[ParameterName] = Value; }
    float K2_GetScalarParameterValue(Name ParameterName) { return GetScalarParameterValue(ParameterName); }
    float GetScalarParameterValue(Name name) const override;
    // Setting none keeps an override of none: the parameter then samples no texture.
    void SetTextureParameterValue(Name ParameterName, ObjectRef<Texture2D> Value);
    ObjectRef<Texture2D> K2_GetTextureParameterValue(Name ParameterName);
    Texture2D* GetTextureParameterValue(Name name) const override;
    MaterialShadeFn GetShadeFn() const override;

private:
    ObjectRef<MaterialInterface> parent_;
    std::map<Name, float> scalars_;
    std::map<Name, ObjectRef<Texture2D>> textures_;
};

}  // namespace veska
