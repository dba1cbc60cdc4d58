#pragma once
// A door that slides open once its unlock requirement is fulfilled: the first
// UnlockRequirementFulfilled plays the door sound and the timeline Driver, whose track moves the
// door mesh from Door Start to Door End (relative to the actor) over 3 s of its 5 s. Later calls do
// nothing; nothing closes the door again. A missing component skips its own step only.
#include <string>

#include "engine/world/AudioComponent.h"
#include "engine/world/Actor.h"
#include "engine/world/MeshComponent.h"
#include "engine/world/TimelineComponent.h"
#include "engine/world/WorldTypes.h"

namespace veska::game {

class LockedDoor : public Actor {
    VESKA_GAME_CLASS(LockedDoor, Actor)
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void GetUsedAssetList(std::vector<DependencyRecord>& out);
    static void InitializeClass(DynamicClass& cls);

public:
    LockedDoor();

    // ---- Components ----
    ObjectRef<SceneComponent> DefaultSceneRoot;
    ObjectRef<StaticMeshComponent> Door;
    ObjectRef<AudioComponent> Audio;

    // ---- Design members (registered "Door Start", "Door End") ----
    Vector DoorStart{0.f, 0.f, 0.f};
    Vector DoorEnd{0.f, 0.f, 200.f};
    // Level data only; nothing reads it.
    std::string DoorUnlocked = "Door Unlocked";
    ObjectRef<TimelineComponent> Driver;
    // What the timeline writes before each update call.
    float DriverTrackValue = 0.f;
    ETimelineDirection DriverDirection = ETimelineDirection::Forward;

    // ---- Events and timeline functions ----
    virtual void UnlockRequirementFulfilled();
    virtual void Driver__UpdateFunc();
    virtual void Driver__FinishedFunc() {}

    void UserConstructionScript() {}

private:
    // The once-only gate of the unlock.
    bool gateInitialised_ = false;
    bool gateClosed_ = false;
    HitResult moveHit_;
};

}  // namespace veska::game
