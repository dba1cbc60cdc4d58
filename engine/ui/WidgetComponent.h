#pragma once
// A widget shown in the world on a quad of DrawSize widget units. The quad lies in the component's
// Y-Z plane and faces along its X (forward) axis: widget X runs along -Y, widget Y along -Z (down),
// so a viewer in front, looking back along -X, sees the widget the right way round. The pivot
// (widget-normalised) sits at the component's origin; one widget unit is one local unit, so the
// component's scale gives the world units per widget unit.
//
// The world creates the widget (InitWidget) in the loading phase between possession and begin
// play, ticks it every frame (also while paused, with the real-time policy) and the front-ends
// paint it at DrawSize.
#include <vector>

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
    // The widget shown, made from WidgetClass by InitWidget (or given with SetWidget).
    ObjectRef<UserWidget> Widget;

    ObjectRef<UserWidget> GetUserWidgetObject() const { return Widget; }
    void SetWidget(ObjectRef<UserWidget> InWidget) { Widget = InWidget; }
    void SetDrawSize(Vector2D Size);
    Vector2D GetDrawSize() const { return {static_cast<float>(DrawSize.X), static_cast<float>(DrawSize.Y)}; }

    // Creates the widget of WidgetClass (once; the world owns it) and builds it for display
    // (PreConstruct, Construct). A widget given with SetWidget is built for display as it is.
    void InitWidget();
    // The widget's own space: DrawSize units, one per layout unit, identity transform.
    Geometry GetWidgetGeometry() const;
    // Widget animations and the widget's Tick; skipped while the component is hidden in game,
    // and while paused when the timing policy is game time.
    void TickWidgetComponent(float DeltaTime);
    void InitializeWidgets() override { InitWidget(); }
    void TickWidgets(float DeltaTime) override { TickWidgetComponent(DeltaTime); }
    // Paints the widget at DrawSize, clipped to it, through `toTarget` (widget units -> target pixels).
    void PaintWidgetTo(DrawList& list, const Affine2D& toTarget = Affine2D{});
    // The widgets under a point of the widget's space, topmost first; empty when nothing is hit.
    std::vector<veska::Widget*> HitTestWidgetAt(Vector2D widgetPoint) const;

    // A world point on (or near) the quad -> widget units; false when the component's scale is
    // degenerate. The point need not lie inside DrawSize.
    bool GetLocalHitLocation(const Vector& worldLocation, Vector2D& OutLocalWidgetHitLocation) const;
    // A widget point -> the world point on the quad.
    Vector GetWorldLocationOfWidgetPoint(Vector2D widgetPoint) const;

    // The quad, as a thin box, for traces.
    CollisionShape GetCollisionShape() const override;

private:
    // A widget point -> the component's local space (the quad lies in its Y-Z plane).
    Vector LocalOfWidgetPoint(Vector2D widgetPoint) const;
};

}  // namespace veska
