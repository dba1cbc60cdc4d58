#pragma once
// Movement components move their owner's root (the updated component) each tick.
// Character movement walks flat at up to MaxWalkSpeed from the pending movement input, without
// gravity or floors; projectile movement flies with gravity and bounces off blocking shapes (a
// sphere root sweeps as a sphere, anything else as its centre point).
#include "engine/world/SceneComponent.h"

namespace veska {

class Pawn;

struct NavAgentProperties {
    float AgentRadius = -1.f;
    float AgentHeight = -1.f;
    float AgentStepHeight = -1.f;
    float NavWalkingSearchHeightScale = 0.5f;
    static ScriptStruct* StaticStruct();
};

class MovementComponent : public ActorComponent {
    VESKA_CLASS(MovementComponent, ActorComponent)

public:
    MovementComponent();
    ObjectRef<SceneComponent> UpdatedComponent;
    Vector Velocity;

    void SetUpdatedComponent(SceneComponent* component) { UpdatedComponent = component; }
    void BeginPlay() override;
    virtual bool IsFalling() const { return false; }
    virtual float GetMaxSpeed() const { return 0.f; }
    void StopMovementImmediately() { Velocity = Vector(); }
};

class PawnMovementComponent : public MovementComponent {
    VESKA_CLASS(PawnMovementComponent, MovementComponent)

public:
    Pawn* GetPawnOwner() const;
    void AddInputVector(Vector WorldVector, bool bForce);
    Vector GetPendingInputVector() const { return pendingInput_; }
    Vector ConsumeInputVector();

private:
    Vector pendingInput_;
};

class CharacterMovementComponent : public PawnMovementComponent {
    VESKA_CLASS(CharacterMovementComponent, PawnMovementComponent)

public:
    float MaxWalkSpeed = 600.f;
    float MaxWalkSpeedCrouched = 300.f;
    float GravityScale = 1.f;
    float JumpZVelocity = 420.f;
    bool bUseAccelerationForPaths = false;
    bool bOrientRotationToMovement = false;
    NavAgentProperties NavAgentProps;

    void TickComponent(float DeltaTime) override;
    float GetMaxSpeed() const override { return MaxWalkSpeed; }
    bool IsFalling() const override { return false; }
    bool IsMovingOnGround() const { return true; }
};

class ProjectileMovementComponent : public MovementComponent {
    VESKA_CLASS(ProjectileMovementComponent, MovementComponent)

public:
    float InitialSpeed = 0.f;
    float MaxSpeed = 0.f;
    bool bRotationFollowsVelocity = false;
    bool bShouldBounce = false;
    bool bInitialVelocityInLocalSpace = true;
    float ProjectileGravityScale = 1.f;
    float Bounciness = 0.6f;
    float Friction = 0.2f;
    float BounceVelocityStopSimulatingThreshold = 5.f;

    void BeginPlay() override;
    void TickComponent(float DeltaTime) override;
    float GetMaxSpeed() const override { return MaxSpeed; }
    static constexpr float kGravityZ = -980.f;
};

}  // namespace veska
