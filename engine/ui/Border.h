/*
 * Declares a single-child widget that keeps the brush, its colour, the padding and the alignments
 * on itself, leaving its slot class empty.
 */
#pragma once
// The border: a brush behind one padded, aligned child.
#include "engine/ui/Widget.h"

namespace veska {

class BorderSlot : public PanelSlot {
    VESKA_CLASS(BorderSlot, PanelSlot)
};

class Border : public ContentWidget {
    VESKA_CLASS(Border, ContentWidget)

public:
    SlateBrush Background;
    LinearColor BrushColor{1.f, 1.f, 1.f, 1.f};
    // Reaches the child through ChildTint, while BrushColor goes to the brush alone; changing one
    // leaves the other as it was.
    LinearColor ContentColorAndOpacity{1.f, 1.f, 1.f, 1.f};
    Margin Padding{4.f, 2.f, 4.f, 2.f};
    EHorizontalAlignment HorizontalAlignment = EHorizontalAlignment::HAlign_Fill;
    EVerticalAlignment VerticalAlignment = EVerticalAlignment::VAlign_Fill;

    void SetBrushColor(LinearColor InBrushColor) { BrushColor = InBrushColor; }
    void SetPadding(Margin InPadding) { Padding = InPadding; }
    Class* GetSlotClass() const override { return BorderSlot::StaticClass(); }
    void CopyFrom(const Widget& other) override;
    Vector2D ComputeDesiredSize() const override;
    void ArrangeChildren(const Geometry& g, std::vector<ArrangedWidget>& out) const override;
    void OnPaint(const Geometry& g, PaintContext& ctx) const override;
    // Multiplies into the tint already in the context, so nested borders combine their content
    // colours instead of replacing them, and the default white changes nothing.
    LinearColor ChildTint(const PaintContext& ctx) const override { return ctx.tint * ContentColorAndOpacity; }
    bool GetColorProperty(Name property, LinearColor& out) const override;
    bool SetColorProperty(Name property, const LinearColor& value) override;
};

}  // namespace veska
