#pragma once
// The value types of the widget layer: visibility, alignment, margins, brushes, fonts, anchors,
// render transforms and the other enumerations widgets and slots use.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/object/Object.h"

namespace veska {

class Enum;
class ScriptStruct;
class Object;

// Visible: drawn and hit-testable. Collapsed: not drawn, takes no layout space. Hidden: not drawn,
// keeps its space. HitTestInvisible: drawn, neither it nor its children hit-testable.
// SelfHitTestInvisible: drawn, not hit-testable itself, its children are.
enum class ESlateVisibility : uint8_t { Visible, Collapsed, Hidden, HitTestInvisible, SelfHitTestInvisible };
Enum* StaticEnumOf(ESlateVisibility);

enum class EHorizontalAlignment : uint8_t { HAlign_Fill, HAlign_Left, HAlign_Center, HAlign_Right };
Enum* StaticEnumOf(EHorizontalAlignment);
enum class EVerticalAlignment : uint8_t { VAlign_Fill, VAlign_Top, VAlign_Center, VAlign_Bottom };
Enum* StaticEnumOf(EVerticalAlignment);
enum class ETextJustify : uint8_t { Left, Center, Right };
Enum* StaticEnumOf(ETextJustify);
enum class ESlateSizeRule : uint8_t { Automatic, Fill };
Enum* StaticEnumOf(ESlateSizeRule);
enum class EStretch : uint8_t { None, Fill, ScaleToFit, ScaleToFitX, ScaleToFitY, ScaleToFill, UserSpecified };
Enum* StaticEnumOf(EStretch);
enum class EStretchDirection : uint8_t { Both, DownOnly, UpOnly };
Enum* StaticEnumOf(EStretchDirection);
enum class EProgressBarFillType : uint8_t { LeftToRight, RightToLeft, FillFromCenter, TopToBottom, BottomToTop };
Enum* StaticEnumOf(EProgressBarFillType);
enum class ESlateBrushDrawType : uint8_t { NoDrawType, Box, Border, Image };
Enum* StaticEnumOf(ESlateBrushDrawType);
enum class EUMGSequencePlayMode : uint8_t { Forward, Reverse, PingPong };
Enum* StaticEnumOf(EUMGSequencePlayMode);

// Hit-test meaning of a visibility.
inline bool IsVisibleForLayout(ESlateVisibility v) { return v != ESlateVisibility::Collapsed; }
inline bool IsDrawn(ESlateVisibility v) { return v != ESlateVisibility::Collapsed && v != ESlateVisibility::Hidden; }
inline bool IsSelfHitTestable(ESlateVisibility v) { return v == ESlateVisibility::Visible; }
inline bool AreChildrenHitTestable(ESlateVisibility v) {
    return v == ESlateVisibility::Visible || v == ESlateVisibility::SelfHitTestInvisible;
}

struct Margin {
    float Left = 0.f, Top = 0.f, Right = 0.f, Bottom = 0.f;
    constexpr Margin() = default;
    constexpr explicit Margin(float uniform) : Left(uniform), Top(uniform), Right(uniform), Bottom(uniform) {}
    constexpr Margin(float horizontal, float vertical) : Left(horizontal), Top(vertical), Right(horizontal), Bottom(vertical) {}
    constexpr Margin(float l, float t, float r, float b) : Left(l), Top(t), Right(r), Bottom(b) {}
    Vector2D Total() const { return {Left + Right, Top + Bottom}; }
    bool operator==(const Margin&) const = default;
};

struct Anchors {
    Vector2D Minimum{0.f, 0.f};
    Vector2D Maximum{0.f, 0.f};
    constexpr Anchors() = default;
    constexpr explicit Anchors(float uniform) : Minimum(uniform, uniform), Maximum(uniform, uniform) {}
    constexpr Anchors(float x, float y) : Minimum(x, y), Maximum(x, y) {}
    constexpr Anchors(float minX, float minY, float maxX, float maxY) : Minimum(minX, minY), Maximum(maxX, maxY) {}
    bool operator==(const Anchors&) const = default;
};

// A canvas slot's layout: on an axis whose anchors meet, the offsets are position and size; on a
// stretched axis, insets from the anchor lines. Alignment is the pivot as a fraction of the size.
struct AnchorData {
    Margin Offsets{0.f, 0.f, 100.f, 30.f};
    veska::Anchors Anchors;
    Vector2D Alignment{0.f, 0.f};
    bool operator==(const AnchorData&) const = default;
};

// A brush: what an image, a button state or a progress bar part draws. A resource is a texture or a
// material; without one the brush draws its tint as a flat colour.
struct SlateBrush {
    Vector2D ImageSize{32.f, 32.f};
    veska::Margin Margin;  // for Box/Border: fractions of the image kept at the edges
    LinearColor TintColor{1.f, 1.f, 1.f, 1.f};
    ObjectRef<Object> ResourceObject;
    ESlateBrushDrawType DrawAs = ESlateBrushDrawType::Image;
    bool operator==(const SlateBrush&) const = default;
};

struct SlateFontInfo {
    ObjectRef<Object> FontObject;  // "/Engine/EngineFonts/Roboto"; the engine always draws Roboto
    Name TypefaceFontName{"Bold"};
    int32_t Size = 24;
    bool operator==(const SlateFontInfo&) const = default;
};

// A render transform: drawing-only, after layout, about the pivot (a fraction of the widget's size).
struct WidgetTransform {
    Vector2D Translation{0.f, 0.f};
    Vector2D Scale{1.f, 1.f};
    Vector2D Shear{0.f, 0.f};
    float Angle = 0.f;  // degrees, clockwise on screen
    bool IsIdentity() const {
        return Translation == Vector2D{} && Scale == Vector2D{1.f, 1.f} && Shear == Vector2D{} && Angle == 0.f;
    }
    bool operator==(const WidgetTransform&) const = default;
};

struct SlateChildSize {
    float Value = 1.f;
    ESlateSizeRule SizeRule = ESlateSizeRule::Automatic;
    bool operator==(const SlateChildSize&) const = default;
};

struct ButtonStyle {
    SlateBrush Normal, Hovered, Pressed, Disabled;
    // The engine's default button style pads its content by 2 (pressed: 1 lower), so a button is
    // little more than its caption; screens whose rows leave these defaults are laid out for that.
    Margin NormalPadding{2.f, 2.f, 2.f, 2.f};
    Margin PressedPadding{2.f, 3.f, 2.f, 1.f};
    // The engine's default style: every state a white box brush without a texture.
    static ButtonStyle Default();
    bool operator==(const ButtonStyle&) const = default;
};

struct ProgressBarStyle {
    SlateBrush BackgroundImage, FillImage, MarqueeImage;
    static ProgressBarStyle Default();
    bool operator==(const ProgressBarStyle&) const = default;
};

inline LinearColor operator*(const LinearColor& a, const LinearColor& b) { return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A}; }
inline constexpr LinearColor kWhite{1.f, 1.f, 1.f, 1.f};

}  // namespace veska
