#pragma once
// Simulates a pointer on in-world widgets. Every frame (its tick, and again before each press and
// release) it traces from its world location along its forward axis, up to InteractionDistance,
// ignoring its owner; when the nearest blocking hit is a visible widget component in world space,
// that component is hovered and the hit point, in the widget's units, becomes the 2-D hit
// location. The location keeps its last value while nothing is hit. Hover, press and release go
// through one pointer router, so a press captures the widget under the pointer and the release
// clicks it only when the pointer is still over it.
#include <vector>

#include "engine/ui/PointerRouter.h"
#include "engine/world/SceneComponent.h"

namespace veska {

class WidgetComponent;

enum class EWidgetInteractionSource : uint8_t { World = 0, Mouse = 1, CenterScreen = 2, Custom = 3 };
Enum* StaticEnumOf(EWidgetInteractionSource);

class WidgetInteractionComponent : public SceneComponent {
    VESKA_CLASS(WidgetInteractionComponent, SceneComponent)

public:
    WidgetInteractionComponent();
    int32_t VirtualUserIndex = 0;
    float PointerIndex = 0.f;
    ECollisionChannel TraceChannel = ECollisionChannel::Visibility;
    float InteractionDistance = 500.f;
    EWidgetInteractionSource InteractionSource = EWidgetInteractionSource::World;
    bool bEnableHitTesting = true;
    bool bShowDebug = false;
    LinearColor DebugColor{1.f, 0.f, 0.f, 1.f};
    // Where the pointer last hit a widget component, in that widget's layout units.
    Vector2D LastLocalHitLocation;
    // The keys held down through PressPointerKey.
    std::vector<Key> PressedKeys;

    void TickComponent(float DeltaTime) override;
    void EndPlay(EEndPlayReason reason) override;

    // Traces and moves the pointer: hover enter and leave follow what is under it.
    void SimulatePointerMovement();
    // A key already down (or not down, for a release) is ignored. The left mouse button presses
    // and releases the widget under the pointer; other keys are only recorded.
    void PressPointerKey(Key Key);
    void ReleasePointerKey(Key Key);

    Vector2D Get2DHitLocation() const { return LastLocalHitLocation; }
    ObjectRef<WidgetComponent> GetHoveredWidgetComponent() const;
    // A hit-testable widget lies under the pointer.
    bool IsOverHitTestVisibleWidget() const { return !hoveredPath_.empty(); }
    HitResult GetLastHitResult() const { return lastHit_; }

private:
    std::vector<Widget*> LivePath() const;

    ObjectHandle hovered_;
    std::vector<ObjectHandle> hoveredPath_;  // the widgets under the pointer, topmost first
    HitResult lastHit_;
    PointerRouter pointer_;
};

}  // namespace veska
