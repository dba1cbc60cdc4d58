#pragma once
// A scene component with collision and materials. Collision follows the engine's model: an object
// type (channel), a response per channel and an enabled state, set together by a profile name.
// Two components overlap when both generate overlap events, both are query-enabled and the weaker
// of their responses to each other is Overlap (two blocking shapes collide instead).
#include <array>
#include <vector>

#include "engine/object/Delegate.h"
#include "engine/world/Collision.h"
#include "engine/world/SceneComponent.h"

namespace veska {

class MaterialInterface;
class MaterialInstanceDynamic;

enum class ECanBeCharacterBase : uint8_t { ECB_No = 0, ECB_Yes = 1, ECB_Owner = 2 };
Enum* StaticEnumOf(ECanBeCharacterBase);

enum class EWalkableSlopeBehavior : uint8_t { WalkableSlope_Default = 0, WalkableSlope_Increase = 1, WalkableSlope_Decrease = 2, WalkableSlope_Unwalkable = 3 };

// One impulse as a component received it, for tests and the event log.
struct ReceivedImpulse {
    Vector impulse;
    Vector location;  // world location; the centre of the body for AddImpulse
    bool velocityChange = false;
    bool applied = false;  // only a simulating body changes its velocity
};

class PrimitiveComponent : public SceneComponent {
    VESKA_CLASS(PrimitiveComponent, SceneComponent)

public:
    PrimitiveComponent();

    // ---- Collision ----
    Name CollisionProfileName;
    ECollisionEnabled CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
    ECollisionChannel ObjectType = ECollisionChannel::WorldStatic;
    std::vector<ECollisionResponse> Responses;  // one per channel
    bool bGenerateOverlapEvents = true;
    bool bSimulatePhysics = false;
    bool CastShadow = true;
    bool bReceivesDecals = true;
    bool bOnlyOwnerSee = false;
    bool bOwnerNoSee = false;
    ECanBeCharacterBase CanCharacterStepUpOn = ECanBeCharacterBase::ECB_Yes;

    // OverlappedComponent, OtherActor, OtherComp, OtherBodyIndex, bFromSweep, SweepResult.
    MulticastDelegate OnComponentBeginOverlap;
    // OverlappedComponent, OtherActor, OtherComp, OtherBodyIndex.
    MulticastDelegate OnComponentEndOverlap;
    // HitComponent, OtherActor, OtherComp, NormalImpulse, Hit.
    MulticastDelegate OnComponentHit;

    // Applies a named profile ("OverlapAllDynamic", "NoCollision", "Pawn", ...). "Custom" keeps the
    // current settings. An unknown name is reported and changes nothing.
    void SetCollisionProfileName(Name InCollisionProfileName);
    Name GetCollisionProfileName() const { return CollisionProfileName; }
    void SetCollisionEnabled(ECollisionEnabled NewType);
    void SetCollisionObjectType(ECollisionChannel Channel);
    void SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse);
    void SetCollisionResponseToAllChannels(ECollisionResponse NewResponse);
    ECollisionResponse GetCollisionResponseToChannel(ECollisionChannel Channel) const;
    ECollisionEnabled GetCollisionEnabled() const { return CollisionEnabled; }
    bool IsQueryEnabled() const;
    void SetGenerateOverlapEvents(bool bInGenerateOverlapEvents) { bGenerateOverlapEvents = bInGenerateOverlapEvents; }

    // The world-space shape used for overlaps and traces; none by default.
    virtual CollisionShape GetCollisionShape() const { return {}; }

    // Overlaps currently in effect, kept by the world.
    std::vector<ObjectRef<PrimitiveComponent>> OverlappingComponents;
    bool IsOverlappingComponent(ObjectRef<PrimitiveComponent> OtherComp) const;
    bool IsOverlappingActor(ObjectRef<Actor> Other) const;
    void GetOverlappingActors(std::vector<ObjectRef<Actor>>& OverlappingActors, ClassRef<Actor> ClassFilter) const;

    // ---- Body settings kept for content; nothing here walks or welds ----
    bool bOverrideWalkableSlopeOnInstance = false;
    EWalkableSlopeBehavior WalkableSlopeBehavior = EWalkableSlopeBehavior::WalkableSlope_Default;
    float WalkableSlopeHorizonAngle = 0.f;
    bool bAutoWeld = true;

    // ---- Physics ----
    // There is no rigid-body solver: an impulse on a simulating body changes its linear velocity by
    // impulse / mass (or by the impulse itself as a velocity change), and nothing moves the body
    // by that velocity. Every impulse is kept in ReceivedImpulses and put in the event log
    // ("impulse: Owner.Component ..."), applied or not.
    bool IsSimulatingPhysics(Name /*BoneName*/) const { return bSimulatePhysics; }
    void SetSimulatePhysics(bool bSimulate) { bSimulatePhysics = bSimulate; }
    void AddImpulseAtLocation(Vector Impulse, Vector Location, Name BoneName);
    void AddImpulse(Vector Impulse, Name BoneName, bool bVelChange);
    Vector GetPhysicsLinearVelocity(Name /*BoneName*/) const { return PhysicsLinearVelocity; }
    float MassInKg = 100.f;
    Vector PhysicsLinearVelocity;
    std::vector<ReceivedImpulse> ReceivedImpulses;

    // ---- Materials ----
    virtual int32_t GetNumMaterials() const { return 0; }
    virtual MaterialInterface* GetMaterial(int32_t ElementIndex) const;
    virtual void SetMaterial(int32_t ElementIndex, ObjectRef<MaterialInterface> Material);
    // A new dynamic instance of the source (or of the element's current material), put on the element.
    MaterialInstanceDynamic* CreateDynamicMaterialInstance(int32_t ElementIndex, ObjectRef<MaterialInterface> SourceMaterial, Name OptionalName);
    ObjectRef<MaterialInstanceDynamic> CreateDynamicMaterialInstanceRef(int32_t ElementIndex, ObjectRef<MaterialInterface> SourceMaterial, Name OptionalName);
    ObjectRef<MaterialInterface> K2_GetMaterial(int32_t ElementIndex);

private:
    void ReceiveImpulse(const Vector& impulse, const Vector& location, bool velocityChange);
};

// The collision channels by the names the project gives them ("WorldStatic" … "Destructible", and
// "Projectile" for the first game channel). False for a name that is none of them.
bool FindCollisionChannel(Name name, ECollisionChannel& channel);
Name CollisionChannelName(ECollisionChannel channel);

// The named profiles the engine knows.
struct CollisionProfile {
    ECollisionEnabled enabled;
    ECollisionChannel objectType;
    std::array<ECollisionResponse, static_cast<size_t>(ECollisionChannel::Count)> responses;
};
const CollisionProfile* FindCollisionProfile(Name name);

}  // namespace veska
