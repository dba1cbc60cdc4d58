#pragma once
// The overlay: every child in the whole area, stacked in slot order, each aligned with its padding.
#include "engine/ui/AlignedSlot.h"

namespace veska {

class OverlaySlot : public AlignedSlot {
    VESKA_CLASS(OverlaySlot, PanelSlot)

public:
    OverlaySlot() : AlignedSlot({}, EHorizontalAlignment::HAlign_Left, EVerticalAlignment::VAlign_Top) {}
};

class Overlay : public PanelWidget {
    VESKA_CLASS(Overlay, PanelWidget)

public:
    OverlaySlot* AddChildToOverlay(Widget* Content) { return AddChildAs<OverlaySlot>(Content); }
    Class* GetSlotClass() const override { return OverlaySlot::StaticClass(); }
    Vector2D ComputeDesiredSize() const override;
    void ArrangeChildren(const Geometry& g, std::vector<ArrangedWidget>& out) const override;
};

}  // namespace veska
