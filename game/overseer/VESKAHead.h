#pragma once
// The overseer's watching head. Every frame it counts its look time down and turns its mesh about
// the vertical axis towards the selected target (the mesh's Y axis points at it), then traces its
// line of sight, drawn for that frame; in the frame the look time runs out it picks a new target
// instead: the player or a random entry of Targets, with equal chance, and a new look time
// between MinLookTime and MaxLookTime. The player is known only once it has walked into the large
// trigger box, which also makes the head look at it until the current look time ends.
//
// Hidden in game by default; it ticks either way. No other class calls it: Speak,
// FindPlayerLocation, SetTargetLocation, LookingAtPlayer and CondemnPlayer are for level scripts.
#include <vector>

#include "engine/audio/SoundBase.h"
#include "engine/world/Actor.h"
#include "engine/world/AudioComponent.h"
#include "engine/world/MeshComponent.h"
#include "engine/world/PhysicalAnimationComponent.h"
#include "engine/world/ShapeComponent.h"
#include "engine/world/WorldTypes.h"

namespace veska::game {

class FirstPersonCharacter;

class VESKAHead : public Actor {
    VESKA_GAME_CLASS(VESKAHead, Actor)
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void GetUsedAssetList(std::vector<DependencyRecord>& out);
    static void InitializeClass(DynamicClass& cls);

public:
    VESKAHead();

    // ---- Components ----
    ObjectRef<SceneComponent> DefaultSceneRoot;
    ObjectRef<StaticMeshComponent> Sphere;
    ObjectRef<SkeletalMeshComponent> SK_Veska;
    ObjectRef<BoxComponent> Box;
    ObjectRef<AudioComponent> NeckCreak;
    ObjectRef<AudioComponent> VO;
    ObjectRef<PhysicalAnimationComponent> PhysicalAnimation;

    // ---- Design members ----
    ObjectRef<FirstPersonCharacter> PlayerCharacter;  // set once it has entered Box, and kept
    Vector PlayerLocation;                            // written by FindPlayerLocation only
    Vector TargetLocation;                            // where the target was when picked; nothing reads it
    bool isLookingAtPlayer = true;                    // the last pick took the player branch
    std::vector<ObjectRef<Actor>> Targets;
    bool WithinBounds = false;  // nothing reads or writes it
    float TimeTillSwitch = 50.f;
    float MinLookTime = 0.f;
    float MaxLookTime = 0.f;
    bool isTransitioningTarget = false;  // nothing reads or writes it
    ObjectRef<Actor> SelectedTarget;     // what the head turns towards

    // ---- Operations, in the class's own order (overridable) ----
    virtual void CondemnPlayer() {}
    virtual void Speak(ObjectRef<SoundBase> VO_Source);
    virtual void OnBoxBeginOverlap(ObjectRef<PrimitiveComponent> OverlappedComponent, ObjectRef<Actor> OtherActor, ObjectRef<PrimitiveComponent> OtherComp,
                                   int32_t OtherBodyIndex, bool bFromSweep, const HitResult& SweepResult);
    virtual void LookAtTarget(float Delta);
    virtual void FindPlayerLocation();
    virtual void SetTargetLocation(Vector _TargetVector) { TargetLocation = _TargetVector; }
    virtual void LookingAtPlayer(bool& CanSeePlayer) { CanSeePlayer = isLookingAtPlayer; }
    virtual void CanSeePlayer(bool& PlayerSeen);
    virtual void GenerateRandomLookTime();
    virtual void GetRandomTarget(ObjectRef<Actor>& SuggestedTarget);
    virtual void HasFinishedLooking(float Delta, bool& CompletedLooking);

    // ---- Engine events ----
    void ReceiveTick(float DeltaSeconds);
    void UserConstructionScript() {}

private:
    // Event-graph temporaries: event arguments and call results as last received.
    float tickDeltaSeconds_ = 0.f;
    bool completedLooking_ = false;
    ObjectRef<Actor> suggestedTarget_;
    bool playerSeen_ = false;
    ObjectRef<SoundBase> voSource_;
    ObjectRef<PrimitiveComponent> overlappedComponent_;
    ObjectRef<Actor> otherActor_;
    ObjectRef<PrimitiveComponent> otherComp_;
    int32_t otherBodyIndex_ = 0;
    bool fromSweep_ = false;
    HitResult sweepResult_;
    HitResult sightHit_;
    HitResult turnHit_;
};

}  // namespace veska::game
