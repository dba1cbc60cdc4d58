/*
 * Copies the shared slot values and turns a cell, a desired size, padding and alignments into a
 * child's geometry, one axis at a time. ArrangeAligned filters out absent children and hands the
 * rest to ArrangeInCell, which makes no such test.
 */
#include "engine/ui/AlignedSlot.h"

namespace veska {

void AlignedSlot::CopyFrom(const PanelSlot& other) {
    const auto& o = static_cast<const AlignedSlot&>(other);
    Padding = o.Padding;
    HorizontalAlignment = o.HorizontalAlignment;
    VerticalAlignment = o.VerticalAlignment;
}

Vector2D AlignedSlot::PaddedDesiredSize() const {
    return Content ? Content->GetDesiredSize() + Padding.Total() : Vector2D{0.f, 0.f};
}

void ArrangeInCell(const Geometry& g, Vector2D position, Vector2D size, Widget* child, Vector2D desired, const Margin& p,
                   EHorizontalAlignment h, EVerticalAlignment v, std::vector<ArrangedWidget>& out) {
    const AxisArrangement x = AlignChild(size.X, desired.X, p.Left, p.Right, AlignmentOf(h));
    const AxisArrangement y = AlignChild(size.Y, desired.Y, p.Top, p.Bottom, AlignmentOf(v));
    // The offsets count from the cell's corner, so the cell's position is added: a cell at X 50
    // with offset 4 puts the child at 54.
    out.push_back({child, g.MakeChild({position.X + x.offset, position.Y + y.offset}, {x.size, y.size})});
}

void ArrangeAligned(const Geometry& g, Widget* child, const Margin& padding, EHorizontalAlignment h, EVerticalAlignment v,
                    std::vector<ArrangedWidget>& out) {
    if (!child || !IsVisibleForLayout(child->Visibility)) return;
    ArrangeInCell(g, {0.f, 0.f}, g.Size, child, child->GetDesiredSize(), padding, h, v, out);
}

}  // namespace veska
