#pragma once
// A widget shown in the world on a quad of DrawSize units. This is the shell the world needs (class,
// settings, the widget reference); engine/ui creates the widget, paints and hit-tests it.
#include "engine/ui/UserWidget.h"
#include "engine/world/MeshComponent.h"

namespace veska {

enum class EWidgetSpace : uint8_t { World = 0, Screen = 1 };
Enum* StaticEnumOf(EWidgetSpace);
enum class EWidgetBlendMode : uint8_t { Opaque = 0, Masked = 1, Transparent = 2 };
Enum* StaticEnumOf(EWidgetBlendMode);
enum class EWidgetTimingPolicy : uint8_t { RealTime = 0, GameTime = 1 };
Enum* StaticEnumOf(EWidgetTimingPolicy);

class WidgetComponent : public MeshComponent {
    VESKA_CLASS(WidgetComponent, MeshComponent)

public:
    WidgetComponent();
    EWidgetSpace Space = EWidgetSpace::World;
    EWidgetTimingPolicy TimingPolicy = EWidgetTimingPolicy::RealTime;
    ClassRef<UserWidget> WidgetClass;
    IntPoint DrawSize{500, 500};
    bool bManuallyRedraw = false;
    float RedrawTime = 0.f;
    bool bDrawAtDesiredSize = false;
    Vector2D Pivot{0.5f, 0.5f};
    EWidgetBlendMode BlendMode = EWidgetBlendMode::Masked;
    bool bIsTwoSided = false;
    LinearColor TintColorAndOpacity{1.f, 1.f, 1.f, 1.f};
    float OpacityFromTexture = 1.f;
    // The widget shown; made by the UI layer from WidgetClass.
    ObjectRef<UserWidget> Widget;

    ObjectRef<UserWidget> GetUserWidgetObject() const { return Widget; }
    void SetWidget(ObjectRef<UserWidget> InWidget) { Widget = InWidget; }
    void SetDrawSize(Vector2D Size);
    Vector2D GetDrawSize() const { return {static_cast<float>(DrawSize.X), static_cast<float>(DrawSize.Y)}; }
    // The quad, as a thin box, for traces.
    CollisionShape GetCollisionShape() const override;
};

}  // namespace veska
