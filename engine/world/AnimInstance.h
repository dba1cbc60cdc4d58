#pragma once
// The animation instance of a skeletal mesh: made when play begins from the mesh's anim class and
// updated once per frame by its mesh component. The update calls the class's
// "BlueprintUpdateAnimation"(DeltaTimeX) when registered, then the native graph update.
#include "engine/object/Registration.h"

namespace veska {

class Actor;
class Pawn;
class SkeletalMeshComponent;

class AnimInstance : public Object {
    VESKA_CLASS(AnimInstance, Object)

public:
    SkeletalMeshComponent* GetOwningComponent() const;
    Actor* GetOwningActor() const;
    // The owning actor when it is a pawn.
    ObjectRef<Pawn> TryGetPawnOwner() const;
    ObjectRef<Actor> K2_GetOwningActor() const;

    void UpdateAnimation(float DeltaSeconds);
    virtual void NativeInitializeAnimation() {}
    // The graph's own update (state machines, players), after the script event.
    virtual void NativeUpdateAnimation(float) {}
    float TimeSinceCreation() const { return timeSinceCreation_; }

private:
    float timeSinceCreation_ = 0.f;
};

}  // namespace veska
