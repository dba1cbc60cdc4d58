/*
 * Lays children out in rows, with one routine, Flow, used for both measuring and arranging.
 * ComputeDesiredSize runs it without a cell list to get the extent; ArrangeChildren runs it with
 * one and places each child in its cell. The two are tied by lastWidth_, which carries the
 * arranged width to the next measurement.
 */
#include "engine/ui/WrapBox.h"

#include <algorithm>
#include <limits>

namespace veska {

VESKA_IMPLEMENT_CLASS(WrapBoxSlot, "/Script/UMG", "WrapBoxSlot", "Engine", 0)
void WrapBoxSlot::RegisterReflection(ClassBuilder<WrapBoxSlot>& b) {
    b.Property("bFillEmptySpace", &WrapBoxSlot::bFillEmptySpace, PropertyFlags::EditAnywhere);
}
VESKA_IMPLEMENT_CLASS(WrapBox, "/Script/UMG", "WrapBox", "Engine", 0)
void WrapBox::RegisterReflection(ClassBuilder<WrapBox>& b) {
    b.Property("WrapWidth", &WrapBox::WrapWidth, PropertyFlags::EditAnywhere);
    b.Property("bExplicitWrapWidth", &WrapBox::bExplicitWrapWidth, PropertyFlags::EditAnywhere);
}

void WrapBoxSlot::CopyFrom(const PanelSlot& other) {
    AlignedSlot::CopyFrom(other);
    bFillEmptySpace = static_cast<const WrapBoxSlot&>(other).bFillEmptySpace;
}

void WrapBox::CopyFrom(const Widget& other) {
    PanelWidget::CopyFrom(other);
    const auto& o = static_cast<const WrapBox&>(other);
    InnerSlotPadding = o.InnerSlotPadding;
    WrapWidth = o.WrapWidth;
    bExplicitWrapWidth = o.bExplicitWrapWidth;
}

Vector2D WrapBox::Flow(float width, std::vector<Cell>* cells) const {
    // For width 100, gap 5 and children 40, 50 and 30 wide, the first two sit at x 0 and 45 and
    // end at 95. The third would start at 100 and end at 130, so it opens a new row.
    float x = 0.f, y = 0.f, rowHeight = 0.f, extentX = 0.f;
    size_t rowStart = cells ? cells->size() : 0;
    bool rowEmpty = true;
    auto endRow = [&](float rowWidth) {
        // A slot that fills empty space takes what is left of its row.
        if (cells && !cells->empty() && cells->back().slot->bFillEmptySpace && rowWidth < width)
            cells->back().size.X += width - rowWidth;
        if (cells)
            for (size_t i = rowStart; i < cells->size(); ++i) (*cells)[i].size.Y = rowHeight;
    };
    ForEachLaidOutSlot<WrapBoxSlot>([&](const WrapBoxSlot& slotRef) {
        const WrapBoxSlot* slot = &slotRef;
        const Vector2D size = slot->PaddedDesiredSize();
        // The first child is never wrapped, so one wider than the box still gets a row of its own
        // instead of leaving an empty row above it.
        if (!rowEmpty && x + size.X > width) {
            // The row must be closed before the next cell is pushed, since endRow takes the last
            // cell as the row's end. x already includes a trailing gap, which is taken off here.
            endRow(x - InnerSlotPadding.X);
            y += rowHeight + InnerSlotPadding.Y;
            x = 0.f;
            rowHeight = 0.f;
            rowStart = cells ? cells->size() : 0;
        }
        if (cells) cells->push_back({slot, {x, y}, size});
        rowHeight = std::max(rowHeight, size.Y);
        x += size.X;
        // Measured before the gap is added, so the extent does not count a gap after the last
        // child.
        extentX = std::max(extentX, x);
        x += InnerSlotPadding.X;
        rowEmpty = false;
    });
    if (!rowEmpty) endRow(x - InnerSlotPadding.X);
    return {extentX, rowEmpty ? 0.f : y + rowHeight};
}

Vector2D WrapBox::ComputeDesiredSize() const {
    float width = bExplicitWrapWidth ? WrapWidth : lastWidth_;
    // Before the first arrangement lastWidth_ is -1, so without an explicit width the box asks for
    // the size of a single unbroken row.
    if (width < 0.f) width = std::numeric_limits<float>::max();
    return Flow(width, nullptr);
}

void WrapBox::ArrangeChildren(const Geometry& g, std::vector<ArrangedWidget>& out) const {
    const float width = bExplicitWrapWidth ? WrapWidth : g.Size.X;
    // Kept for the next ComputeDesiredSize, whose height depends on how many rows this width
    // gives.
    lastWidth_ = g.Size.X;
    std::vector<Cell> cells;
    Flow(width, &cells);
    for (const Cell& c : cells) ArrangeInCell(g, c.position, c.size, *c.slot, c.slot->Content->GetDesiredSize(), out);
}

}  // namespace veska
