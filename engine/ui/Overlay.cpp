#include "engine/ui/Overlay.h"

#include <algorithm>

namespace veska {

VESKA_IMPLEMENT_CLASS(OverlaySlot, "/Script/UMG", "OverlaySlot", "Engine", 0)
void OverlaySlot::RegisterReflection(ClassBuilder<OverlaySlot>& b) {
    b.Property("HorizontalAlignment", &OverlaySlot::HorizontalAlignment, PropertyFlags::EditAnywhere);
    b.Property("VerticalAlignment", &OverlaySlot::VerticalAlignment, PropertyFlags::EditAnywhere);
}
VESKA_IMPLEMENT_CLASS(Overlay, "/Script/UMG", "Overlay", "Engine", 0)
void Overlay::RegisterReflection(ClassBuilder<Overlay>&) {}

void OverlaySlot::CopyFrom(const PanelSlot& other) {
    const auto& o = static_cast<const OverlaySlot&>(other);
    Padding = o.Padding;
    HorizontalAlignment = o.HorizontalAlignment;
    VerticalAlignment = o.VerticalAlignment;
}

void ArrangeAligned(const Geometry& g, Widget* child, const Margin& p, EHorizontalAlignment h, EVerticalAlignment v,
                    std::vector<ArrangedWidget>& out) {
    if (!child || !IsVisibleForLayout(child->Visibility)) return;
    const Vector2D desired = child->GetDesiredSize();
    const AxisArrangement x = AlignChild(g.Size.X, desired.X, p.Left, p.Right, AlignmentOf(h));
    const AxisArrangement y = AlignChild(g.Size.Y, desired.Y, p.Top, p.Bottom, AlignmentOf(v));
    out.push_back({child, g.MakeChild({x.offset, y.offset}, {x.size, y.size})});
}

Vector2D Overlay::ComputeDesiredSize() const {
    Vector2D size;
    for (const OverlaySlot* slot : LaidOutSlots<OverlaySlot>()) {
        const Vector2D d = slot->Content->GetDesiredSize() + slot->Padding.Total();
        size.X = std::max(size.X, d.X);
        size.Y = std::max(size.Y, d.Y);
    }
    return size;
}

void Overlay::ArrangeChildren(const Geometry& g, std::vector<ArrangedWidget>& out) const {
    for (const OverlaySlot* slot : LaidOutSlots<OverlaySlot>())
        ArrangeAligned(g, slot->Content.Get(), slot->Padding, slot->HorizontalAlignment, slot->VerticalAlignment, out);
}

}  // namespace veska
