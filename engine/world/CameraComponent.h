#pragma once
// A camera: a point of view. With bUsePawnControlRotation its world rotation is its pawn's control
// rotation, so a first-person camera looks where the controller aims.
#include "engine/world/SceneComponent.h"

namespace veska {

class CameraComponent : public SceneComponent {
    VESKA_CLASS(CameraComponent, SceneComponent)

public:
    float FieldOfView = 90.f;
    float AspectRatio = 1.777778f;
    bool bConstrainAspectRatio = false;
    bool bUsePawnControlRotation = false;
    void SetFieldOfView(float InFieldOfView) { FieldOfView = InFieldOfView; }

protected:
    bool GetWorldRotationOverride(Rotator& out) const override;
};

}  // namespace veska
