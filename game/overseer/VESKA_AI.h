#pragma once
// The overseer VESKA: an active and a standby power state, switched on random timers once its cycle
// has been enabled by name (EnableDeactivations; no game code calls it, so until a level script
// does, the overseer stays Active). Every switch powers each valid head of its list up or down, in
// list order. While the dialogue controller holds isPlayingVO up, the switch to standby waits and
// the active countdown keeps falling below zero; the return to Active never waits.
//
// Periods are drawn from the engine's 15-bit random stream, Min + (Max - Min) * r with no test of
// the bounds' order, so all-zero bounds flip the state on every tick. StopDeactivation ends the
// cycle, leaving the overseer Active; from standby it powers the heads up and draws an active time
// that nothing counts down.
#include <vector>

#include "engine/audio/SoundBase.h"
#include "engine/world/Actor.h"
#include "game/module/VESKA_PowerState.h"
#include "game/overseer/VESKA_Head.h"

namespace veska::game {

class VESKA_AI : public Actor {
    VESKA_GAME_CLASS(VESKA_AI, Actor)
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void InitializeClass(DynamicClass& cls);

public:
    VESKA_AI();

    ObjectRef<SceneComponent> DefaultSceneRoot;
    // Set in the level; every switch and every voice line address them in this order.
    std::vector<ObjectRef<VESKA_Head>> Heads = std::vector<ObjectRef<VESKA_Head>>(2);
    float MinStandbyTime = 0.f;
    float MaxStandbyTime = 0.f;
    float CurrentStandbyTime = 0.f;
    float MinActiveTime = 0.f;
    float MaxActiveTime = 0.f;
    float CurrentActiveTime = 0.f;
    // The cycle runs only while this is set.
    bool CanDeactivate = false;
    VESKA_PowerState CurrentState = VESKA_PowerState::Active;
    // Written by the dialogue controller while a voice-over sequence plays.
    bool isPlayingVO = false;

    // ---- Own operations, in the order of their virtual slots ----
    virtual void PlayVO(ObjectRef<SoundCue> VO);
    virtual void ReactivateVESKA();
    virtual void ShowVESKAAngry();
    virtual void SwitchToActive();
    virtual void SwitchToStandby();
    virtual void ProcessActiveState(float Delta);
    virtual void ProcessStandbyState(float Delta);
    virtual void isVeskaActive(bool& isActive);
    virtual void EnableDeactivations();
    virtual void StopDeactivation();

    void ReceiveTick(float DeltaSeconds);
    void UserConstructionScript() {}

private:
    // Each valid head of the list in order, the length read again before each step.
    template <class Fn>
    void ForEachHead(Fn&& fn);

    // Event-graph state: the last tick's frame time.
    float tickDeltaSeconds_ = 0.f;
};

}  // namespace veska::game
