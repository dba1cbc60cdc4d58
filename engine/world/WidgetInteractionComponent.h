#pragma once
// Simulates a pointer on in-world widgets along the component's forward axis. This shell stores
// the settings and queues the pointer presses and releases; engine/ui completes the hit test and
// delivers them to the widget under the pointer.
#include <vector>

#include "engine/world/SceneComponent.h"

namespace veska {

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
    // Where the pointer last hit a widget, in that widget's layout units.
    Vector2D LastLocalHitLocation;

    struct PointerEvent {
        Key key;
        bool pressed;
    };
    // Presses and releases not yet delivered, in order, and the keys held down.
    std::vector<PointerEvent> PendingPointerEvents;
    std::vector<Key> PressedKeys;

    void PressPointerKey(Key Key);
    void ReleasePointerKey(Key Key);
    Vector2D Get2DHitLocation() const { return LastLocalHitLocation; }
};

}  // namespace veska
