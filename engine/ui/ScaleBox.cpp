/*
 * Fits one child into the box by a scale instead of by a new layout size. ComputeDesiredSize
 * reports the child's unscaled size; ArrangeChildren later compares that size with the room it was
 * given, picks a factor from the stretch mode and emits at most one arranged child. Both read the
 * content slot, whose padding and alignments shape the result.
 */
#include "engine/ui/ScaleBox.h"

#include <algorithm>

namespace veska {

VESKA_IMPLEMENT_CLASS(ScaleBoxSlot, "/Script/UMG", "ScaleBoxSlot", "Engine", 0)
void ScaleBoxSlot::RegisterReflection(ClassBuilder<ScaleBoxSlot>& b) { RegisterAlignments(b); }
VESKA_IMPLEMENT_CLASS(ScaleBox, "/Script/UMG", "ScaleBox", "Engine", 0)
void ScaleBox::RegisterReflection(ClassBuilder<ScaleBox>& b) {
    b.Property("Stretch", &ScaleBox::Stretch, PropertyFlags::EditAnywhere);
    b.Property("StretchDirection", &ScaleBox::StretchDirection, PropertyFlags::EditAnywhere);
    b.Property("UserSpecifiedScale", &ScaleBox::UserSpecifiedScale, PropertyFlags::EditAnywhere);
    b.Function<&ScaleBox::SetStretch>("SetStretch", {"InStretch"}, FunctionFlags::Callable);
    b.Function<&ScaleBox::SetUserSpecifiedScale>("SetUserSpecifiedScale", {"InUserSpecifiedScale"}, FunctionFlags::Callable);
}

void ScaleBox::CopyFrom(const Widget& other) {
    ContentWidget::CopyFrom(other);
    const auto& o = static_cast<const ScaleBox&>(other);
    Stretch = o.Stretch;
    StretchDirection = o.StretchDirection;
    UserSpecifiedScale = o.UserSpecifiedScale;
}

Vector2D ScaleBox::ComputeDesiredSize() const {
    const auto* slot = static_cast<const ScaleBoxSlot*>(GetContentSlot());
    // An empty box asks for no space.
    return slot ? slot->PaddedDesiredSize() : Vector2D{0.f, 0.f};
}

void ScaleBox::ArrangeChildren(const Geometry& g, std::vector<ArrangedWidget>& out) const {
    const auto* slot = static_cast<const ScaleBoxSlot*>(GetContentSlot());
    if (!slot || !slot->Content || !IsVisibleForLayout(slot->Content->Visibility)) return;
    const Margin& p = slot->Padding;
    const Vector2D desired = slot->Content->GetDesiredSize();
    // Padding larger than the box leaves an area of zero, not a negative one.
    const Vector2D area{std::max(g.Size.X - p.Left - p.Right, 0.f), std::max(g.Size.Y - p.Top - p.Bottom, 0.f)};
    // The factor that would fill each axis, with 1 for an axis of no desired size to avoid
    // dividing by zero. A 100 by 25 child in a 200 by 100 area gives sx = 2 and sy = 4: ScaleToFit
    // takes 2, ScaleToFill takes 4 and overflows in width.
    const float sx = desired.X > 0.f ? area.X / desired.X : 1.f, sy = desired.Y > 0.f ? area.Y / desired.Y : 1.f;
    float scale = 1.f;
    switch (Stretch) {
        case EStretch::None: scale = 1.f; break;
        case EStretch::Fill: break;
        case EStretch::ScaleToFit: scale = std::min(sx, sy); break;
        case EStretch::ScaleToFitX: scale = sx; break;
        case EStretch::ScaleToFitY: scale = sy; break;
        case EStretch::ScaleToFill: scale = std::max(sx, sy); break;
        case EStretch::UserSpecified: scale = UserSpecifiedScale; break;
    }
    // This branch returns early, so StretchDirection and the slot's alignments have no effect on
    // Fill.
    if (Stretch == EStretch::Fill) {
        // Non-uniform: the child keeps its desired layout and is stretched onto the area.
        Geometry child{desired, g.Transform * Affine2D::Translation({p.Left, p.Top}) *
                                    Affine2D::Scale({desired.X > 0.f ? sx : 1.f, desired.Y > 0.f ? sy : 1.f})};
        out.push_back({slot->Content.Get(), child});
        return;
    }
    // DownOnly caps the factor at 1 and UpOnly keeps it at 1 or more; this applies to
    // UserSpecified too.
    if (StretchDirection == EStretchDirection::DownOnly) scale = std::min(scale, 1.f);
    if (StretchDirection == EStretchDirection::UpOnly) scale = std::max(scale, 1.f);
    // Nothing is arranged at zero or negative scale, which also protects the divisions by scale
    // below.
    if (scale <= 0.f) return;
    const AxisArrangement x = AlignChild(g.Size.X, desired.X * scale, p.Left, p.Right, AlignmentOf(slot->HorizontalAlignment));
    const AxisArrangement y = AlignChild(g.Size.Y, desired.Y * scale, p.Top, p.Bottom, AlignmentOf(slot->VerticalAlignment));
    // Alignment works in box units, but the child's size is in its own units before scaling, hence
    // the division: an aligned width of 200 at scale 2 becomes a child width of 100.
    out.push_back({slot->Content.Get(), g.MakeScaledChild({x.offset, y.offset}, {x.size / scale, y.size / scale}, scale)});
}

}  // namespace veska
