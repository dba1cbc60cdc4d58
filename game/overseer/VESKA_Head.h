#pragma once
// One of the overseer's glowing heads. The overseer drives every head of its list together; a head
// knows nothing of it.
//
// The glow is the scalar "EmissiveStrength" of a dynamic instance of the face material made at begin
// play, written only by the two timelines' update functions. PowerUp and PowerDown differ only in
// their sound: both replay PowerDownTime in reverse from its end, so the glow drops to 0.0 and rises
// back to 0.05 within a second. PlayAudio plays a line through the head's audio component and runs
// the looping HeadSpeakLoop; the loop's first update starts the head's one delay, of the line's
// length, whose end stops the loop. A stop raises no finished event, so the glow freezes where the
// loop left it, and a second line during a pending delay restarts the pulse without a delay of its
// own.
#include <vector>

#include "engine/audio/SoundBase.h"
#include "engine/render/Material.h"
#include "engine/world/Actor.h"
#include "engine/world/AudioComponent.h"
#include "engine/world/MeshComponent.h"
#include "engine/world/TimelineComponent.h"
#include "engine/world/WorldTypes.h"
#include "game/module/VESKA_PowerState.h"

namespace veska::game {

class VESKA_Head : public Actor {
    VESKA_GAME_CLASS(VESKA_Head, Actor)
    static void GetUsedAssetList(std::vector<DependencyRecord>& out);
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void InitializeClass(DynamicClass& cls);

public:
    VESKA_Head();

    // ---- Components (registered "DefaultSceneRoot", "VESKA Head", "Audio") ----
    ObjectRef<SceneComponent> DefaultSceneRoot;
    ObjectRef<StaticMeshComponent> HeadMesh;
    ObjectRef<AudioComponent> Audio;

    // ---- Design members ----
    // Written by the timelines before each of their update calls.
    float PowerDownTime_EmmissiveStrength = 0.f;
    ETimelineDirection PowerDownTime__Direction = ETimelineDirection::Forward;
    ObjectRef<TimelineComponent> PowerDownTime;
    float HeadSpeakLoop_EmissiveStrength = 0.f;
    ETimelineDirection HeadSpeakLoop__Direction = ETimelineDirection::Forward;
    ObjectRef<TimelineComponent> HeadSpeakLoop;
    // Level data and leftovers of the overseer's own cycle: nothing reads them.
    float MinStandbyLength = 0.f;
    float MaxStandbyLength = 0.f;
    float CurrentStandbyTime = 0.f;
    VESKA_PowerState CurrentState = VESKA_PowerState::Active;
    float MinActiveTime = 0.f;
    float MaxActiveTime = 0.f;
    float CurrentActiveTime = 0.f;
    bool CanDeactivate = false;
    ObjectRef<MaterialInstanceDynamic> Veska_DefaultMat;
    ObjectRef<SoundCue> PowerDownSound;
    ObjectRef<SoundCue> PowerUpSound;

    // ---- Own operations, in the order of their virtual slots ----
    virtual void PlayAudio(ObjectRef<SoundBase> VOAudio);
    virtual void PowerUp();
    virtual void PowerDown();
    virtual void PowerDownTime__UpdateFunc();
    virtual void PowerDownTime__FinishedFunc();
    virtual void HeadSpeakLoop__UpdateFunc();
    virtual void HeadSpeakLoop__FinishedFunc();
    virtual void ProcessActiveState(float Delta);
    virtual void ProcessStandbyState(float Delta);

    // ---- Engine events and the event graph ----
    void ReceiveBeginPlay();
    void ReceiveTick(float DeltaSeconds);
    void UserConstructionScript() {}
    // Entered by the speak loop's delay when it ends.
    void ExecuteUbergraph_VESKA_Head_2(int32_t EntryPoint);

    // The glow as the face shows it: the dynamic material's parameter, 0 without one.
    float Glow() const;

private:
    // The one delay of the speak loop: its call site and where the graph resumes.
    static constexpr int32_t kSpeakDelayUUID = 1;
    static constexpr int32_t kSpeakDelayEnded = 1;

    void SetGlow(float value);
    void PlayPowerSound(int32_t usedAsset);

    // Event-graph state: the last event parameters.
    float tickDeltaSeconds_ = 0.f;
    ObjectRef<SoundBase> voAudio_;
};

}  // namespace veska::game
