/*
 * Builds a bouncing ball that flies at constant launch speed, pushes the first physics-simulating
 * body it strikes and then vanishes. The constructor makes a collision sphere the root, hangs a
 * purely visual mesh on it and adds the movement component that drives the flight. ReceiveHit
 * decides what each impact means: on a body that does not simulate physics it leaves the ball
 * alone, otherwise it applies an impulse and destroys the actor. A ball that never meets such a
 * body ends with its life span.
 */
#include "game/player/FirstPersonProjectile.h"

#include "engine/world/Assets.h"
#include "game/module/GameTypes.h"

namespace veska::game {

FirstPersonProjectile::FirstPersonProjectile() {
    SphereComponent* collision = CreateDefaultSubobject<SphereComponent>("CollisionComponent");
    CollisionComponent = collision;
    // The collision sphere has to be the root, since the movement component moves the root and the
    // mesh follows it.
    SetRootComponent(collision);
    collision->SphereRadius = 20.f;
    // A custom profile over a body's defaults (query and physics, blocking everything), except that
    // pawns never block the ball.
    collision->SetCollisionProfileName("Custom");
    collision->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
    // Blocks all channels first and exempts pawns afterwards; in the reverse order this call would
    // overwrite the exemption.
    collision->SetCollisionResponseToAllChannels(ECollisionResponse::Block);
    collision->SetCollisionObjectType(ECollisionChannel::GameTraceChannel1);
    collision->SetCollisionResponseToChannel(ECollisionChannel::Pawn, ECollisionResponse::Ignore);
    collision->bOverrideWalkableSlopeOnInstance = true;
    // Marks the ball's surface as unwalkable, so a character cannot use it as ground.
    collision->WalkableSlopeBehavior = EWalkableSlopeBehavior::WalkableSlope_Unwalkable;
    collision->WalkableSlopeHorizonAngle = 0.f;

    StaticMeshComponent* sphere = CreateDefaultSubobject<StaticMeshComponent>("Sphere");
    Sphere = sphere;
    sphere->SetupAttachment(collision);
    sphere->SetStaticMesh(GetUsedAsset<veska::StaticMesh>(FirstPersonProjectile::StaticClass(), 0));
    sphere->RelativeLocation = {0.f, 0.f, 0.893873f};
    sphere->RelativeScale3D = {0.1f, 0.1f, 0.1f};
    // The mesh is for show only: hits come from the 20 unit sphere, whatever size the mesh is
    // drawn at.
    sphere->SetCollisionProfileName("NoCollision");
    sphere->bAutoWeld = false;

    ProjectileMovementComponent* projectile = CreateDefaultSubobject<ProjectileMovementComponent>("Projectile");
    Projectile = projectile;
    projectile->InitialSpeed = 3000.f;
    // The start speed, the limit and the length of the velocity agree at 3000, so the ball leaves
    // at its top speed along X.
    projectile->MaxSpeed = 3000.f;
    projectile->bShouldBounce = true;
    projectile->Velocity = {3000.f, 0.f, 0.f};

    // In seconds. At 3000 units per second a ball covers at most about 9000 units before it is
    // removed.
    InitialLifeSpan = 3.f;
}

void FirstPersonProjectile::ReceiveHit(ObjectRef<PrimitiveComponent> MyComp, ObjectRef<Actor> Other, ObjectRef<PrimitiveComponent> OtherComp,
                                       bool bSelfMoved, Vector HitLocation, Vector HitNormal, Vector NormalImpulse, const HitResult& Hit) {
    // The event's arguments are kept in fields that are registered as temporaries; the code below
    // reads the struck component from there.
    hitMyComp_ = MyComp;
    hitOther_ = Other;
    hitOtherComp_ = OtherComp;
    hitSelfMoved_ = bSelfMoved;
    hitLocation_ = HitLocation;
    hitNormal_ = HitNormal;
    hitNormalImpulse_ = NormalImpulse;
    hit_ = Hit;
    PrimitiveComponent* other = hitOtherComp_.Get();
    // Covers both a hit without a component and a body that physics does not move.
    if (!other || !other->IsSimulatingPhysics(Name())) return;  // the ball bounces on
    const Vector location = K2_GetActorLocation();
    // The push follows the ball's velocity at this moment: at a speed of 3000 its size is 300000,
    // and a slower ball pushes less.
    const Vector impulse = GetVelocity() * 100.f;
    // Applied at the ball's position and not at the body's centre, so an off-centre hit also makes
    // the body spin.
    if (PrimitiveComponent* target = hitOtherComp_.Get()) target->AddImpulseAtLocation(impulse, location, Name());
    // Comes last, as the location and velocity are read from this actor. It also means that one
    // ball pushes at most one body.
    K2_DestroyActor();
}

VESKA_IMPLEMENT_GAME_CLASS(FirstPersonProjectile, "/Game/Blueprints/FirstPersonBP/Blueprints/FirstPersonProjectile")

void FirstPersonProjectile::RegisterReflection(ClassBuilder<FirstPersonProjectile>& b) {
    using T = FirstPersonProjectile;
    const uint64_t component = PropertyFlags::Component;
    const uint64_t temp = PropertyFlags::Temporary;
    b.Property("Projectile", &T::Projectile, component)
        .Property("Sphere", &T::Sphere, component)
        .Property("CollisionComponent", &T::CollisionComponent, component)
        .Property("K2Node_Event_MyComp", &T::hitMyComp_, temp)
        .Property("K2Node_Event_Other", &T::hitOther_, temp)
        .Property("K2Node_Event_OtherComp", &T::hitOtherComp_, temp)
        .Property("K2Node_Event_bSelfMoved", &T::hitSelfMoved_, temp)
        .Property("K2Node_Event_HitLocation", &T::hitLocation_, temp)
        .Property("K2Node_Event_HitNormal", &T::hitNormal_, temp)
        .Property("K2Node_Event_NormalImpulse", &T::hitNormalImpulse_, temp)
        .Property("K2Node_Event_Hit", &T::hit_, temp);
    b.Function<&T::ReceiveHit>("ReceiveHit", {"MyComp", "Other", "OtherComp", "bSelfMoved", "HitLocation", "HitNormal", "NormalImpulse", "Hit"},
               FunctionFlags::EngineEvent)
        .Function<&T::UserConstructionScript>("UserConstructionScript", {}, FunctionFlags::EngineEvent | FunctionFlags::BlueprintCallable);
}

// The single entry is what the constructor fetches as position 0 for the mesh; 212 is the record's
// number, not its position.
void FirstPersonProjectile::GetUsedAssetList(std::vector<DependencyRecord>& out) { AppendUsedAssets(out, {212}); }

void FirstPersonProjectile::GetDependencyList(std::vector<DependencyRecord>& out) {
    // Adds the mesh asset ahead of the other records, so it is not listed again below.
    GetUsedAssetList(out);
    AppendDependencies(out, {{6, Dep::Uses, Dep::Creates},
                             {7, Dep::Uses, 0},
                             {87, Dep::Uses, Dep::Creates},
                             {213, Dep::Uses, Dep::Creates},
                             {10, Dep::Uses, 0},
                             {27, Dep::Type, 0},
                             {108, Dep::Uses, 0},
                             {22, Dep::Type, 0},
                             {21, Dep::Uses, 0},
                             {29, Dep::Type, 0}});
}

}  // namespace veska::game
