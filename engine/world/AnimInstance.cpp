#include "engine/world/AnimInstance.h"

#include "engine/object/CallByName.h"
#include "engine/world/Actor.h"
#include "engine/world/MeshComponent.h"

namespace veska {

SkeletalMeshComponent* AnimInstance::GetOwningComponent() const {
    return static_cast<SkeletalMeshComponent*>(FindOuterOfClass(SkeletalMeshComponent::StaticClass()));
}

Actor* AnimInstance::GetOwningActor() const { return static_cast<Actor*>(FindOuterOfClass(Actor::StaticClass())); }

ObjectRef<Actor> AnimInstance::K2_GetOwningActor() const { return GetOwningActor(); }

ObjectRef<Pawn> AnimInstance::TryGetPawnOwner() const { return Cast<Pawn>(GetOwningActor()); }

void AnimInstance::UpdateAnimation(float DeltaSeconds) {
    timeSinceCreation_ += DeltaSeconds;
    CallEventIfImplemented(this, "BlueprintUpdateAnimation", Arg("DeltaTimeX", DeltaSeconds));
    NativeUpdateAnimation(DeltaSeconds);
}

VESKA_IMPLEMENT_CLASS(AnimInstance, "/Script/Engine", "AnimInstance", "Engine",
                      ClassFlags::Transient | ClassFlags::HasInstancedReference)
void AnimInstance::RegisterReflection(ClassBuilder<AnimInstance>& b) {
    b.Function<&AnimInstance::K2_GetOwningActor>("GetOwningActor", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure)
        .Function<&AnimInstance::TryGetPawnOwner>("TryGetPawnOwner", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure);
}

}  // namespace veska
