#pragma once
// The overlay: every child in the whole area, stacked in slot order, each aligned with its padding.
#include "engine/ui/Widget.h"

namespace veska {

class OverlaySlot : public PanelSlot {
    VESKA_CLASS(OverlaySlot, PanelSlot)

public:
    Margin Padding;
    EHorizontalAlignment HorizontalAlignment = EHorizontalAlignment::HAlign_Left;
    EVerticalAlignment VerticalAlignment = EVerticalAlignment::VAlign_Top;
    void SetPadding(Margin InPadding) { Padding = InPadding; }
    void SetHorizontalAlignment(EHorizontalAlignment InHorizontalAlignment) { HorizontalAlignment = InHorizontalAlignment; }
    void SetVerticalAlignment(EVerticalAlignment InVerticalAlignment) { VerticalAlignment = InVerticalAlignment; }
    void CopyFrom(const PanelSlot& other) override;
};

class Overlay : public PanelWidget {
    VESKA_CLASS(Overlay, PanelWidget)

public:
    OverlaySlot* AddChildToOverlay(Widget* Content) { return AddChildAs<OverlaySlot>(Content); }
    Class* GetSlotClass() const override { return OverlaySlot::StaticClass(); }
    Vector2D ComputeDesiredSize() const override;
    void ArrangeChildren(const Geometry& g, std::vector<ArrangedWidget>& out) const override;
};

// Arranges one padded, aligned child in the whole of `g` (overlay, switcher, border, button).
void ArrangeAligned(const Geometry& g, Widget* child, const Margin& padding, EHorizontalAlignment h, EVerticalAlignment v,
                    std::vector<ArrangedWidget>& out);

}  // namespace veska
