/*
 * Measures and places one optional child through its slot, and paints by adding a blur element
 * over the widget's whole box to the draw list. Without a slot it wants no room and arranges
 * nothing.
 */
#include "engine/ui/BackgroundBlur.h"

namespace veska {

VESKA_IMPLEMENT_CLASS(BackgroundBlurSlot, "/Script/UMG", "BackgroundBlurSlot", "Engine", 0)
void BackgroundBlurSlot::RegisterReflection(ClassBuilder<BackgroundBlurSlot>&) {}
VESKA_IMPLEMENT_CLASS(BackgroundBlur, "/Script/UMG", "BackgroundBlur", "Engine", 0)
void BackgroundBlur::RegisterReflection(ClassBuilder<BackgroundBlur>& b) {
    b.Property("BlurStrength", &BackgroundBlur::BlurStrength, PropertyFlags::EditAnywhere);
    b.Function<&BackgroundBlur::SetBlurStrength>("SetBlurStrength", {"InStrength"}, FunctionFlags::Callable);
}

void BackgroundBlur::CopyFrom(const Widget& other) {
    ContentWidget::CopyFrom(other);
    BlurStrength = static_cast<const BackgroundBlur&>(other).BlurStrength;
}

// The slot adds its padding only when it has content: a 100 by 20 child with padding totalling 8
// by 4 gives 108 by 24, an empty slot gives zero.
Vector2D BackgroundBlur::ComputeDesiredSize() const {
    const auto* slot = static_cast<const BackgroundBlurSlot*>(GetContentSlot());
    return slot ? slot->PaddedDesiredSize() : Vector2D{};
}

void BackgroundBlur::ArrangeChildren(const Geometry& g, std::vector<ArrangedWidget>& out) const {
    if (const auto* slot = static_cast<const BackgroundBlurSlot*>(GetContentSlot()))
        ArrangeAligned(g, slot->Content.Get(), slot->Padding, slot->HorizontalAlignment, slot->VerticalAlignment, out);
}

void BackgroundBlur::OnPaint(const Geometry& g, PaintContext& ctx) const {
    // A strength of zero or less adds no element at all, though the child is still arranged.
    if (BlurStrength <= 0.f) return;
    DrawElement e;
    e.kind = DrawKind::Blur;
    e.transform = g.Transform;
    e.size = g.Size;
    e.blurStrength = BlurStrength;
    ctx.list.Add(std::move(e));
}

}  // namespace veska
