/*
 * Declares a content widget that blurs by one strength value, and the slot that carries its
 * child's padding and alignment.
 */
#pragma once
// The background blur: blurs what is drawn beneath its box (and holds an optional child).
#include "engine/ui/AlignedSlot.h"

namespace veska {

class BackgroundBlurSlot : public AlignedSlot {
    VESKA_CLASS(BackgroundBlurSlot, PanelSlot)

public:
    BackgroundBlurSlot() : AlignedSlot({4.f, 2.f, 4.f, 2.f}, EHorizontalAlignment::HAlign_Fill, EVerticalAlignment::VAlign_Fill) {}
};

class BackgroundBlur : public ContentWidget {
    VESKA_CLASS(BackgroundBlur, ContentWidget)

public:
    // Zero means no blur, so a new widget paints nothing until a strength is set.
    float BlurStrength = 0.f;
    void SetBlurStrength(float InStrength) { BlurStrength = InStrength; }
    // The layout methods cast the content slot to BackgroundBlurSlot unchecked, so this class and
    // those casts must change together.
    Class* GetSlotClass() const override { return BackgroundBlurSlot::StaticClass(); }
    void CopyFrom(const Widget& other) override;
    Vector2D ComputeDesiredSize() const override;
    void ArrangeChildren(const Geometry& g, std::vector<ArrangedWidget>& out) const override;
    void OnPaint(const Geometry& g, PaintContext& ctx) const override;
};

}  // namespace veska
