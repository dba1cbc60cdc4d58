#pragma once
// Materials as the UI uses them: a brush resource drawn over its box, with scalar parameters that a
// dynamic instance overrides. The CPU renderer cannot run shader graphs; a material may carry a
// shading function (u, v, parameters) -> colour that stands in for its look, or name a fill
// parameter (a radial progress ring), else it draws flat white.
#include <map>

#include "engine/core/Math.h"
#include "engine/object/Registration.h"

namespace veska {

class Material;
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
    // The material at the root of the instance chain, or nullptr.
    virtual const Material* GetBaseMaterial() const { return nullptr; }
    LinearColor Shade(float u, float v) const;
};

// The radial progress stand-in: a ring in the unit box, filled clockwise from twelve o'clock up to
// `fill` (clamped to [0, 1]); the unfilled part of the ring shows faintly, the rest is clear.
LinearColor ShadeRadialFill(float fill, float u, float v);

class Material : public MaterialInterface {
    VESKA_CLASS(Material, MaterialInterface)

public:
    // When set (content: "values"), the material draws as a radial progress ring filled by this
    // scalar parameter.
    Name StandInFillParameter;

    void SetScalarParameterDefault(Name name, float value) { defaults_[name] = value; }
    void SetTextureParameterDefault(Name name, Texture2D* texture);
    void SetShadeFn(MaterialShadeFn fn) { shade_ = fn; }
    float GetScalarParameterValue(Name name) const override;
    Texture2D* GetTextureParameterValue(Name name) const override;
    MaterialShadeFn GetShadeFn() const override { return shade_; }
    const Material* GetBaseMaterial() const override { return this; }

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
    const Material* GetBaseMaterial() const override;

private:
    ObjectRef<MaterialInterface> parent_;
    std::map<Name, float> scalars_;
    std::map<Name, ObjectRef<Texture2D>> textures_;
};

}  // namespace veska
