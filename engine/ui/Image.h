#pragma once
// The image: a brush (texture, material or flat colour) drawn over its box, tinted by its colour
// and opacity. Its desired size is the brush's image size.
#include "engine/ui/Widget.h"

namespace veska {

class MaterialInstanceDynamic;
class Texture2D;

class Image : public Widget {
    VESKA_CLASS(Image, Widget)

public:
    SlateBrush Brush;
    LinearColor ColorAndOpacity{1.f, 1.f, 1.f, 1.f};

    void SetColorAndOpacity(LinearColor InColorAndOpacity) { ColorAndOpacity = InColorAndOpacity; }
    void SetOpacity(float InOpacity) { ColorAndOpacity.A = InOpacity; }
    void SetBrush(SlateBrush InBrush) { Brush = InBrush; }
    void SetBrushFromTexture(Texture2D* Texture, bool bMatchSize);
    // On the first call, makes a dynamic instance of the brush's material and puts it in the brush;
    // later calls return the same instance. Nullptr when the brush holds no material.
    MaterialInstanceDynamic* GetDynamicMaterial();

    void CopyFrom(const Widget& other) override;
    Vector2D ComputeDesiredSize() const override { return Brush.ImageSize; }
    void OnPaint(const Geometry& g, PaintContext& ctx) const override;
    bool GetColorProperty(Name property, LinearColor& out) const override;
    bool SetColorProperty(Name property, const LinearColor& value) override;
};

}  // namespace veska
