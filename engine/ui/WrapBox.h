#pragma once
// The wrap box: children left to right at their desired sizes plus padding, starting a new row when
// the next one does not fit the width (the allotted width unless an explicit wrap width is set).
#include "engine/ui/AlignedSlot.h"

namespace veska {

class WrapBoxSlot : public AlignedSlot {
    VESKA_CLASS(WrapBoxSlot, PanelSlot)

public:
    WrapBoxSlot() : AlignedSlot({}, EHorizontalAlignment::HAlign_Fill, EVerticalAlignment::VAlign_Fill) {}
    bool bFillEmptySpace = false;
    void CopyFrom(const PanelSlot& other) override;
};

class WrapBox : public PanelWidget {
    VESKA_CLASS(WrapBox, PanelWidget)

public:
    Vector2D InnerSlotPadding{0.f, 0.f};
    float WrapWidth = 500.f;
    bool bExplicitWrapWidth = false;

    WrapBoxSlot* AddChildToWrapBox(Widget* Content) { return AddChildAs<WrapBoxSlot>(Content); }
    Class* GetSlotClass() const override { return WrapBoxSlot::StaticClass(); }
    void CopyFrom(const Widget& other) override;
    Vector2D ComputeDesiredSize() const override;
    void ArrangeChildren(const Geometry& g, std::vector<ArrangedWidget>& out) const override;

private:
    struct Cell {
        const WrapBoxSlot* slot;
        Vector2D position, size;  // the cell, padding included
    };
    // Flows the children into rows of the given width; returns the extent used.
    Vector2D Flow(float width, std::vector<Cell>* cells) const;
    mutable float lastWidth_ = -1.f;  // the width of the last arrangement, for the desired size
};

}  // namespace veska
