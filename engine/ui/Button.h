#pragma once
// The button: draws the brush of its state (normal, hovered, pressed, disabled) and holds one child.
// A click is a press and a release over the same button; a disabled button takes no clicks.
#include "engine/object/Delegate.h"
#include "engine/ui/AlignedSlot.h"

namespace veska {

class ButtonSlot : public AlignedSlot {
    VESKA_CLASS(ButtonSlot, PanelSlot)

public:
    ButtonSlot() : AlignedSlot({4.f, 2.f, 4.f, 2.f}, EHorizontalAlignment::HAlign_Center, EVerticalAlignment::VAlign_Center) {}
};

class Button : public ContentWidget {
    VESKA_CLASS(Button, ContentWidget)

public:
    ButtonStyle WidgetStyle = ButtonStyle::Default();
    LinearColor ColorAndOpacity{1.f, 1.f, 1.f, 1.f};  // multiplies the content
    LinearColor BackgroundColor{1.f, 1.f, 1.f, 1.f};  // multiplies the state brush

    MulticastDelegate OnClicked;
    MulticastDelegate OnPressed;
    MulticastDelegate OnReleased;
    MulticastDelegate OnHovered;
    MulticastDelegate OnUnhovered;

    bool IsPressed() const { return pressed_; }
    bool IsHovered() const { return hovered_; }
    void SetStyle(ButtonStyle InStyle) { WidgetStyle = InStyle; }
    void SetColorAndOpacity(LinearColor InColorAndOpacity) { ColorAndOpacity = InColorAndOpacity; }
    void SetBackgroundColor(LinearColor InBackgroundColor) { BackgroundColor = InBackgroundColor; }
    // The brush the button shows now.
    const SlateBrush& CurrentBrush() const;

    Class* GetSlotClass() const override { return ButtonSlot::StaticClass(); }
    void CopyFrom(const Widget& other) override;
    Vector2D ComputeDesiredSize() const override;
    void ArrangeChildren(const Geometry& g, std::vector<ArrangedWidget>& out) const override;
    void OnPaint(const Geometry& g, PaintContext& ctx) const override;
    LinearColor ChildTint(const PaintContext& ctx) const override { return ctx.tint * ColorAndOpacity; }
    bool OnMouseButtonDown(Vector2D point) override;
    bool OnMouseButtonUp(Vector2D point, bool stillOver) override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    void OnCaptureLost() override { pressed_ = false; }
    bool GetColorProperty(Name property, LinearColor& out) const override;
    bool SetColorProperty(Name property, const LinearColor& value) override;

private:
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace veska
