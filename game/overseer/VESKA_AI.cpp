/*
 * Runs a two-state power cycle from the frame tick. While the cycle is enabled, the tick hands the
 * frame time to the countdown of the current state, and a countdown that has run out calls the
 * switch to the other state. A switch sets the state, draws its period and then tells the heads,
 * so it works just as well when called from outside the tick. Voice lines go to the same heads but
 * neither read nor change the state.
 */
#include "game/overseer/VESKA_AI.h"

#include "engine/core/Random.h"
#include "engine/object/Class.h"
#include "game/module/GameTypes.h"

namespace veska::game {

VESKA_AI::VESKA_AI() {
    bCanEverTick = true;
    DefaultSceneRoot = CreateDefaultSubobject<SceneComponent>("DefaultSceneRoot");
    SetRootComponent(DefaultSceneRoot.Get());
}

// Walking by index keeps the loop valid if fn changes the list, where an iterator could be left
// dangling. Empty entries are passed over, so fn can take a reference.
template <class Fn>
void VESKA_AI::ForEachHead(Fn&& fn) {
    // A head being destroyed counts as none, as a script's validity test has it.
    for (size_t i = 0; i < Heads.size(); ++i)
        if (VESKA_Head* head = Heads[i].Get(); head && !head->IsPendingKill()) fn(*head);
}

// ---- The cycle ----

void VESKA_AI::ReceiveTick(float DeltaSeconds) {
    tickDeltaSeconds_ = DeltaSeconds;
    // Both countdowns stand still behind this gate, but direct calls to the switches still work.
    if (!CanDeactivate) return;
    if (CurrentState == VESKA_PowerState::Active) ProcessActiveState(tickDeltaSeconds_);
    else if (CurrentState == VESKA_PowerState::Standby) ProcessStandbyState(tickDeltaSeconds_);
}

// With 0.01 s left and a frame of 0.016 s the time falls to -0.006 and the switch follows. The
// overshoot is not carried over, since the standby time is drawn afresh.
void VESKA_AI::ProcessActiveState(float Delta) {
    CurrentActiveTime -= Delta;
    if (CurrentActiveTime <= 0.f && !isPlayingVO) SwitchToStandby();
}

void VESKA_AI::ProcessStandbyState(float Delta) {
    CurrentStandbyTime -= Delta;
    if (CurrentStandbyTime <= 0.f) SwitchToActive();
}

// The current state is not tested here: a call while already Active draws a new period and powers
// the heads up again. ReactivateVESKA and StopDeactivation test first and so avoid that.
void VESKA_AI::SwitchToActive() {
    CurrentState = VESKA_PowerState::Active;
    CurrentActiveTime = GlobalRandom().RandomFloatInRange(MinActiveTime, MaxActiveTime);
    ForEachHead([](VESKA_Head& head) { head.PowerUp(); });
}

void VESKA_AI::SwitchToStandby() {
    CurrentState = VESKA_PowerState::Standby;
    // Bounds of 10 and 20 with r = 0.25 give 10 + 10 * 0.25 = 12.5 s.
    CurrentStandbyTime = GlobalRandom().RandomFloatInRange(MinStandbyTime, MaxStandbyTime);
    ForEachHead([](VESKA_Head& head) { head.PowerDown(); });
}

// CurrentActiveTime starts at 0, so without this draw the first enabled tick would already find
// the active period over. A repeated call restarts a running active period.
void VESKA_AI::EnableDeactivations() {
    CanDeactivate = true;
    CurrentActiveTime = GlobalRandom().RandomFloatInRange(MinActiveTime, MaxActiveTime);
}

void VESKA_AI::StopDeactivation() {
    CanDeactivate = false;
    if (CurrentState == VESKA_PowerState::Standby) SwitchToActive();
}

// Cuts a standby short and leaves CanDeactivate alone, so an enabled cycle goes on with the newly
// drawn active time.
void VESKA_AI::ReactivateVESKA() {
    if (CurrentState == VESKA_PowerState::Standby) SwitchToActive();
}

void VESKA_AI::isVeskaActive(bool& isActive) { isActive = CurrentState == VESKA_PowerState::Active; }

void VESKA_AI::ShowVESKAAngry() {}

// ---- Voice lines, in standby too ----

void VESKA_AI::PlayVO(ObjectRef<SoundCue> VO) {
    // isPlayingVO is not raised here, so a line played by this call alone does not hold off the
    // standby.
    ForEachHead([&](VESKA_Head& head) { head.PlayAudio(VO); });
}

// ---- Registration ----

VESKA_IMPLEMENT_GAME_CLASS(VESKA_AI, "/Game/Blueprints/VESKA/VESKA_AI")

void VESKA_AI::RegisterReflection(ClassBuilder<VESKA_AI>& b) {
    using T = VESKA_AI;
    const uint64_t instance = PropertyFlags::EditAnywhere;
    const uint64_t defaults = PropertyFlags::EditDefaultsOnly;
    b.Property("DefaultSceneRoot", &T::DefaultSceneRoot, PropertyFlags::Component)
        .Property("Heads", &T::Heads, PropertyFlags::EditInstanceOnly)
        .Property("MinStandbyTime", &T::MinStandbyTime, instance)
        .Property("MaxStandbyTime", &T::MaxStandbyTime, instance)
        .Property("CurrentStandbyTime", &T::CurrentStandbyTime, defaults)
        .Property("MinActiveTime", &T::MinActiveTime, instance)
        .Property("MaxActiveTime", &T::MaxActiveTime, instance)
        .Property("CurrentActiveTime", &T::CurrentActiveTime, defaults)
        .Property("CanDeactivate", &T::CanDeactivate, defaults)
        .Property("CurrentState", &T::CurrentState, defaults)
        .Property("isPlayingVO", &T::isPlayingVO, instance)
        .Property("K2Node_Event_DeltaSeconds", &T::tickDeltaSeconds_, PropertyFlags::Temporary);
    const uint32_t call = FunctionFlags::Callable;
    // Registered in name order, letters compared without regard to case.
    b.Function<&T::EnableDeactivations>("EnableDeactivations", {}, call)
        .Function<&T::isVeskaActive>("isVeskaActive", {"isActive"}, call)
        .Function<&T::PlayVO>("PlayVO", {"VO"}, call)
        .Function<&T::ProcessActiveState>("ProcessActiveState", {"Delta"}, call)
        .Function<&T::ProcessStandbyState>("ProcessStandbyState", {"Delta"}, call)
        .Function<&T::ReactivateVESKA>("ReactivateVESKA", {}, call)
        .Function<&T::ReceiveTick>("ReceiveTick", {"DeltaSeconds"}, FunctionFlags::EngineEvent)
        .Function<&T::ShowVESKAAngry>("ShowVESKAAngry", {}, call)
        .Function<&T::StopDeactivation>("StopDeactivation", {}, call)
        .Function<&T::SwitchToActive>("SwitchToActive", {}, call)
        .Function<&T::SwitchToStandby>("SwitchToStandby", {}, call)
        .Function<&T::UserConstructionScript>("UserConstructionScript", {}, FunctionFlags::EngineEvent | FunctionFlags::BlueprintCallable);
}

void VESKA_AI::GetDependencyList(std::vector<DependencyRecord>& out) {
    AppendDependencies(out, {{10, Dep::Uses, Dep::Creates},
                             {80, Dep::Uses, 0},
                             {11, Dep::Uses, 0},
                             {21, Dep::Uses, 0},
                             {22, Dep::Type, 0},
                             {81, Dep::Type, 0}});
}

void VESKA_AI::InitializeClass(DynamicClass& cls) { cls.ReferencedConvertedFields.push_back(VESKA_Head::StaticClass()); }

}  // namespace veska::game
