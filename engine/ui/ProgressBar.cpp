/*
 * Draws a bar as two brushes, the background over the whole box and the fill over a part of it.
 * Percent reaches OnPaint raw, from the setter, reflection or a binding through ApplyBoundValue,
 * and is limited only there. Colour access by property name covers just the fill colour.
 */
#include "engine/ui/ProgressBar.h"

#include <algorithm>

#include "engine/object/MathStructs.h"

namespace veska {

VESKA_IMPLEMENT_CLASS(ProgressBar, "/Script/UMG", "ProgressBar", "Engine", 0)
void ProgressBar::RegisterReflection(ClassBuilder<ProgressBar>& b) {
    b.Property("Percent", &ProgressBar::Percent, PropertyFlags::EditAnywhere);
    b.Property("BarFillType", &ProgressBar::BarFillType, PropertyFlags::EditAnywhere);
    b.Property("FillColorAndOpacity", &ProgressBar::FillColorAndOpacity, PropertyFlags::EditAnywhere);
    b.Function<&ProgressBar::GetPercent>("GetPercent", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure);
    b.Function<&ProgressBar::SetFillColorAndOpacity>("SetFillColorAndOpacity", {"InColor"}, FunctionFlags::Callable);
    b.Function<&ProgressBar::SetPercent>("SetPercent", {"InPercent"}, FunctionFlags::Callable);
}

void ProgressBar::CopyFrom(const Widget& other) {
    Widget::CopyFrom(other);
    // The cast is unchecked: the caller must pass a ProgressBar.
    const auto& o = static_cast<const ProgressBar&>(other);
    WidgetStyle = o.WidgetStyle;
    Percent = o.Percent;
    BarFillType = o.BarFillType;
    FillColorAndOpacity = o.FillColorAndOpacity;
}

// Takes the larger image size on each axis separately: a 200 by 10 background with a 100 by 20
// fill asks for 200 by 20. Percent plays no part, so progress does not change the layout.
Vector2D ProgressBar::ComputeDesiredSize() const {
    const Vector2D& bg = WidgetStyle.BackgroundImage.ImageSize;
    const Vector2D& fill = WidgetStyle.FillImage.ImageSize;
    return {std::max(bg.X, fill.X), std::max(bg.Y, fill.Y)};
}

void ProgressBar::OnPaint(const Geometry& g, PaintContext& ctx) const {
    DrawBrush(ctx, g, {0.f, 0.f}, g.Size, WidgetStyle.BackgroundImage, kWhite);
    const float p = std::clamp(Percent, 0.f, 1.f);
    // An empty bar stops here with just its background drawn.
    if (p <= 0.f) return;
    const Vector2D s = g.Size;
    Vector2D pos, size;
    // The modes that end at the far edge, or grow from the centre, shift the start by the unfilled
    // part. At p = 0.25 on a 200 wide bar the fill is 50 wide and starts at 0 for LeftToRight, 150
    // for RightToLeft and 75 for FillFromCenter.
    switch (BarFillType) {
        case EProgressBarFillType::LeftToRight: pos = {0.f, 0.f}; size = {s.X * p, s.Y}; break;
        case EProgressBarFillType::RightToLeft: pos = {s.X * (1.f - p), 0.f}; size = {s.X * p, s.Y}; break;
        // From the centre outwards along the bar's length, at full height, as the engine's.
        case EProgressBarFillType::FillFromCenter: pos = {s.X * (1.f - p) / 2.f, 0.f}; size = {s.X * p, s.Y}; break;
        case EProgressBarFillType::TopToBottom: pos = {0.f, 0.f}; size = {s.X, s.Y * p}; break;
        case EProgressBarFillType::BottomToTop: pos = {0.f, s.Y * (1.f - p)}; size = {s.X, s.Y * p}; break;
    }
    DrawBrush(ctx, g, pos, size, WidgetStyle.FillImage, FillColorAndOpacity);
}

bool ProgressBar::ApplyBoundValue(Name property, const std::any& value) {
    static const Name kPercent("Percent");  // made once: bindings are applied every frame
    if (property == kPercent) {
        // any_cast matches the exact type, so a bound double or int is refused and Percent keeps
        // its value.
        const auto* f = std::any_cast<float>(&value);
        if (!f) return false;
        Percent = *f;
        return true;
    }
    return Widget::ApplyBoundValue(property, value);
}

bool ProgressBar::GetColorProperty(Name property, LinearColor& out) const {
    if (property != Name("FillColorAndOpacity")) return false;
    out = FillColorAndOpacity;
    return true;
}

bool ProgressBar::SetColorProperty(Name property, const LinearColor& value) {
    if (property != Name("FillColorAndOpacity")) return false;
    FillColorAndOpacity = value;
    return true;
}

}  // namespace veska
