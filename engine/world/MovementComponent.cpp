/*
 * Moves actors by driving one scene component, UpdatedComponent, from a velocity. The base class
 * picks that component when play begins, and the pawn variant adds a buffer that collects input
 * until it is consumed. The projectile variant turns its settings into a starting velocity in
 * BeginPlay, then in each tick applies gravity, sweeps along the path and either moves freely or
 * responds to a hit. Velocity is the state shared between ticks.
 */
#include "engine/world/MovementComponent.h"

#include <algorithm>

#include "engine/world/Actor.h"
#include "engine/world/PrimitiveComponent.h"
#include "engine/world/World.h"

namespace veska {

ScriptStruct* NavAgentProperties::StaticStruct() {
    static ScriptStruct* s = FindOrCreateStruct("/Script/Engine", "NavAgentProperties", MakeStructOps<NavAgentProperties>(true, false), [](ScriptStruct& st) {
        const uint64_t f = PropertyFlags::EditAnywhere;
        StructBuilder<NavAgentProperties>(st)
            .Property("AgentRadius", &NavAgentProperties::AgentRadius, f)
            .Property("AgentHeight", &NavAgentProperties::AgentHeight, f)
            .Property("AgentStepHeight", &NavAgentProperties::AgentStepHeight, f)
            .Property("NavWalkingSearchHeightScale", &NavAgentProperties::NavWalkingSearchHeightScale, f);
    });
    return s;
}

MovementComponent::MovementComponent() {
    bCanEverTick = true;
    bAutoActivate = true;
}

void MovementComponent::BeginPlay() {
    // A component that was set beforehand is kept; otherwise the owner's root is moved.
    if (!UpdatedComponent)
        if (Actor* owner = GetOwner()) UpdatedComponent = owner->GetRootComponent();
    ActorComponent::BeginPlay();
}

VESKA_IMPLEMENT_CLASS(MovementComponent, "/Script/Engine", "MovementComponent", "Engine", ClassFlags::Abstract | ClassFlags::HasInstancedReference)
void MovementComponent::RegisterReflection(ClassBuilder<MovementComponent>& b) {
    b.Property("UpdatedComponent", &MovementComponent::UpdatedComponent, PropertyFlags::BlueprintVisible | PropertyFlags::Transient)
        .Property("Velocity", &MovementComponent::Velocity, PropertyFlags::EditAnywhere);
    b.Function<&MovementComponent::IsFalling>("IsFalling", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure)
        .Function<&MovementComponent::GetMaxSpeed>("GetMaxSpeed", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure)
        .Function<&MovementComponent::StopMovementImmediately>("StopMovementImmediately", {}, FunctionFlags::Callable);
}

// Null when the owner is not a pawn.
Pawn* PawnMovementComponent::GetPawnOwner() const { return Cast<Pawn>(GetOwner()); }

// Inputs add up until they are consumed, so several calls in one frame combine. The sum is not
// limited in length here.
void PawnMovementComponent::AddInputVector(Vector WorldVector, bool) { pendingInput_ += WorldVector; }

// Hands over the sum and clears it in one step, so that no input is applied twice. A second call
// without new input returns zero.
Vector PawnMovementComponent::ConsumeInputVector() {
    const Vector input = pendingInput_;
    pendingInput_ = Vector();
    return input;
}

VESKA_IMPLEMENT_CLASS(PawnMovementComponent, "/Script/Engine", "PawnMovementComponent", "Engine", ClassFlags::Abstract | ClassFlags::HasInstancedReference)
void PawnMovementComponent::RegisterReflection(ClassBuilder<PawnMovementComponent>& b) {
    b.Function<&PawnMovementComponent::AddInputVector>("AddInputVector", {"WorldVector", "bForce"}, FunctionFlags::Callable)
        .Function<&PawnMovementComponent::GetPendingInputVector>("GetPendingInputVector", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure)
        .Function<&PawnMovementComponent::ConsumeInputVector>("ConsumeInputVector", {}, FunctionFlags::Callable);
}

// The base call comes first because it fills in UpdatedComponent, which the local-space rotation
// below needs.
void ProjectileMovementComponent::BeginPlay() {
    MovementComponent::BeginPlay();
    // With a positive InitialSpeed, Velocity supplies only the direction: (0, 2, 0) with speed
    // 3000 becomes (0, 3000, 0). An exactly zero Velocity has no direction, so +X is used. With
    // InitialSpeed at 0, Velocity is kept as it was set.
    if (InitialSpeed > 0.f) Velocity = Velocity.IsNearlyZero(0.f) ? Vector(InitialSpeed, 0.f, 0.f) : Velocity.GetSafeNormal() * InitialSpeed;
    // Turns a velocity given relative to the component into world space, which TickComponent works
    // in.
    if (bInitialVelocityInLocalSpace && UpdatedComponent) Velocity = UpdatedComponent->K2_GetComponentRotation().RotateVector(Velocity);
    // A MaxSpeed of 0 means no limit.
    if (MaxSpeed > 0.f && Velocity.Size() > MaxSpeed) Velocity = Velocity.GetSafeNormal() * MaxSpeed;
}

void ProjectileMovementComponent::TickComponent(float DeltaTime) {
    SceneComponent* moved = UpdatedComponent.Get();
    World* world = GetWorld();
    if (!moved || !world || DeltaTime <= 0.f) return;
    // The move uses the mean of the old and new velocity, so a fall under gravity is exact.
    const Vector oldVelocity = Velocity;
    // For example, with a gravity of -1000 and a step of 0.1, a projectile at rest reaches -100
    // and moves by the mean, -50 * 0.1 = -5.
    Velocity.Z += kDefaultGravityZ * ProjectileGravityScale * DeltaTime;
    if (MaxSpeed > 0.f && Velocity.Size() > MaxSpeed) Velocity = Velocity.GetSafeNormal() * MaxSpeed;
    const Vector start = moved->K2_GetComponentLocation();
    const Vector end = start + (oldVelocity + Velocity) * (0.5f * DeltaTime);
    HitResult hit;
    auto* primitive = Cast<PrimitiveComponent>(moved);
    // A component that is not a primitive has no channel of its own, so it sweeps as WorldDynamic.
    const ECollisionChannel channel = primitive ? primitive->ObjectType : ECollisionChannel::WorldDynamic;
    TraceParams params;
    // Keeps the projectile from hitting its own actor.
    params.ignoredActors.push_back(GetOwner());
    params.responseSource = primitive;
    // A sphere flies as a sphere: it stops where its surface touches, not its centre.
    const CollisionShape shape = primitive ? primitive->GetCollisionShape() : CollisionShape();
    // Any shape other than a sphere is swept with radius 0, as a line from the component's
    // location.
    const float radius = shape.kind == CollisionShape::Kind::Sphere ? shape.radius : 0.f;
    if (world->SweepSphereSingleByChannel(start, end, radius, channel, params, hit)) {
        // Rests slightly off the surface, so the next sweep does not begin in contact with it. The
        // travel left in this step is dropped.
        moved->SetWorldLocation(hit.Location + hit.Normal * 0.1f);
        // Hit handlers run before the bounce, so they still see the incoming Velocity, and a
        // change they make to it feeds into the response below.
        if (Actor* owner = GetOwner()) owner->DispatchHit(primitive, hit.Actor.Get(), hit.Component.Get(), true, hit.ImpactPoint, hit.ImpactNormal, Vector(), hit);
        if (bShouldBounce) {
            // Negative when moving into the surface, so normalPart points into it and subtracting
            // it sends the projectile back out.
            const float vn = Vector::DotProduct(Velocity, hit.Normal);
            const Vector normalPart = hit.Normal * vn;
            const Vector tangentPart = Velocity - normalPart;
            // Friction slows the motion along the surface and Bounciness scales the rebound.
            // Velocity (300, 0, -400) on a floor with normal (0, 0, 1), Friction 0.2 and
            // Bounciness 0.6 becomes (240, 0, 240).
            Velocity = tangentPart * (1.f - Friction) - normalPart * Bounciness;
            // Ends the series of ever smaller bounces by zeroing a rebound slower than the
            // threshold.
            if (Velocity.Size() < BounceVelocityStopSimulatingThreshold) Velocity = Vector();
        } else {
            Velocity = Vector();
        }
    } else {
        moved->SetWorldLocation(end);
    }
    // A stopped projectile has no direction to face, so it keeps its last rotation. After a bounce
    // it already faces the new way.
    if (bRotationFollowsVelocity && !Velocity.IsNearlyZero()) moved->SetWorldRotation(Velocity.Rotation());
}

VESKA_IMPLEMENT_CLASS(ProjectileMovementComponent, "/Script/Engine", "ProjectileMovementComponent", "Engine", ClassFlags::HasInstancedReference)
void ProjectileMovementComponent::RegisterReflection(ClassBuilder<ProjectileMovementComponent>& b) {
    const uint64_t edit = PropertyFlags::EditAnywhere;
    b.Property("InitialSpeed", &ProjectileMovementComponent::InitialSpeed, edit)
        .Property("MaxSpeed", &ProjectileMovementComponent::MaxSpeed, edit)
        .Property("bRotationFollowsVelocity", &ProjectileMovementComponent::bRotationFollowsVelocity, edit)
        .Property("bShouldBounce", &ProjectileMovementComponent::bShouldBounce, edit)
        .Property("bInitialVelocityInLocalSpace", &ProjectileMovementComponent::bInitialVelocityInLocalSpace, edit)
        .Property("ProjectileGravityScale", &ProjectileMovementComponent::ProjectileGravityScale, edit)
        .Property("Bounciness", &ProjectileMovementComponent::Bounciness, edit)
        .Property("Friction", &ProjectileMovementComponent::Friction, edit)
        .Property("BounceVelocityStopSimulatingThreshold", &ProjectileMovementComponent::BounceVelocityStopSimulatingThreshold, edit);
}

}  // namespace veska
