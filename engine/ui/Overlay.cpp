/*
 * Lays the children over one another in the same area, and asks for enough room for the widest and
 * the tallest of them.
 */
#include "engine/ui/Overlay.h"

#include <algorithm>

namespace veska {

VESKA_IMPLEMENT_CLASS(OverlaySlot, "/Script/UMG", "OverlaySlot", "Engine", 0)
void OverlaySlot::RegisterReflection(ClassBuilder<OverlaySlot>& b) { RegisterAlignments(b); }
VESKA_IMPLEMENT_CLASS(Overlay, "/Script/UMG", "Overlay", "Engine", 0)
void Overlay::RegisterReflection(ClassBuilder<Overlay>&) {}

Vector2D Overlay::ComputeDesiredSize() const {
    Vector2D size;
    ForEachLaidOutSlot<OverlaySlot>([&](const OverlaySlot& slot) {
        const Vector2D d = slot.PaddedDesiredSize();
        // Width and height are taken separately: padded children of 100 x 20 and 40 x 60 give 100
        // x 60.
        size.X = std::max(size.X, d.X);
        size.Y = std::max(size.Y, d.Y);
    });
    return size;
}

void Overlay::ArrangeChildren(const Geometry& g, std::vector<ArrangedWidget>& out) const {
    ForEachLaidOutSlot<OverlaySlot>([&](const OverlaySlot& slot) {
        ArrangeAligned(g, slot.Content.Get(), slot.Padding, slot.HorizontalAlignment, slot.VerticalAlignment, out);
    });
}

}  // namespace veska
