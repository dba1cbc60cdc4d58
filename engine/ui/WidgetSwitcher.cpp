/*
 * Shows one child of a panel at a time, chosen by ActiveWidgetIndex. Desired size and arrangement
 * both read that index and look at the active slot alone, so the other pages add nothing to
 * either. Pages keep their place in Slots when the active one changes.
 */
#include "engine/ui/WidgetSwitcher.h"

#include <algorithm>

#include "engine/core/EventLog.h"

namespace veska {

VESKA_IMPLEMENT_CLASS(WidgetSwitcherSlot, "/Script/UMG", "WidgetSwitcherSlot", "Engine", 0)
void WidgetSwitcherSlot::RegisterReflection(ClassBuilder<WidgetSwitcherSlot>&) {}
VESKA_IMPLEMENT_CLASS(WidgetSwitcher, "/Script/UMG", "WidgetSwitcher", "Engine", 0)
void WidgetSwitcher::RegisterReflection(ClassBuilder<WidgetSwitcher>& b) {
    b.Property("ActiveWidgetIndex", &WidgetSwitcher::ActiveWidgetIndex, PropertyFlags::EditAnywhere);
    b.Function<&WidgetSwitcher::GetActiveWidgetIndex>("GetActiveWidgetIndex", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure);
    b.Function<&WidgetSwitcher::GetNumWidgets>("GetNumWidgets", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure);
    b.Function<&WidgetSwitcher::SetActiveWidgetIndex>("SetActiveWidgetIndex", {"Index"}, FunctionFlags::Callable);
}

void WidgetSwitcher::CopyFrom(const Widget& other) {
    PanelWidget::CopyFrom(other);
    ActiveWidgetIndex = static_cast<const WidgetSwitcher&>(other).ActiveWidgetIndex;
}

void WidgetSwitcher::SetActiveWidgetIndex(int32_t index) {
    const int32_t previous = ActiveWidgetIndex;
    // The inner max keeps the upper bound at 0 for a switcher without children, as clamp needs a
    // low bound no greater than the high one. With three pages, 7 becomes 2 and -1 becomes 0.
    ActiveWidgetIndex = std::clamp(index, 0, std::max(GetChildrenCount() - 1, 0));
    if (ActiveWidgetIndex != previous) events::Record("page", OwnerLabel(*this) + " " + std::to_string(ActiveWidgetIndex));
}

void WidgetSwitcher::SetActiveWidget(Widget* widget) {
    const int32_t index = GetChildIndex(widget);
    // A widget that is not a child gives a negative index and leaves the current page showing.
    if (index >= 0) ActiveWidgetIndex = index;
}

Widget* WidgetSwitcher::GetActiveWidget() const { return GetChildAt(ActiveWidgetIndex); }

Vector2D WidgetSwitcher::ComputeDesiredSize() const {
    // The index is checked here again because it is a public, editable property and pages can be
    // removed after it was set. Out of range, the switcher asks for no space.
    if (ActiveWidgetIndex < 0 || ActiveWidgetIndex >= GetChildrenCount()) return {0.f, 0.f};
    const auto* slot = static_cast<const WidgetSwitcherSlot*>(Slots[static_cast<size_t>(ActiveWidgetIndex)].Get());
    return slot ? slot->PaddedDesiredSize() : Vector2D{0.f, 0.f};
}

void WidgetSwitcher::ArrangeChildren(const Geometry& g, std::vector<ArrangedWidget>& out) const {
    // Same range check as in ComputeDesiredSize; out of range, no child is added to the
    // arrangement.
    if (ActiveWidgetIndex < 0 || ActiveWidgetIndex >= GetChildrenCount()) return;
    const auto* slot = static_cast<const WidgetSwitcherSlot*>(Slots[static_cast<size_t>(ActiveWidgetIndex)].Get());
    if (slot) ArrangeAligned(g, slot->Content.Get(), slot->Padding, slot->HorizontalAlignment, slot->VerticalAlignment, out);
}

}  // namespace veska
