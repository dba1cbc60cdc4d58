/*
 * Carries an actor through its life in a world: construction, begin play, ticks, hits and
 * overlaps, end play and destruction, and builds pawns and characters on top of that. The Dispatch
 * functions guard the state flags and then call the virtual hooks, which raise the named events
 * and pass the step on to the owned components. Position, rotation and scale live in the root
 * component alone, so the actor's transform functions forward to it. Pawns route movement input to
 * a movement component and look input to a player controller. The reflection tables at the end of
 * each class expose members by name, which events, timers and bindings depend on.
 */
#include "engine/world/Actor.h"

#include <algorithm>

#include "engine/core/ScratchCopy.h"
#include "engine/object/CallByName.h"
#include "engine/object/Class.h"
#include "engine/world/DelegateBindings.h"
#include "engine/world/HUD.h"
#include "engine/world/InputComponent.h"
#include "engine/world/MeshComponent.h"
#include "engine/world/MovementComponent.h"
#include "engine/world/PlayerController.h"
#include "engine/world/ShapeComponent.h"
#include "engine/world/TimelineComponent.h"
#include "engine/world/SystemLibrary.h"
#include "engine/world/World.h"

namespace veska {

namespace {
// Calls an engine event when the object's class registers it; the first parameter gets `arg`.
template <class T>
void CallEvent(Object* object, Name event, Name param, T arg) {
    CallEventIfImplemented(object, event, CallArg<T>{param, std::move(arg)});
}
// For events without parameters, so that callers need not pass an empty argument.
void CallEvent(Object* object, Name event) { CallEventIfImplemented(object, event); }
}  // namespace

Actor::Actor() = default;

World* Actor::GetWorld() const { return Object::GetWorld(); }

// Creates a component while the game runs. A null class, or one that is not a component class,
// gives null and creates nothing.
ActorComponent* Actor::CreateComponentOfClass(Class* cls, Name name) {
    if (!cls || !cls->IsChildOf(ActorComponent::StaticClass())) return nullptr;
    auto* component = static_cast<ActorComponent*>(NewObjectOfClass(cls, this, name));
    AddOwnedComponent(component);
    // An actor that has already begun play will not go through its component list again, so a late
    // component is started here. Before begin play it just waits in the list for BeginPlay.
    if (begunPlay_) component->BeginPlay();
    return component;
}

// Puts the component in the owned list, which is what begin play, tick, end play and the class
// searches walk. Null is ignored.
void Actor::AddOwnedComponent(ActorComponent* component) {
    if (!component) return;
    // The same component can arrive twice, for example from CreateDefaultSubobject and then
    // SetRootComponent. A second entry would make it tick twice a frame.
    if (std::find(OwnedComponents.begin(), OwnedComponents.end(), ObjectRef<ActorComponent>(component)) == OwnedComponents.end())
        OwnedComponents.push_back(component);
    // The first scene component added to an actor without a root becomes the root, so a simple
    // actor gets a transform without calling SetRootComponent.
    if (!RootComponent)
        if (auto* scene = Cast<SceneComponent>(component)) RootComponent = scene;
}

// Drops every reference the actor holds in its list and root. No other component is promoted to
// root, so after losing the root the actor reads as being at the origin until a new one is set or
// added.
void Actor::RemoveOwnedComponent(ActorComponent* component) {
    std::erase_if(OwnedComponents, [&](const ObjectRef<ActorComponent>& c) { return c.Get() == component; });
    if (RootComponent.Get() == component) RootComponent = nullptr;
}

// Accepts only a component whose owner is this actor; otherwise it returns false and keeps the old
// root. Null is allowed and clears the root, while the former root stays in the owned list.
bool Actor::SetRootComponent(SceneComponent* NewRootComponent) {
    if (NewRootComponent && NewRootComponent->GetOwner() != this) return false;
    RootComponent = NewRootComponent;
    // The root is already assigned at this point, so AddOwnedComponent only has to make sure that
    // the component is listed.
    if (NewRootComponent) AddOwnedComponent(NewRootComponent);
    return true;
}

// Returns the first match in the order the components were added, subclasses included.
// FindComponentByClass relies on this IsA test for its static_cast.
ObjectRef<ActorComponent> Actor::GetComponentByClass(ClassRef<ActorComponent> ComponentClass) const {
    if (!ComponentClass) return nullptr;
    for (const auto& c : OwnedComponents)
        if (c && c->IsA(ComponentClass.Get())) return c;
    return nullptr;
}

// Unlike the single search, a null class here means no filter: the result holds all non-null
// components.
std::vector<ObjectRef<ActorComponent>> Actor::GetComponentsByClass(ClassRef<ActorComponent> ComponentClass) const {
    std::vector<ObjectRef<ActorComponent>> out;
    for (const auto& c : OwnedComponents)
        if (c && (!ComponentClass || c->IsA(ComponentClass.Get()))) out.push_back(c);
    return out;
}

Vector Actor::K2_GetActorLocation() const { return RootComponent ? RootComponent->K2_GetComponentLocation() : Vector(); }
Rotator Actor::K2_GetActorRotation() const { return RootComponent ? RootComponent->K2_GetComponentRotation() : Rotator(); }
// The fallback scale is one, not zero, so an actor without a root still scales neutrally.
Vector Actor::GetActorScale3D() const { return RootComponent ? RootComponent->K2_GetComponentScale() : Vector(1.f, 1.f, 1.f); }
// The three direction vectors come from the rotation alone; without a root they are the axes of
// the default rotation.
Vector Actor::GetActorForwardVector() const { return K2_GetActorRotation().GetForwardVector(); }
Vector Actor::GetActorRightVector() const { return K2_GetActorRotation().GetRightVector(); }
Vector Actor::GetActorUpVector() const { return K2_GetActorRotation().GetUpVector(); }
Transform Actor::GetActorTransform() const { return RootComponent ? RootComponent->GetComponentTransform() : Transform(); }

// False means there was no root to move; the location is then dropped, not remembered for a later
// root.
bool Actor::SetActorLocation(const Vector& location) {
    if (!RootComponent) return false;
    RootComponent->SetWorldLocation(location);
    return true;
}

bool Actor::SetActorRotation(const Rotator& rotation) {
    if (!RootComponent) return false;
    RootComponent->SetWorldRotation(rotation);
    return true;
}

void Actor::SetActorTransform(const Transform& transform) {
    if (RootComponent) RootComponent->SetWorldTransform(transform);
}

bool Actor::K2_SetActorLocation(Vector NewLocation, bool, HitResult& SweepHitResult, bool) {
    // The move goes straight to the target without using the sweep flag, so the hit is reset to
    // keep the caller from reading a stale one.
    SweepHitResult = HitResult();
    return SetActorLocation(NewLocation);
}

bool Actor::K2_SetActorRotation(Rotator NewRotation, bool) { return SetActorRotation(NewRotation); }

void Actor::SetActorScale3D(Vector NewScale3D) {
    if (RootComponent) RootComponent->SetWorldScale3D(NewScale3D);
}

// Reads the velocity of the first movement component in the list; an actor without one reports
// zero, even if something else moves it.
Vector Actor::GetVelocity() const {
    if (auto* movement = FindComponentByClass<MovementComponent>()) return movement->Velocity;
    return Vector();
}

bool Actor::ActorHasTag(Name Tag) const { return std::find(Tags.begin(), Tags.end(), Tag) != Tags.end(); }

// Counts from the moment DispatchBeginPlay stored the world time: begun at 12.5 and asked at 20,
// it returns 7.5. Without a world it returns 0.
float Actor::GetGameTimeSinceCreation() const {
    World* world = GetWorld();
    return world ? world->GetTimeSeconds() - creationTime_ : 0.f;
}

// Before begin play this only stores the value, and BeginPlay calls it again to start the timer.
// After begin play it sets the timer at once.
void Actor::SetLifeSpan(float InLifespan) {
    InitialLifeSpan = InLifespan;
    World* world = GetWorld();
    if (!world || !begunPlay_) return;
    // The timer finds its target by name, so "K2_DestroyActor" must stay registered under exactly
    // this name in RegisterReflection.
    K2_SetTimer(this, "K2_DestroyActor", InLifespan, false);  // zero or less clears it
}

void Actor::K2_DestroyActor() { Destroy(); }

// Returns true on a repeated call without asking the world again. With a world, the world decides
// when the object goes; without one it is destroyed right here.
bool Actor::Destroy() {
    if (pendingKill_) return true;
    if (World* world = GetWorld()) world->DestroyActor(this);
    else DestroyObject(this);
    return true;
}

// Later calls return the existing component, so the bindings are applied only once per actor.
InputComponent* Actor::CreateInputComponent() {
    if (InputComponentRef) return InputComponentRef.Get();
    auto* input = NewObject<InputComponent>(this, "InputComponent");
    // Stored before any binding runs, so a binding that asks for the input component gets this one
    // and does not build a second.
    InputComponentRef = input;
    AddOwnedComponent(input);
    // Bindings recorded for the class go in first, then the native ones from SetupInputBindings.
    for (const DynamicBlueprintBinding* binding : CollectBindingObjects(GetClass())) binding->BindInput(*this, *input);
    SetupInputBindings(*input);
    return input;
}

void Actor::EnableInput(ObjectRef<PlayerController> PlayerController) {
    // The parameter has the same name as the class and hides it, hence the qualified type.
    veska::PlayerController* pc = PlayerController.Get();
    if (!pc) return;
    InputComponent* input = CreateInputComponent();
    // Popping before pushing keeps the component on the stack once and moves it to the top when
    // input is enabled again.
    pc->PopInputComponent(input);
    pc->PushInputComponent(input);
}

// Only takes the component off the stack. It stays on the actor with its bindings, ready for the
// next EnableInput.
void Actor::DisableInput(ObjectRef<PlayerController> PlayerController) {
    if (veska::PlayerController* pc = PlayerController.Get(); pc && InputComponentRef) pc->PopInputComponent(InputComponentRef.Get());
}

void Actor::ApplyClassBindings() {
    for (const DynamicBlueprintBinding* binding : CollectBindingObjects(GetClass())) binding->BindDynamicDelegates(*this);
}

// May run more than once on the same actor: PostLoadSubobjects happens on the first run only,
// while OnConstruction and the script event happen on each run.
void Actor::RunConstructionScript() {
    if (!constructed_) PostLoadSubobjects();
    constructed_ = true;
    OnConstruction(GetActorTransform());
    CallEvent(this, "UserConstructionScript");
}

// Runs BeginPlay at most once until DispatchEndPlay clears the flag, and not at all on an actor
// already marked for destruction.
void Actor::DispatchBeginPlay() {
    if (begunPlay_ || pendingKill_) return;
    // Set before BeginPlay, because SetLifeSpan and CreateComponentOfClass check it: a life span
    // or component added from inside the event must take effect immediately.
    begunPlay_ = true;
    if (World* world = GetWorld()) creationTime_ = world->GetTimeSeconds();
    BeginPlay();
}

void Actor::BeginPlay() {
    // Components first, so that the event sees them active.
    std::vector<ObjectRef<ActorComponent>> components = OwnedComponents;
    // Walks a copy, since a component's BeginPlay may add or remove components and invalidate
    // iterators into the real list. The HasBegunPlay test skips those already started by
    // CreateComponentOfClass.
    for (const auto& c : components)
        if (c && !c->HasBegunPlay()) c->BeginPlay();
    // Started before the event, so a script that calls SetLifeSpan in ReceiveBeginPlay has the
    // last word.
    if (InitialLifeSpan > 0.f) SetLifeSpan(InitialLifeSpan);
    CallEvent(this, "ReceiveBeginPlay");
}

// Ticks the actor first and its components after it. The actor's own tick switch does not stop its
// components, which have their own.
void Actor::DispatchTick(float DeltaSeconds) {
    if (!begunPlay_ || pendingKill_) return;
    if (IsActorTickEnabled()) Tick(DeltaSeconds);
    // A tick may change the component list, so the loop runs over a copy taken after the actor's
    // Tick; components added there are included, those added by a component's tick wait for the
    // next frame.
    const ScratchCopy<ObjectRef<ActorComponent>> components(OwnedComponents);
    for (const auto& c : components) {
        // The actor's Tick or an earlier component may have destroyed the actor, in which case the
        // remaining components are left alone.
        if (pendingKill_) break;
        // Timeline components are left out of this loop even when their tick is enabled.
        if (c && c->IsComponentTickEnabled() && c->HasBegunPlay() && !c->IsA(TimelineComponent::StaticClass())) c->TickComponent(DeltaSeconds);
    }
}

void Actor::Tick(float DeltaSeconds) {
    // Static, so the names are built from text once and not on each call.
    static const Name receiveTick("ReceiveTick"), deltaSeconds("DeltaSeconds");  // every actor, every frame
    CallEvent(this, receiveTick, deltaSeconds, DeltaSeconds);
}

// Does nothing for an actor that never began play, so end play always pairs with a begin. The flag
// falls only after EndPlay, so HasActorBegunPlay is still true inside the event.
void Actor::DispatchEndPlay(EEndPlayReason reason) {
    if (!begunPlay_) return;
    EndPlay(reason);
    begunPlay_ = false;
}

void Actor::EndPlay(EEndPlayReason reason) {
    // The reverse of BeginPlay: the event comes first, while the components are still active, and
    // then they are shut down.
    CallEvent(this, "ReceiveEndPlay", "EndPlayReason", reason);
    std::vector<ObjectRef<ActorComponent>> components = OwnedComponents;
    for (const auto& c : components)
        if (c && c->HasBegunPlay()) c->EndPlay(reason);
}

// Tells the actor's class through the event first, then the listeners bound to the component that
// was hit.
void Actor::DispatchHit(PrimitiveComponent* myComp, Actor* other, PrimitiveComponent* otherComp, bool bSelfMoved, const Vector& hitLocation,
                        const Vector& hitNormal, const Vector& normalImpulse, const HitResult& hit) {
    CallEventIfImplemented(this, "ReceiveHit", Arg("MyComp", ObjectRef<PrimitiveComponent>(myComp)), Arg("Other", ObjectRef<Actor>(other)),
                           Arg("OtherComp", ObjectRef<PrimitiveComponent>(otherComp)), Arg("bSelfMoved", bSelfMoved),
                           Arg("HitLocation", hitLocation), Arg("HitNormal", hitNormal), Arg("NormalImpulse", normalImpulse), Arg("Hit", hit));
    // The event accepts a null component, but the delegate lives on the component, so there is
    // nothing to broadcast without one.
    if (myComp)
        myComp->OnComponentHit.Broadcast({ObjectRef<PrimitiveComponent>(myComp), ObjectRef<Actor>(other), ObjectRef<PrimitiveComponent>(otherComp), normalImpulse, hit});
}

void Actor::DispatchActorOverlap(Actor* other, bool begin) {
    CallEvent(this, begin ? "ReceiveActorBeginOverlap" : "ReceiveActorEndOverlap", "OtherActor", ObjectRef<Actor>(other));
}

VESKA_IMPLEMENT_CLASS(Actor, "/Script/Engine", "Actor", "Engine", ClassFlags::HasInstancedReference)
void Actor::RegisterReflection(ClassBuilder<Actor>& b) {
    // The text names are what other code looks up, and they can differ from the member:
    // InputComponentRef is registered as "InputComponent".
    b.Property("RootComponent", &Actor::RootComponent, PropertyFlags::BlueprintVisible | PropertyFlags::BlueprintReadOnly | PropertyFlags::ExportObject | PropertyFlags::InstancedReference)
        .Property("bCanEverTick", &Actor::bCanEverTick, PropertyFlags::EditDefaultsOnly)
        .Property("bTickEnabled", &Actor::bTickEnabled, PropertyFlags::EditAnywhere)
        .Property("bHidden", &Actor::bHidden, PropertyFlags::EditAnywhere)
        .Property("bActorEnableCollision", &Actor::bActorEnableCollision, PropertyFlags::EditAnywhere)
        .Property("InitialLifeSpan", &Actor::InitialLifeSpan, PropertyFlags::EditAnywhere)
        .Property("Tags", &Actor::Tags, PropertyFlags::EditAnywhere)
        .Property("InputComponent", &Actor::InputComponentRef, PropertyFlags::Transient | PropertyFlags::InstancedReference);
    const uint32_t call = FunctionFlags::Callable;
    const uint32_t pure = call | FunctionFlags::BlueprintPure;
    // Parameter names are matched to the C++ parameters by position, so each list must follow the
    // order of the function's signature.
    b.Function<&Actor::ActorHasTag>("ActorHasTag", {"Tag"}, pure)
        .Function<&Actor::DisableInput>("DisableInput", {"PlayerController"}, call)
        .Function<&Actor::EnableInput>("EnableInput", {"PlayerController"}, call)
        .Function<&Actor::GetActorEnableCollision>("GetActorEnableCollision", {}, pure)
        .Function<&Actor::GetActorForwardVector>("GetActorForwardVector", {}, pure)
        .Function<&Actor::GetActorRightVector>("GetActorRightVector", {}, pure)
        .Function<&Actor::GetActorScale3D>("GetActorScale3D", {}, pure)
        .Function<&Actor::GetActorUpVector>("GetActorUpVector", {}, pure)
        .Function<&Actor::GetComponentByClass>("GetComponentByClass", {"ComponentClass"}, call)
        .Function<&Actor::GetComponentsByClass>("GetComponentsByClass", {"ComponentClass"}, call)
        .Function<&Actor::GetGameTimeSinceCreation>("GetGameTimeSinceCreation", {}, pure)
        .Function<&Actor::GetVelocity>("GetVelocity", {}, pure)
        .Function<&Actor::IsActorTickEnabled>("IsActorTickEnabled", {}, pure)
        .Function<&Actor::K2_DestroyActor>("K2_DestroyActor", {}, call)
        .Function<&Actor::K2_GetActorLocation>("K2_GetActorLocation", {}, pure)
        .Function<&Actor::K2_GetActorRotation>("K2_GetActorRotation", {}, pure)
        .Function<&Actor::K2_GetRootComponent>("K2_GetRootComponent", {}, pure)
        .Function<&Actor::K2_SetActorLocation>("K2_SetActorLocation", {"NewLocation", "bSweep", "SweepHitResult", "bTeleport"}, call)
        .Function<&Actor::K2_SetActorRotation>("K2_SetActorRotation", {"NewRotation", "bTeleportPhysics"}, call)
        .Function<&Actor::SetActorEnableCollision>("SetActorEnableCollision", {"bNewActorEnableCollision"}, call)
        .Function<&Actor::SetActorHiddenInGame>("SetActorHiddenInGame", {"bNewHidden"}, call)
        .Function<&Actor::SetActorScale3D>("SetActorScale3D", {"NewScale3D"}, call)
        .Function<&Actor::SetActorTickEnabled>("SetActorTickEnabled", {"bEnabled"}, call)
        .Function<&Actor::SetLifeSpan>("SetLifeSpan", {"InLifespan"}, call);
}

// ---- Pawn ----

Pawn::Pawn() = default;

veska::Controller* Pawn::GetController() const { return Controller.Get(); }
ObjectRef<PawnMovementComponent> Pawn::K2_GetMovementComponent() const { return GetMovementComponent(); }

// Without a controller this is the default rotation, not the pawn's own.
Rotator Pawn::GetControlRotation() const { return Controller ? Controller->GetControlRotation() : Rotator(); }

PawnMovementComponent* Pawn::GetMovementComponent() const { return FindComponentByClass<PawnMovementComponent>(); }

// True only for a player controller; a pawn held by another kind of controller, or by none, gives
// false.
bool Pawn::IsPlayerControlled() const { return Cast<PlayerController>(Controller.Get()) != nullptr; }

// Hands the scaled direction to the movement component: (1, 0, 0) with a scale of 0.5 adds (0.5,
// 0, 0), and a negative scale reverses it. Without a movement component the input is lost.
void Pawn::AddMovementInput(Vector WorldDirection, float ScaleValue, bool bForce) {
    if (PawnMovementComponent* movement = GetMovementComponent()) movement->AddInputVector(WorldDirection * ScaleValue, bForce);
}

Vector Pawn::GetPendingMovementInputVector() const {
    PawnMovementComponent* movement = GetMovementComponent();
    return movement ? movement->GetPendingInputVector() : Vector();
}

// Look input turns the controller, not the pawn; the pawn follows through FaceRotation. Input is
// dropped when the controller is not a player's or the value is zero. Pitch and roll work the same
// way.
void Pawn::AddControllerYawInput(float Val) {
    if (auto* pc = Cast<PlayerController>(Controller.Get()); pc && Val != 0.f) pc->AddYawInput(Val);
}

void Pawn::AddControllerPitchInput(float Val) {
    if (auto* pc = Cast<PlayerController>(Controller.Get()); pc && Val != 0.f) pc->AddPitchInput(Val);
}

void Pawn::AddControllerRollInput(float Val) {
    if (auto* pc = Cast<PlayerController>(Controller.Get()); pc && Val != 0.f) pc->AddRollInput(Val);
}

// Prefers the pawn movement component from the virtual getter, and falls back to the actor's
// search, which also accepts other movement components.
Vector Pawn::GetVelocity() const {
    PawnMovementComponent* movement = GetMovementComponent();
    return movement ? movement->Velocity : Actor::GetVelocity();
}

// Sets only the pawn's side of the link; the pawn does not notify the controller.
void Pawn::PossessedBy(veska::Controller* newController) { Controller = newController; }

void Pawn::UnPossessed() { Controller = nullptr; }

// Starts from the current rotation so that axes with their flag off keep their value. With the
// default flags, a pawn at pitch 0, yaw 10 and a control rotation of pitch -20, yaw 90 ends at
// pitch 0, yaw 90.
void Pawn::FaceRotation(const Rotator& controlRotation) {
    if (!RootComponent) return;
    Rotator current = K2_GetActorRotation();
    if (bUseControllerRotationPitch) current.Pitch = controlRotation.Pitch;
    if (bUseControllerRotationYaw) current.Yaw = controlRotation.Yaw;
    if (bUseControllerRotationRoll) current.Roll = controlRotation.Roll;
    SetActorRotation(current);
}

VESKA_IMPLEMENT_CLASS(Pawn, "/Script/Engine", "Pawn", "Game", 0)
void Pawn::RegisterReflection(ClassBuilder<Pawn>& b) {
    b.Property("AutoPossessPlayer", &Pawn::AutoPossessPlayer, PropertyFlags::EditAnywhere)
        .Property("bUseControllerRotationPitch", &Pawn::bUseControllerRotationPitch, PropertyFlags::EditAnywhere)
        .Property("bUseControllerRotationYaw", &Pawn::bUseControllerRotationYaw, PropertyFlags::EditAnywhere)
        .Property("bUseControllerRotationRoll", &Pawn::bUseControllerRotationRoll, PropertyFlags::EditAnywhere)
        .Property("BaseEyeHeight", &Pawn::BaseEyeHeight, PropertyFlags::EditAnywhere)
        .Property("Controller", &Pawn::Controller, PropertyFlags::Transient);
    const uint32_t call = FunctionFlags::Callable;
    const uint32_t pure = call | FunctionFlags::BlueprintPure;
    // Some wrappers are registered without their prefix: K2_GetController is called by name as
    // "GetController".
    b.Function<&Pawn::AddControllerPitchInput>("AddControllerPitchInput", {"Val"}, call)
        .Function<&Pawn::AddControllerRollInput>("AddControllerRollInput", {"Val"}, call)
        .Function<&Pawn::AddControllerYawInput>("AddControllerYawInput", {"Val"}, call)
        .Function<&Pawn::AddMovementInput>("AddMovementInput", {"WorldDirection", "ScaleValue", "bForce"}, call)
        .Function<&Pawn::GetControlRotation>("GetControlRotation", {}, pure)
        .Function<&Pawn::K2_GetController>("GetController", {}, pure)
        .Function<&Pawn::K2_GetMovementComponent>("GetMovementComponent", {}, pure)
        .Function<&Pawn::GetPendingMovementInputVector>("GetPendingMovementInputVector", {}, pure)
        .Function<&Pawn::IsPlayerControlled>("IsPlayerControlled", {}, pure);
}

// ---- Character ----

Character::Character() {
    // The capsule is made first because both the movement component and the mesh refer to it
    // below. The type is qualified because the member of the same name hides it.
    auto* capsule = CreateDefaultSubobject<veska::CapsuleComponent>("CollisionCylinder");
    capsule->SetCapsuleSize(34.f, 88.f, false);
    capsule->SetCollisionProfileName("Pawn");
    capsule->bGenerateOverlapEvents = true;
    CapsuleComponent = capsule;
    // Being the first scene component, the capsule is already the root by now; the call states it
    // outright, so the root does not depend on the order of creation.
    SetRootComponent(capsule);
    auto* movement = CreateDefaultSubobject<CharacterMovementComponent>("CharMoveComp");
    // The movement component works on the capsule, and the attached mesh follows it as a child of
    // the root.
    movement->UpdatedComponent = capsule;
    CharacterMovement = movement;
    auto* mesh = CreateDefaultSubobject<SkeletalMeshComponent>("CharacterMesh0");
    mesh->SetupAttachment(capsule);
    mesh->SetCollisionProfileName("CharacterMesh");
    Mesh = mesh;
}

veska::CapsuleComponent* Character::GetCapsuleComponent() const { return CapsuleComponent.Get(); }
CharacterMovementComponent* Character::GetCharacterMovement() const { return CharacterMovement.Get(); }
SkeletalMeshComponent* Character::GetMesh() const { return Mesh.Get(); }

// Returns the stored member in place of Pawn's search, so the movement input and velocity
// functions inherited from Pawn use this component even if others are added.
PawnMovementComponent* Character::GetMovementComponent() const { return CharacterMovement.Get(); }

VESKA_IMPLEMENT_CLASS(Character, "/Script/Engine", "Character", "Game", 0)
void Character::RegisterReflection(ClassBuilder<Character>& b) {
    // Registered under the member names, not under the names given to the subobjects in the
    // constructor, such as "CollisionCylinder".
    b.Property("CapsuleComponent", &Character::CapsuleComponent, PropertyFlags::Component)
        .Property("CharacterMovement", &Character::CharacterMovement, PropertyFlags::Component)
        .Property("Mesh", &Character::Mesh, PropertyFlags::Component);
    b.Function<&Character::Jump>("Jump", {}, FunctionFlags::Callable).Function<&Character::StopJumping>("StopJumping", {}, FunctionFlags::Callable);
}

}  // namespace veska
