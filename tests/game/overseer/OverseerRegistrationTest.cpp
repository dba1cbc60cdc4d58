// What `veska --dump-class` shows of the overseer and a glowing head: members and functions in their
// registered order, the flags that say what a level may set, and the parameters the callers use.
#include <gtest/gtest.h>

#include "game/module/ClassDumpChecks.h"

namespace veska::test {
namespace {

using Strings = std::vector<std::string>;

// Both classes go through the same check from one table, so a new member needs an entry in its
// class's member list and, where its flags matter, a complete line in the last list.
TEST(OverseerRegistrationTest, DumpsListMembersAndFunctionsInOrderWithTheirFlags) {
    // Without DisableEditOnInstance a value can be set separately on each actor placed in a level.
    // The standby and active bounds are of this kind.
    const std::string perInstance = "[Edit|BlueprintVisible|NativePublic]";
    // DisableEditOnInstance limits editing to the class defaults. It marks running state, such as
    // CurrentState and CurrentActiveTime, that a level must not preset per actor.
    const std::string defaultsOnly = "[Edit|BlueprintVisible|DisableEditOnInstance|NativePublic]";
    const std::string callable = "[Native|Public|BlueprintCallable]";
    // Shared by both classes, so a change to the tick's signature or flags in either one shows up
    // against the same text.
    const std::string tick = "  ReceiveTick(DeltaSeconds: float) [Final|Native|Event|Public|BlueprintEvent]";
    // Names are compared as registered, spaces included: the component "VESKA Head" and the
    // parameter "VO Audio" must not be tidied into identifiers. Heads carries
    // DisableEditOnTemplate instead of DisableEditOnInstance, the reverse of the state values,
    // because a list of placed actors can be filled in a level but not in the class defaults.
    const ClassDump classes[] = {
        {"/Game/Blueprints/VESKA/VESKA_AI.VESKA_AI_C",
         {"DefaultSceneRoot", "Heads", "MinStandbyTime", "MaxStandbyTime", "CurrentStandbyTime", "MinActiveTime", "MaxActiveTime",
          "CurrentActiveTime", "CanDeactivate", "CurrentState", "isPlayingVO", "K2Node_Event_DeltaSeconds"},
         // Functions in name order without regard to case; only the virtual slots keep the callers' order.
         {"EnableDeactivations", "isVeskaActive", "PlayVO", "ProcessActiveState", "ProcessStandbyState", "ReactivateVESKA", "ReceiveTick",
          "ShowVESKAAngry", "StopDeactivation", "SwitchToActive", "SwitchToStandby", "UserConstructionScript"},
         {"  Heads : TArray<VESKA_Head_C*> [Edit|BlueprintVisible|DisableEditOnTemplate|NativePublic]",
          "  MinStandbyTime : float " + perInstance, "  CurrentActiveTime : float " + defaultsOnly,
          "  CurrentState : VESKA_PowerState " + defaultsOnly, "  isPlayingVO : bool " + perInstance,
          "  PlayVO(VO: SoundCue*) " + callable, "  isVeskaActive(out isActive: bool) [Native|Public|HasOutParms|BlueprintCallable]",
          "  ProcessActiveState(Delta: float) " + callable, "  StopDeactivation() " + callable, tick}},
        {"/Game/Blueprints/VESKA/VESKA_Head.VESKA_Head_C",
         {"Audio", "VESKA Head", "DefaultSceneRoot", "PowerDownTime_EmmissiveStrength_3F2A9C1E4B7D48E1A6C05D92B8E7F014",
          "PowerDownTime__Direction_3F2A9C1E4B7D48E1A6C05D92B8E7F014", "PowerDownTime", "HeadSpeakLoop_EmissiveStrength_8C41D7A24E9F4B03B15A6E7C2D90F3A8",
          "HeadSpeakLoop__Direction_8C41D7A24E9F4B03B15A6E7C2D90F3A8", "HeadSpeakLoop", "MinStandbyLength", "MaxStandbyLength", "CurrentStandbyTime",
          "CurrentState", "MinActiveTime", "MaxActiveTime", "CurrentActiveTime", "CanDeactivate", "Veska_DefaultMat", "PowerDownSound", "PowerUpSound",
          "K2Node_Event_DeltaSeconds", "K2Node_CustomEvent_VO_Audio"},
         {"ExecuteUbergraph_VESKA_Head_2", "HeadSpeakLoop__FinishedFunc", "HeadSpeakLoop__UpdateFunc", "PlayAudio", "PowerDown",
          "PowerDownTime__FinishedFunc", "PowerDownTime__UpdateFunc", "PowerUp", "ProcessActiveState", "ProcessStandbyState", "ReceiveBeginPlay",
          "ReceiveTick", "UserConstructionScript"},
         {"  VESKA Head : StaticMeshComponent* [BlueprintVisible|ExportObject|BlueprintReadOnly|ZeroConstructor|InstancedReference|NativePublic]",
          "  PowerDownTime__Direction_3F2A9C1E4B7D48E1A6C05D92B8E7F014 : ETimelineDirection [BlueprintVisible|NativePublic]",
          "  PowerDownTime : TimelineComponent* [BlueprintVisible|NativePublic]", "  MinStandbyLength : float " + perInstance,
          "  Veska_DefaultMat : MaterialInstanceDynamic* " + defaultsOnly, "  PowerUpSound : SoundCue* " + defaultsOnly,
          "  PlayAudio(VO Audio: SoundBase*) " + callable, "  HeadSpeakLoop__UpdateFunc() [Native|Public]", tick,
          "  ExecuteUbergraph_VESKA_Head_2(EntryPoint: int32) [Final|Native|Public]"}},
    };
    for (const ClassDump& c : classes) ExpectActorDump(c);
}

// The list for the head is ordered, mesh and materials before the two sounds, so inserting an
// asset in the middle shifts the position of those after it.
TEST(OverseerRegistrationTest, TheHeadUsesItsFiveAssetsInOrderAndTheOverseerNone) {
    // The empty list is a real expectation: the overseer fails the test as soon as its class names
    // an asset itself.
    const std::pair<const char*, Strings> expected[] = {
        {"/Game/Blueprints/VESKA/VESKA_Head.VESKA_Head_C",
         {"VeskaHead_Gameplay", "VeskaFace_Inst", "VESKATEMP", "VE_SFX_Workstation3_Off", "VE_SFX_Workstation3_On"}},
        {"/Game/Blueprints/VESKA/VESKA_AI.VESKA_AI_C", {}},
    };
    // The path goes into the message because both classes are compared on this one line. A
    // mismatch in the first does not stop the second from being compared.
    for (const auto& [path, assets] : expected) EXPECT_EQ(UsedAssetNames(path), assets) << path;
}

}  // namespace
}  // namespace veska::test
