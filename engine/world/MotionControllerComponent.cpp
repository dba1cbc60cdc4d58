/*
 * Registers the hand enum and the motion controller component with the reflection system, so that
 * both can be found by name. There is no per-frame logic here.
 */
#include "engine/world/MotionControllerComponent.h"

namespace veska {

Enum* StaticEnumOf(EControllerHand) {
    return FindOrCreateEnum("/Script/InputCore", "EControllerHand", [](Enum& e) {
        // The numbers must equal those of the C++ enum, since they are separate lists; the MAX
        // entry has no C++ counterpart.
        e.SetEnums({{"EControllerHand::Left", 0}, {"EControllerHand::Right", 1}, {"EControllerHand::AnyHand", 2}, {"EControllerHand::EControllerHand_MAX", 3}});
    });
}

VESKA_IMPLEMENT_CLASS(MotionControllerComponent, "/Script/HeadMountedDisplay", "MotionControllerComponent", "Engine", ClassFlags::HasInstancedReference)
void MotionControllerComponent::RegisterReflection(ClassBuilder<MotionControllerComponent>& b) {
    b.Property("Hand", &MotionControllerComponent::Hand, PropertyFlags::EditAnywhere)
        .Property("bDisableLowLatencyUpdate", &MotionControllerComponent::bDisableLowLatencyUpdate, PropertyFlags::EditAnywhere);
    b.Function<&MotionControllerComponent::IsTracked>("IsTracked", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure);
}

}  // namespace veska
