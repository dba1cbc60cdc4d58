/*
 * Turns pointer events into a pressed and a hovered flag, which together with the enabled state
 * choose the brush that is painted. The pressed flag also picks the padding round the single
 * child. A press has to come first: the release handler acts only while the pressed flag is set,
 * then broadcasts released and, if the pointer is still over an enabled button, clicked.
 * BackgroundColor tints the brush here, while ColorAndOpacity reaches the content through
 * ChildTint.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/object/MathStructs.h"

namespace veska {

VESKA_IMPLEMENT_CLASS(ButtonSlot, "/Script/UMG", "ButtonSlot", "Engine", 0)
void ButtonSlot::RegisterReflection(ClassBuilder<ButtonSlot>&) {}
VESKA_IMPLEMENT_CLASS(Button, "/Script/UMG", "Button", "Engine", 0)
void Button::RegisterReflection(ClassBuilder<Button>& b) {
    b.Property("ColorAndOpacity", &Button::ColorAndOpacity, PropertyFlags::EditAnywhere);
    b.Property("BackgroundColor", &Button::BackgroundColor, PropertyFlags::EditAnywhere);
    const uint64_t assignable = PropertyFlags::BlueprintVisible | PropertyFlags::BlueprintAssignable | PropertyFlags::ZeroConstructor;
    b.Property("OnClicked", &Button::OnClicked, assignable);
    b.Property("OnPressed", &Button::OnPressed, assignable);
    b.Property("OnReleased", &Button::OnReleased, assignable);
    b.Property("OnHovered", &Button::OnHovered, assignable);
    b.Property("OnUnhovered", &Button::OnUnhovered, assignable);
    b.Function<&Button::IsPressed>("IsPressed", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure);
    b.Function<&Button::SetBackgroundColor>("SetBackgroundColor", {"InBackgroundColor"}, FunctionFlags::Callable);
    b.Function<&Button::SetColorAndOpacity>("SetColorAndOpacity", {"InColorAndOpacity"}, FunctionFlags::Callable);
}

// The argument must really be a Button, since the cast is unchecked. The delegates and the pressed
// and hovered flags are not assigned here.
void Button::CopyFrom(const Widget& other) {
    ContentWidget::CopyFrom(other);
    const auto& o = static_cast<const Button&>(other);
    WidgetStyle = o.WidgetStyle;
    ColorAndOpacity = o.ColorAndOpacity;
    BackgroundColor = o.BackgroundColor;
}

const SlateBrush& Button::CurrentBrush() const {
    // The order of the tests is the priority: disabled hides press and hover, and a button both
    // pressed and hovered shows Pressed.
    if (!IsEnabledInHierarchy()) return WidgetStyle.Disabled;
    if (pressed_) return WidgetStyle.Pressed;
    if (hovered_) return WidgetStyle.Hovered;
    return WidgetStyle.Normal;
}

// A button with content wants its content and the style's padding; the brush stretches to fill
// whatever it is given. Only an empty button takes its Normal brush's image size.
Vector2D Button::ComputeDesiredSize() const {
    // NormalPadding counts even while the button is pressed, so a press does not change the size
    // asked of the parent.
    if (const auto* slot = static_cast<const ButtonSlot*>(GetContentSlot()); slot && slot->Content)
        return slot->PaddedDesiredSize() + WidgetStyle.NormalPadding.Total();
    return WidgetStyle.Normal.ImageSize;
}

void Button::ArrangeChildren(const Geometry& g, std::vector<ArrangedWidget>& out) const {
    const auto* slot = static_cast<const ButtonSlot*>(GetContentSlot());
    if (!slot) return;
    const Margin& style = pressed_ ? WidgetStyle.PressedPadding : WidgetStyle.NormalPadding;
    // Slot and style padding add up side by side: the slot's default left of 4 with a style left
    // of 12 insets the content by 16.
    const Margin padding{slot->Padding.Left + style.Left, slot->Padding.Top + style.Top, slot->Padding.Right + style.Right,
                         slot->Padding.Bottom + style.Bottom};
    ArrangeAligned(g, slot->Content.Get(), padding, slot->HorizontalAlignment, slot->VerticalAlignment, out);
}

void Button::OnPaint(const Geometry& g, PaintContext& ctx) const {
    DrawBrush(ctx, g, {0.f, 0.f}, g.Size, CurrentBrush(), BackgroundColor);
}

bool Button::OnMouseButtonDown(Vector2D) {
    if (!IsEnabledInHierarchy()) return false;
    pressed_ = true;
    OnPressed.Broadcast();
    return true;
}

bool Button::OnMouseButtonUp(Vector2D, bool stillOver) {
    if (!pressed_) return false;
    // Cleared before any broadcast, so a handler that asks IsPressed gets false. If OnCaptureLost
    // has already cleared it, the release is not handled and nothing is broadcast.
    pressed_ = false;
    // Handlers may remove this widget; the delegates below are members, so take copies first.
    const MulticastDelegate released = OnReleased, clicked = OnClicked;
    // Decided before OnReleased runs, so a release handler that disables the button does not
    // cancel this click.
    const bool click = stillOver && IsEnabledInHierarchy();
    released.Broadcast();
    if (click) clicked.Broadcast();
    return true;
}

// The flag follows the pointer even on a disabled button; only the broadcast is skipped. A
// repeated enter does nothing.
void Button::OnMouseEnter() {
    if (hovered_) return;
    hovered_ = true;
    if (IsEnabledInHierarchy()) OnHovered.Broadcast();
}

void Button::OnMouseLeave() {
    if (!hovered_) return;
    hovered_ = false;
    if (IsEnabledInHierarchy()) OnUnhovered.Broadcast();
}

bool Button::GetColorProperty(Name property, LinearColor& out) const {
    if (property == Name("ColorAndOpacity")) out = ColorAndOpacity;
    else if (property == Name("BackgroundColor")) out = BackgroundColor;
    else return false;
    return true;
}

// False means the name is neither of the two colours, and nothing was written.
bool Button::SetColorProperty(Name property, const LinearColor& value) {
    if (property == Name("ColorAndOpacity")) ColorAndOpacity = value;
    else if (property == Name("BackgroundColor")) BackgroundColor = value;
    else return false;
    return true;
}

}  // namespace veska
