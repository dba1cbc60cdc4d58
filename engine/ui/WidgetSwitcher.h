#pragma once
// The widget switcher: pages in slot order, of which only the active one is laid out, drawn and hit
// tested.
#include "engine/ui/AlignedSlot.h"

namespace veska {

class WidgetSwitcherSlot : public AlignedSlot {
    VESKA_CLASS(WidgetSwitcherSlot, PanelSlot)

public:
    WidgetSwitcherSlot() : AlignedSlot({}, EHorizontalAlignment::HAlign_Fill, EVerticalAlignment::VAlign_Fill) {}
};

class WidgetSwitcher : public PanelWidget {
    VESKA_CLASS(WidgetSwitcher, PanelWidget)

public:
    int32_t ActiveWidgetIndex = 0;

    // Out-of-range indices are clamped to the pages there are.
    void SetActiveWidgetIndex(int32_t Index);
    int32_t GetActiveWidgetIndex() const { return ActiveWidgetIndex; }
    void SetActiveWidget(Widget* Widget);
    Widget* GetActiveWidget() const;
    int32_t GetNumWidgets() const { return GetChildrenCount(); }
    Class* GetSlotClass() const override { return WidgetSwitcherSlot::StaticClass(); }
    void CopyFrom(const Widget& other) override;
    Vector2D ComputeDesiredSize() const override;
    void ArrangeChildren(const Geometry& g, std::vector<ArrangedWidget>& out) const override;
};

}  // namespace veska
