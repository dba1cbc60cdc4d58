#pragma once
// Movement components move their owner's root (the updated component) each tick.
// Character movement walks its capsule on the level's blocking shapes and falls off ledges
// (CharacterMovementComponent.cpp); projectile movement flies with gravity and bounces off
// blocking shapes (a sphere root sweeps as a sphere, anything else as its centre point).
#include <vector>

#include "engine/world/SceneComponent.h"

namespace veska {

class Pawn;
class CapsuleComponent;
struct BlockingShape;
struct ShapeContact;

enum class EMovementMode : uint8_t { MOVE_None = 0, MOVE_Walking = 1, MOVE_NavWalking = 2, MOVE_Falling = 3, MOVE_Swimming = 4, MOVE_Flying = 5, MOVE_Custom = 6 };
Enum* StaticEnumOf(EMovementMode);

// The world's gravity, in cm/s^2, before each component's scale.
constexpr float kDefaultGravityZ = -980.f;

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

// Walking and falling of an upright capsule (the updated component; without one it walks flat and
// ignores the level). One tick, at a fixed step the same on every run:
//   walking: the velocity is the movement input (at most length 1) times MaxWalkSpeed, at once;
//     the capsule moves by it and is pushed out of every blocking shape it enters, so it slides
//     along walls (sideways only from what it cannot stand on, so no edge lifts it). Blocked by a wall, it tries the move again MaxStepHeight higher and settles on
//     what lies below (a step up; not onto shapes that refuse CanCharacterStepUpOn). Then it looks
//     for a walkable floor (normal Z at least WalkableFloorZ, or the edge of such a face that the
//     rounded bottom rests on) up to MaxStepHeight below and stands on it, or starts falling: so it
//     walks down small drops and leaves a ledge once its bottom no longer rests on the edge. The
//     velocity becomes the horizontal distance moved over the step.
//   falling: gravity (-980 times GravityScale) pulls it down up to the terminal speed of 4000, the
//     horizontal velocity stays (no air control) and shapes it meets take the velocity into them
//     away; it lands on a walkable floor.
// There is no jump, so falling comes from walking off ledges.
class CharacterMovementComponent : public PawnMovementComponent {
    VESKA_CLASS(CharacterMovementComponent, PawnMovementComponent)

public:
    float MaxWalkSpeed = 600.f;
    float MaxWalkSpeedCrouched = 300.f;
    float GravityScale = 1.f;
    float JumpZVelocity = 420.f;
    float MaxStepHeight = 45.f;
    float WalkableFloorZ = 0.71f;
    bool bUseAccelerationForPaths = false;
    bool bOrientRotationToMovement = false;
    NavAgentProperties NavAgentProps;
    EMovementMode MovementMode = EMovementMode::MOVE_Walking;

    void TickComponent(float DeltaTime) override;
    float GetMaxSpeed() const override { return MaxWalkSpeed; }
    bool IsFalling() const override { return MovementMode == EMovementMode::MOVE_Falling; }
    bool IsMovingOnGround() const { return MovementMode == EMovementMode::MOVE_Walking || MovementMode == EMovementMode::MOVE_NavWalking; }
    void SetMovementMode(EMovementMode NewMovementMode);

private:
    struct Floor {
        bool found = false;
        bool walkable = false;
        float distance = 0.f;  // from the capsule down to the floor
        float normalZ = 0.f;
        float contactZ = 0.f;  // height of the point the capsule rests on
        PrimitiveComponent* component = nullptr;
    };
    bool IsWalkableEdge(const BlockingShape& blocking, const Vector& center, const ShapeContact& contact) const;
    // The capsule at `center`, pushed out of the shapes it overlaps; the contacts it met are added.
    Vector PushOut(Vector center, std::vector<Vector>* contacts) const;
    // Moves by `delta` in short steps, each followed by a push out.
    Vector SlideMove(const Vector& start, const Vector& delta, std::vector<Vector>* contacts) const;
    Floor FindFloor(const Vector& center, float maxDistance) const;
    bool TryStepUp(const Vector& start, const Vector& delta, Vector& result) const;
    // The pending input, flat and at most length 1, times MaxWalkSpeed.
    Vector WalkVelocityFromInput();
    void PhysWalking(float deltaTime);
    void PhysFalling(float deltaTime);

    // Set for the duration of one tick.
    CapsuleComponent* capsule_ = nullptr;
    float radius_ = 0.f, halfHeight_ = 0.f;
    std::vector<BlockingShape>* shapes_ = nullptr;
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
};

}  // namespace veska
