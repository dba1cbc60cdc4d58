#pragma once
// The first-person projectile: a small ball that flies off at 3000 units/s along its forward axis,
// bounces off what blocks it, ignores pawns and lives 3 s. When it hits a component that simulates
// physics, it pushes that component with an impulse of its own velocity times 100 at its own
// location and destroys itself. Only content places or spawns it.
#include "engine/world/Actor.h"
#include "engine/world/MeshComponent.h"
#include "engine/world/MovementComponent.h"
#include "engine/world/ShapeComponent.h"

namespace veska::game {

class FirstPersonProjectile : public Actor {
    VESKA_GAME_CLASS(FirstPersonProjectile, Actor)
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void GetUsedAssetList(std::vector<DependencyRecord>& out);

public:
    FirstPersonProjectile();

    ObjectRef<SphereComponent> CollisionComponent;
    ObjectRef<StaticMeshComponent> Sphere;
    ObjectRef<ProjectileMovementComponent> Projectile;

    void ReceiveHit(ObjectRef<PrimitiveComponent> MyComp, ObjectRef<Actor> Other, ObjectRef<PrimitiveComponent> OtherComp, bool bSelfMoved,
                    Vector HitLocation, Vector HitNormal, Vector NormalImpulse, const HitResult& Hit);
    void UserConstructionScript() {}

private:
    // The latest hit's parameters.
    ObjectRef<PrimitiveComponent> hitMyComp_;
    ObjectRef<Actor> hitOther_;
    ObjectRef<PrimitiveComponent> hitOtherComp_;
    bool hitSelfMoved_ = false;
    Vector hitLocation_;
    Vector hitNormal_;
    Vector hitNormalImpulse_;
    HitResult hit_;
};

}  // namespace veska::game
