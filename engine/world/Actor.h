#pragma once
// Actors: objects placed in a world, with components, tick and the engine events.
//
// Engine events are dispatched by name through reflection, so a game class overrides one by
// registering a function of that name: "UserConstructionScript", "ReceiveBeginPlay",
// "ReceiveTick"(DeltaSeconds), "ReceiveEndPlay"(EndPlayReason), "ReceiveHit"(MyComp, Other,
// OtherComp, bSelfMoved, HitLocation, HitNormal, NormalImpulse, Hit),
// "ReceiveActorBeginOverlap"(OtherActor), "ReceiveActorEndOverlap"(OtherActor). Engine subclasses
// hook the C++ virtuals (BeginPlay, Tick, EndPlay) and call the parent's version.
#include <string>
#include <vector>

#include "engine/object/Registration.h"
#include "engine/world/ActorComponent.h"
#include "engine/world/SceneComponent.h"

namespace veska {

class World;
class Controller;
class PlayerController;
class InputComponent;
class PrimitiveComponent;
class PawnMovementComponent;
class CapsuleComponent;
class CharacterMovementComponent;
class SkeletalMeshComponent;

class Actor : public Object {
    VESKA_CLASS(Actor, Object)

public:
    Actor();

    World* GetWorld() const override;

    // ---- Components ----
    // In a constructor: makes a component named after its member, owned by this actor.
    template <class T>
    T* CreateDefaultSubobject(Name name) {
        T* component = NewObject<T>(this, name);
        AddOwnedComponent(component);
        return component;
    }
    ActorComponent* CreateComponentOfClass(Class* cls, Name name);
    void AddOwnedComponent(ActorComponent* component);
    void RemoveOwnedComponent(ActorComponent* component);
    const std::vector<ObjectRef<ActorComponent>>& GetComponents() const { return OwnedComponents; }
    SceneComponent* GetRootComponent() const { return RootComponent.Get(); }
    bool SetRootComponent(SceneComponent* NewRootComponent);
    ObjectRef<SceneComponent> K2_GetRootComponent() const { return RootComponent; }
    ObjectRef<ActorComponent> GetComponentByClass(ClassRef<ActorComponent> ComponentClass) const;
    std::vector<ObjectRef<ActorComponent>> GetComponentsByClass(ClassRef<ActorComponent> ComponentClass) const;
    template <class T>
    T* FindComponentByClass() const {
        return static_cast<T*>(GetComponentByClass(T::StaticClass()).Get());
    }

    // ---- Transform (of the root component; the origin without one) ----
    Vector K2_GetActorLocation() const;
    Rotator K2_GetActorRotation() const;
    Vector GetActorScale3D() const;
    Vector GetActorForwardVector() const;
    Vector GetActorRightVector() const;
    Vector GetActorUpVector() const;
    Transform GetActorTransform() const;
    bool K2_SetActorLocation(Vector NewLocation, bool bSweep, HitResult& SweepHitResult, bool bTeleport);
    bool K2_SetActorRotation(Rotator NewRotation, bool bTeleportPhysics);
    void SetActorScale3D(Vector NewScale3D);
    bool SetActorLocation(const Vector& location);
    bool SetActorRotation(const Rotator& rotation);
    void SetActorTransform(const Transform& transform);
    virtual Vector GetVelocity() const;

    // ---- Tick ----
    bool bCanEverTick = false;
    bool bTickEnabled = true;
    void SetActorTickEnabled(bool bEnabled) { bTickEnabled = bEnabled; }
    bool IsActorTickEnabled() const { return bCanEverTick && bTickEnabled; }

    // ---- State ----
    bool bHidden = false;
    bool bActorEnableCollision = true;
    float InitialLifeSpan = 0.f;
    std::vector<Name> Tags;
    ObjectRef<InputComponent> InputComponentRef;

    void SetActorHiddenInGame(bool bNewHidden) { bHidden = bNewHidden; }
    void SetActorEnableCollision(bool bNewActorEnableCollision) { bActorEnableCollision = bNewActorEnableCollision; }
    bool GetActorEnableCollision() const { return bActorEnableCollision; }
    bool ActorHasTag(Name Tag) const;
    float GetGameTimeSinceCreation() const;
    void SetLifeSpan(float InLifespan);

