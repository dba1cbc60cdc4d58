/*
 * Places each child of a canvas from its slot's anchors, offsets and alignment, and puts the
 * children out in z-order. ComputeRect does the arithmetic for both passes: measuring calls it
 * with an empty parent to find how far the children reach, and arranging calls it with the real
 * size. The slot's offsets change meaning with the anchors, so Right and Bottom are a size on one
 * slot and insets on another.
 */
#include "engine/ui/CanvasPanel.h"

#include <algorithm>

#include "engine/object/MathStructs.h"

namespace veska {

VESKA_IMPLEMENT_CLASS(CanvasPanelSlot, "/Script/UMG", "CanvasPanelSlot", "Engine", 0)
void CanvasPanelSlot::RegisterReflection(ClassBuilder<CanvasPanelSlot>& b) {
    b.Property("bAutoSize", &CanvasPanelSlot::bAutoSize, PropertyFlags::EditAnywhere);
    b.Property("ZOrder", &CanvasPanelSlot::ZOrder, PropertyFlags::EditAnywhere);
    b.Function<&CanvasPanelSlot::GetAutoSize>("GetAutoSize", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure);
    b.Function<&CanvasPanelSlot::GetPosition>("GetPosition", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure);
    b.Function<&CanvasPanelSlot::GetSize>("GetSize", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure);
    b.Function<&CanvasPanelSlot::GetZOrder>("GetZOrder", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure);
    b.Function<&CanvasPanelSlot::SetAlignment>("SetAlignment", {"InAlignment"}, FunctionFlags::Callable);
    b.Function<&CanvasPanelSlot::SetAutoSize>("SetAutoSize", {"InbAutoSize"}, FunctionFlags::Callable);
    b.Function<&CanvasPanelSlot::SetPosition>("SetPosition", {"InPosition"}, FunctionFlags::Callable);
    b.Function<&CanvasPanelSlot::SetSize>("SetSize", {"InSize"}, FunctionFlags::Callable);
    b.Function<&CanvasPanelSlot::SetZOrder>("SetZOrder", {"InZOrder"}, FunctionFlags::Callable);
}

VESKA_IMPLEMENT_CLASS(CanvasPanel, "/Script/UMG", "CanvasPanel", "Engine", 0)
void CanvasPanel::RegisterReflection(ClassBuilder<CanvasPanel>&) {}

// Copies the placement only; Content is not assigned here. The argument must be a CanvasPanelSlot,
// as the cast is unchecked.
void CanvasPanelSlot::CopyFrom(const PanelSlot& other) {
    const auto& o = static_cast<const CanvasPanelSlot&>(other);
    LayoutData = o.LayoutData;
    bAutoSize = o.bAutoSize;
    ZOrder = o.ZOrder;
}

void CanvasPanelSlot::ComputeRect(Vector2D parentSize, Vector2D& position, Vector2D& size) const {
    const Anchors& a = LayoutData.Anchors;
    const Margin& o = LayoutData.Offsets;
    // Without auto-size, or without content, Right and Bottom serve as width and height. This size
    // matters only on an axis whose two anchors are equal.
    const Vector2D desired = bAutoSize && Content ? Content->GetDesiredSize() : Vector2D{o.Right, o.Bottom};
    auto axis = [](float anchorMin, float anchorMax, float parent, float offsetStart, float offsetEnd, float fixedSize,
                   float alignment, float& pos, float& len) {
        const float lo = anchorMin * parent, hi = anchorMax * parent;
        // Each axis decides for itself, so a child can stretch across and keep a fixed height.
        // With a parent of 1000, anchors 0 and 1 and offsets 10 and 20, pos is 10 and len is 1000
        // - 10 - 20 = 970. Alignment plays no part here.
        if (anchorMin != anchorMax) {  // stretched: the offsets are insets from the anchor lines
            pos = lo + offsetStart;
            len = hi - pos - offsetEnd;
        } else {
            // Alignment picks the point of the child that sits on the anchor: parent 1000, anchor
            // 0.5, offset 0, size 200 and alignment 0.5 give 500 - 100 = 400, which centres it.
            pos = lo + offsetStart - fixedSize * alignment;
            len = fixedSize;
        }
    };
    axis(a.Minimum.X, a.Maximum.X, parentSize.X, o.Left, o.Right, desired.X, LayoutData.Alignment.X, position.X, size.X);
    axis(a.Minimum.Y, a.Maximum.Y, parentSize.Y, o.Top, o.Bottom, desired.Y, LayoutData.Alignment.Y, position.Y, size.Y);
}

Vector2D CanvasPanel::ComputeDesiredSize() const {
    // As the engine's canvas: the extent of its point-anchored children from the origin.
    Vector2D extent;
    ForEachLaidOutSlot<CanvasPanelSlot>([&](const CanvasPanelSlot& slot) {
        Vector2D pos, size;
        // In an empty parent a stretched axis ends at minus its end offset, so an inset of 20
        // gives -20 and does not widen the extent.
        slot.ComputeRect({0.f, 0.f}, pos, size);
        extent.X = std::max(extent.X, pos.X + size.X);
        extent.Y = std::max(extent.Y, pos.Y + size.Y);
    });
    return extent;
}

void CanvasPanel::ArrangeChildren(const Geometry& g, std::vector<ArrangedWidget>& out) const {
    auto arrange = [&](const Child& child) {
        if (!IsVisibleForLayout(child.widget->Visibility)) return;
        Vector2D pos, size;
        static_cast<const CanvasPanelSlot*>(child.slot)->ComputeRect(g.Size, pos, size);
        out.push_back({child.widget, g.MakeChild(pos, size)});
    };
    auto zOrder = [](const Child& c) { return static_cast<const CanvasPanelSlot*>(c.slot)->ZOrder; };
    // Children in ascending z-order paint in slot order; only a canvas that reorders sorts.
    const std::vector<Child>& children = Children();
    // Equal z-orders count as sorted, so a canvas that leaves them all at 0 takes this path and
    // allocates no second list.
    if (std::is_sorted(children.begin(), children.end(), [&](const Child& a, const Child& b) { return zOrder(a) < zOrder(b); })) {
        for (const Child& child : children) arrange(child);
        return;
    }
    std::vector<const Child*> sorted;
    sorted.reserve(children.size());
    for (const Child& child : children) sorted.push_back(&child);
    // Pointers are sorted so that the panel's own child list keeps its slot order. Z-orders 1, 0,
    // 1 come out as second, first, third child.
    std::stable_sort(sorted.begin(), sorted.end(), [&](const Child* a, const Child* b) { return zOrder(*a) < zOrder(*b); });
    for (const Child* child : sorted) arrange(*child);
}

}  // namespace veska
