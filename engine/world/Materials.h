#pragma once
// Material assets. MaterialInterface, Material and MaterialInstanceDynamic live with the renderer
// (engine/render/Material.h); this adds the constant instances that content assets are: a parent
// and the parameter values that override it.
#include <vector>

#include "engine/object/MathStructs.h"
#include "engine/render/Material.h"

namespace veska {

class Texture2D;

struct ScalarParameterValue {
    Name ParameterName;
    float ParameterValue = 0.f;
    static ScriptStruct* StaticStruct();
};

struct TextureParameterValue {
    Name ParameterName;
    ObjectRef<Texture2D> ParameterValue;
    static ScriptStruct* StaticStruct();
};

class MaterialInstanceConstant : public MaterialInterface {
    VESKA_CLASS(MaterialInstanceConstant, MaterialInterface)

public:
    ObjectRef<MaterialInterface> Parent;
    std::vector<ScalarParameterValue> ScalarParameterValues;
    std::vector<TextureParameterValue> TextureParameterValues;

    float GetScalarParameterValue(Name name) const override;
    MaterialShadeFn GetShadeFn() const override;
    // The texture parameter here, else the parent's.
    Texture2D* GetTextureParameterValue(Name name) const override;
};

}  // namespace veska
