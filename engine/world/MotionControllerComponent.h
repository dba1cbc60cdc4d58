#pragma once
// A scene component that follows a tracked hand controller. No tracking device exists here, so it
// stays at its relative transform; it is there so that classes built for motion controllers can
// carry and attach to one.
#include "engine/world/SceneComponent.h"

namespace veska {

enum class EControllerHand : uint8_t { Left = 0, Right = 1, AnyHand = 2 };
Enum* StaticEnumOf(EControllerHand);

class MotionControllerComponent : public SceneComponent {
    VESKA_CLASS(MotionControllerComponent, SceneComponent)

public:
    EControllerHand Hand = EControllerHand::Left;
    bool bDisableLowLatencyUpdate = false;
    // Never tracked: there is no device.
    bool IsTracked() const { return false; }
};

}  // namespace veska