    // Destroys the actor at the end of the frame (at once outside a world tick); it stops ticking and
    // colliding now. Destroying twice is harmless.
    void K2_DestroyActor();
    bool Destroy();
    bool IsPendingKill() const { return pendingKill_; }

    // ---- Input ----
    // Gives the actor an input component with its class's bindings and pushes it onto the controller's
    // input stack; nothing without a controller.
    void EnableInput(ObjectRef<PlayerController> PlayerController);
    void DisableInput(ObjectRef<PlayerController> PlayerController);
    // Makes the input component on first use and applies the class's input bindings to it.
    InputComponent* CreateInputComponent();

    // ---- Lifecycle (called by the world) ----
    void ApplyClassBindings();
    void RunConstructionScript();
    void DispatchBeginPlay();
    void DispatchTick(float DeltaSeconds);
    void DispatchEndPlay(EEndPlayReason reason);
    void DispatchHit(PrimitiveComponent* myComp, Actor* other, PrimitiveComponent* otherComp, bool bSelfMoved, const Vector& hitLocation,
                     const Vector& hitNormal, const Vector& normalImpulse, const HitResult& hit);
    void DispatchActorOverlap(Actor* other, bool begin);
    bool HasActorBegunPlay() const { return begunPlay_; }
    bool HasRunConstructionScript() const { return constructed_; }

    // Native hooks.
    // After the per-instance values of a placed or spawned actor are in, before its construction
    // script: a class re-marks its components' creation method here.
    virtual void PostLoadSubobjects() {}
    // What is wrong with the values a level gave this placed actor, naming the member
    // ("member \"Process\": ..."), or empty. A problem fails the level load.
    virtual std::string CheckPlacedValues() const { return {}; }
    virtual void OnConstruction(const Transform&) {}
    virtual void PostInitializeComponents() {}
    virtual void BeginPlay();
    virtual void Tick(float DeltaSeconds);
    virtual void EndPlay(EEndPlayReason reason);
    // Binds the class's input for pawns and input-enabled actors (native classes add their own here).
    virtual void SetupInputBindings(InputComponent&) {}

    ObjectRef<SceneComponent> RootComponent;
    std::vector<ObjectRef<ActorComponent>> OwnedComponents;

private:
    friend class World;
    bool constructed_ = false;
    bool begunPlay_ = false;
    bool pendingKill_ = false;
    float creationTime_ = 0.f;
};

class Pawn : public Actor {
    VESKA_CLASS(Pawn, Actor)

public:
    Pawn();
    EAutoReceiveInput AutoPossessPlayer = EAutoReceiveInput::Disabled;
    bool bUseControllerRotationPitch = false;
    bool bUseControllerRotationYaw = true;
    bool bUseControllerRotationRoll = false;
    float BaseEyeHeight = 64.f;
    ObjectRef<veska::Controller> Controller;

    veska::Controller* GetController() const;
    ObjectRef<veska::Controller> K2_GetController() const { return Controller; }
    Rotator GetControlRotation() const;
    virtual PawnMovementComponent* GetMovementComponent() const;
    ObjectRef<PawnMovementComponent> K2_GetMovementComponent() const;
    bool IsPlayerControlled() const;

    void AddMovementInput(Vector WorldDirection, float ScaleValue, bool bForce);
    Vector GetPendingMovementInputVector() const;
    void AddControllerYawInput(float Val);
    void AddControllerPitchInput(float Val);
    void AddControllerRollInput(float Val);
    Vector GetVelocity() const override;

    virtual void PossessedBy(veska::Controller* newController);
    virtual void UnPossessed();
    // Turns the actor to the control rotation on the axes that follow the controller.
    void FaceRotation(const Rotator& controlRotation);
};

class Character : public Pawn {
    VESKA_CLASS(Character, Pawn)

public:
    Character();
    ObjectRef<veska::CapsuleComponent> CapsuleComponent;
    ObjectRef<CharacterMovementComponent> CharacterMovement;
    ObjectRef<SkeletalMeshComponent> Mesh;

    veska::CapsuleComponent* GetCapsuleComponent() const;
    CharacterMovementComponent* GetCharacterMovement() const;
    SkeletalMeshComponent* GetMesh() const;
    PawnMovementComponent* GetMovementComponent() const override;
    void Jump() {}
    void StopJumping() {}
};

}  // namespace veska
