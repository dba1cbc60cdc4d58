#pragma once
// Drives the bodies of a skeletal mesh towards its animated pose. Nothing simulates rigid bodies
// here, so the component only keeps its settings for the classes that carry one.
#include "engine/world/ActorComponent.h"

namespace veska {

class PhysicalAnimationComponent : public ActorComponent {
    VESKA_CLASS(PhysicalAnimationComponent, ActorComponent)

public:
    // How strongly the bodies follow the pose; 1 is the profile's own strength.
    float StrengthMultiplyer = 1.f;
};

}  // namespace veska
