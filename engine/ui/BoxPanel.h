#pragma once
// Horizontal and vertical boxes: children in a row or a column, each with padding, a size rule
// (automatic: its desired size; fill: a share of the room left) and alignment across the box.
#include "engine/ui/AlignedSlot.h"

namespace veska {

class BoxSlotBase : public AlignedSlot {
    VESKA_CLASS(BoxSlotBase, PanelSlot)

public:
    BoxSlotBase() : AlignedSlot({}, EHorizontalAlignment::HAlign_Fill, EVerticalAlignment::VAlign_Fill) {}
    SlateChildSize Size;

    void SetSize(SlateChildSize InSize) { Size = InSize; }
    void CopyFrom(const PanelSlot& other) override;
};

class VerticalBoxSlot : public BoxSlotBase {
    VESKA_CLASS(VerticalBoxSlot, BoxSlotBase)
};

class HorizontalBoxSlot : public BoxSlotBase {
    VESKA_CLASS(HorizontalBoxSlot, BoxSlotBase)
};

class BoxPanelBase : public PanelWidget {
    VESKA_CLASS(BoxPanelBase, PanelWidget)

public:
    Vector2D ComputeDesiredSize() const override;
    void ArrangeChildren(const Geometry& g, std::vector<ArrangedWidget>& out) const override;

protected:
    virtual bool IsHorizontal() const = 0;
};

class VerticalBox : public BoxPanelBase {
    VESKA_CLASS(VerticalBox, BoxPanelBase)

public:
    VerticalBoxSlot* AddChildToVerticalBox(Widget* Content) { return AddChildAs<VerticalBoxSlot>(Content); }
    Class* GetSlotClass() const override { return VerticalBoxSlot::StaticClass(); }

protected:
    bool IsHorizontal() const override { return false; }
};

class HorizontalBox : public BoxPanelBase {
    VESKA_CLASS(HorizontalBox, BoxPanelBase)

public:
    HorizontalBoxSlot* AddChildToHorizontalBox(Widget* Content) { return AddChildAs<HorizontalBoxSlot>(Content); }
    Class* GetSlotClass() const override { return HorizontalBoxSlot::StaticClass(); }

protected:
    bool IsHorizontal() const override { return true; }
};

}  // namespace veska
