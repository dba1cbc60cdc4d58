/*
 * Draws a brush over the whole box and lays out one child inside the padding. Padding and
 * alignments are read from the border itself, not from its slot. Two colours can also be read and
 * written by property name.
 */
#include "engine/ui/Border.h"

#include "engine/object/MathStructs.h"
#include "engine/ui/AlignedSlot.h"

namespace veska {

VESKA_IMPLEMENT_CLASS(BorderSlot, "/Script/UMG", "BorderSlot", "Engine", 0)
void BorderSlot::RegisterReflection(ClassBuilder<BorderSlot>&) {}
VESKA_IMPLEMENT_CLASS(Border, "/Script/UMG", "Border", "Engine", 0)
void Border::RegisterReflection(ClassBuilder<Border>& b) {
    b.Property("BrushColor", &Border::BrushColor, PropertyFlags::EditAnywhere);
    b.Property("ContentColorAndOpacity", &Border::ContentColorAndOpacity, PropertyFlags::EditAnywhere);
    b.Function<&Border::SetBrushColor>("SetBrushColor", {"InBrushColor"}, FunctionFlags::Callable);
}

// `other` must be a Border, as the cast is unchecked. A new field has to be added here by hand or
// copies will keep their own value.
void Border::CopyFrom(const Widget& other) {
    ContentWidget::CopyFrom(other);
    const auto& o = static_cast<const Border&>(other);
    Background = o.Background;
    BrushColor = o.BrushColor;
    ContentColorAndOpacity = o.ContentColorAndOpacity;
    Padding = o.Padding;
    HorizontalAlignment = o.HorizontalAlignment;
    VerticalAlignment = o.VerticalAlignment;
}

Vector2D Border::ComputeDesiredSize() const {
    const Widget* content = GetContent();
    // Padding counts even without a child, unlike in AlignedSlot::PaddedDesiredSize: with padding
    // totalling 8 by 4, an empty border still wants 8 by 4.
    return (content ? content->GetDesiredSize() : Vector2D{}) + Padding.Total();
}

void Border::ArrangeChildren(const Geometry& g, std::vector<ArrangedWidget>& out) const {
    ArrangeAligned(g, GetContent(), Padding, HorizontalAlignment, VerticalAlignment, out);
}

void Border::OnPaint(const Geometry& g, PaintContext& ctx) const { DrawBrush(ctx, g, {0.f, 0.f}, g.Size, Background, BrushColor); }

// An unknown name returns false and leaves `out` untouched. The names accepted here and in
// SetColorProperty match the two registered colour properties, so a new colour needs all three
// places.
bool Border::GetColorProperty(Name property, LinearColor& out) const {
    if (property == Name("BrushColor")) out = BrushColor;
    else if (property == Name("ContentColorAndOpacity")) out = ContentColorAndOpacity;
    else return false;
    return true;
}

bool Border::SetColorProperty(Name property, const LinearColor& value) {
    if (property == Name("BrushColor")) BrushColor = value;
    else if (property == Name("ContentColorAndOpacity")) ContentColorAndOpacity = value;
    else return false;
    return true;
}

}  // namespace veska
