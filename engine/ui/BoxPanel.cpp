/*
 * Lays children out in a row or a column with one shared algorithm; IsHorizontal picks the main
 * axis, and Main and Cross read a size along and across it. Measuring adds up the slots along the
 * main axis and takes the largest across. Arranging first totals the fixed room and the fill
 * weights, then walks the same slots again to place them.
 */
#include "engine/ui/BoxPanel.h"

#include <algorithm>

namespace veska {

VESKA_IMPLEMENT_CLASS(BoxSlotBase, "/Script/UMG", "BoxSlotBase", "Engine", ClassFlags::Abstract)
void BoxSlotBase::RegisterReflection(ClassBuilder<BoxSlotBase>& b) {
    // The alignments and their setters are registered once on this shared base; the two concrete
    // slot classes add nothing of their own.
    RegisterAlignments(b);
    b.Function<&BoxSlotBase::SetHorizontalAlignment>("SetHorizontalAlignment", {"InHorizontalAlignment"}, FunctionFlags::Callable);
    b.Function<&BoxSlotBase::SetVerticalAlignment>("SetVerticalAlignment", {"InVerticalAlignment"}, FunctionFlags::Callable);
}
VESKA_IMPLEMENT_CLASS(VerticalBoxSlot, "/Script/UMG", "VerticalBoxSlot", "Engine", 0)
void VerticalBoxSlot::RegisterReflection(ClassBuilder<VerticalBoxSlot>&) {}
VESKA_IMPLEMENT_CLASS(HorizontalBoxSlot, "/Script/UMG", "HorizontalBoxSlot", "Engine", 0)
void HorizontalBoxSlot::RegisterReflection(ClassBuilder<HorizontalBoxSlot>&) {}
VESKA_IMPLEMENT_CLASS(BoxPanelBase, "/Script/UMG", "BoxPanelBase", "Engine", ClassFlags::Abstract)
void BoxPanelBase::RegisterReflection(ClassBuilder<BoxPanelBase>&) {}
VESKA_IMPLEMENT_CLASS(VerticalBox, "/Script/UMG", "VerticalBox", "Engine", 0)
void VerticalBox::RegisterReflection(ClassBuilder<VerticalBox>&) {}
VESKA_IMPLEMENT_CLASS(HorizontalBox, "/Script/UMG", "HorizontalBox", "Engine", 0)
void HorizontalBox::RegisterReflection(ClassBuilder<HorizontalBox>&) {}

void BoxSlotBase::CopyFrom(const PanelSlot& other) {
    AlignedSlot::CopyFrom(other);
    Size = static_cast<const BoxSlotBase&>(other).Size;
}

namespace {
float Main(Vector2D v, bool horizontal) { return horizontal ? v.X : v.Y; }
float Cross(Vector2D v, bool horizontal) { return horizontal ? v.Y : v.X; }
}  // namespace

// Fill slots count with their full desired size here, as their weights matter only once the box
// has a size. In a row, padded slots of 50 by 20 and 30 by 40 give 80 by 40.
Vector2D BoxPanelBase::ComputeDesiredSize() const {
    const bool h = IsHorizontal();
    float main = 0.f, cross = 0.f;
    ForEachLaidOutSlot<BoxSlotBase>([&](const BoxSlotBase& slot) {
        const Vector2D d = slot.PaddedDesiredSize();
        main += Main(d, h);
        cross = std::max(cross, Cross(d, h));
    });
    return h ? Vector2D{main, cross} : Vector2D{cross, main};
}

void BoxPanelBase::ArrangeChildren(const Geometry& g, std::vector<ArrangedWidget>& out) const {
    const bool h = IsHorizontal();
    // Automatic children take their desired size; fill children share what is left by weight.
    float fixed = 0.f, weights = 0.f;
    ForEachLaidOutSlot<BoxSlotBase>([&](const BoxSlotBase& slot) {
        // Padding is fixed room for fill slots as well, so it is taken off before the rest is
        // shared by weight.
        fixed += Main(slot.Padding.Total(), h);
        if (slot.Size.SizeRule == ESlateSizeRule::Fill) weights += slot.Size.Value;
        else fixed += Main(slot.Content->GetDesiredSize(), h);
    });
    // When the fixed parts exceed the box the room stops at zero: fill children get no length,
    // while automatic ones keep their size and run past the end.
    const float room = std::max(Main(g.Size, h) - fixed, 0.f);
    float cursor = 0.f;
    ForEachLaidOutSlot<BoxSlotBase>([&](const BoxSlotBase& slot) {
        // Content is used without a test, so ForEachLaidOutSlot must hand over only slots that
        // hold a child.
        const Vector2D desired = slot.Content->GetDesiredSize();
        // In a row 310 wide, an automatic child of 60 with 10 of padding leaves 240; unpadded fill
        // slots of weights 1 and 2 then get 80 and 160, and the cells start at 0, 70 and 150. The
        // weight test avoids dividing by zero when the weights add up to nothing.
        const float content = slot.Size.SizeRule == ESlateSizeRule::Fill
                                  ? (weights > 0.f ? room * slot.Size.Value / weights : 0.f)
                                  : Main(desired, h);
        const float slotMain = content + Main(slot.Padding.Total(), h);
        // The slot's cell: its share of the main axis, the whole box across.
        const Vector2D position = h ? Vector2D{cursor, 0.f} : Vector2D{0.f, cursor};
        const Vector2D size = h ? Vector2D{slotMain, g.Size.Y} : Vector2D{g.Size.X, slotMain};
        // The cell includes the padding, which ArrangeInCell takes into account when it aligns the
        // child.
        ArrangeInCell(g, position, size, slot, desired, out);
        cursor += slotMain;
    });
}

}  // namespace veska
