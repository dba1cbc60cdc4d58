// What `veska --dump-class` shows of the overseer and a glowing head: members and functions in their
// registered order, the flags that say what a level may set, and the parameters the callers use.
#include <gtest/gtest.h>

#include "engine/object/Class.h"
#include "game/module/RunVeska.h"

namespace veska::test {
namespace {

using Strings = std::vector<std::string>;

struct ClassDump {
    const char* path;
    Strings members;
    Strings functions;
    Strings lines;  // exact lines that must appear
};

TEST(OverseerRegistrationTest, DumpsListMembersAndFunctionsInOrderWithTheirFlags) {
    const std::string perInstance = "[Edit|BlueprintVisible|NativePublic]";
    const std::string defaultsOnly = "[Edit|BlueprintVisible|DisableEditOnInstance|NativePublic]";
    const std::string callable = "[Native|Public|BlueprintCallable]";
    const std::string tick = "  ReceiveTick(DeltaSeconds: float) [Final|Native|Event|Public|BlueprintEvent]";
    const ClassDump classes[] = {
        {"/Game/Blueprints/VESKA/VESKA_AI.VESKA_AI_C",
         {"DefaultSceneRoot", "Heads", "MinStandbyTime", "MaxStandbyTime", "CurrentStandbyTime", "MinActiveTime", "MaxActiveTime",
          "CurrentActiveTime", "CanDeactivate", "CurrentState", "isPlayingVO", "K2Node_Event_DeltaSeconds"},
         {"PlayVO", "ReactivateVESKA", "ShowVESKAAngry", "SwitchToActive", "SwitchToStandby", "ProcessActiveState", "ProcessStandbyState",
          "isVeskaActive", "EnableDeactivations", "StopDeactivation", "ReceiveTick", "UserConstructionScript"},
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
         {"PlayAudio", "PowerUp", "PowerDown", "PowerDownTime__UpdateFunc", "PowerDownTime__FinishedFunc", "HeadSpeakLoop__UpdateFunc",
          "HeadSpeakLoop__FinishedFunc", "ProcessActiveState", "ProcessStandbyState", "ReceiveBeginPlay", "ReceiveTick", "UserConstructionScript",
          "ExecuteUbergraph_VESKA_Head_2"},
         {"  VESKA Head : StaticMeshComponent* [BlueprintVisible|ExportObject|BlueprintReadOnly|ZeroConstructor|InstancedReference|NativePublic]",
          "  PowerDownTime__Direction_3F2A9C1E4B7D48E1A6C05D92B8E7F014 : ETimelineDirection [BlueprintVisible|NativePublic]",
          "  PowerDownTime : TimelineComponent* [BlueprintVisible|NativePublic]", "  MinStandbyLength : float " + perInstance,
          "  Veska_DefaultMat : MaterialInstanceDynamic* " + defaultsOnly, "  PowerUpSound : SoundCue* " + defaultsOnly,
          "  PlayAudio(VO Audio: SoundBase*) " + callable, "  HeadSpeakLoop__UpdateFunc() [Native|Public]", tick,
          "  ExecuteUbergraph_VESKA_Head_2(EntryPoint: int32) [Final|Native|Public]"}},
    };
    for (const ClassDump& c : classes) {
        int exitCode = -1;
        const std::string dump = RunVeska(std::string("--dump-class ") + c.path, &exitCode);
        ASSERT_EQ(exitCode, 0) << dump;
        EXPECT_NE(dump.find("parent: /Script/Engine.Actor\nflags: Native|Constructed|HasInstancedReference|Intrinsic\n"), std::string::npos) << c.path;
        EXPECT_EQ(DumpSection(dump, "members:"), c.members) << c.path;
        EXPECT_EQ(DumpSection(dump, "functions:"), c.functions) << c.path;
        for (const std::string& line : c.lines) EXPECT_NE(dump.find(line + "\n"), std::string::npos) << c.path << "\n" << line << "\n" << dump;
    }
}

TEST(OverseerRegistrationTest, TheHeadUsesItsFiveAssetsInOrderAndTheOverseerNone) {
    ProcessDeferredRegistrations();
    const std::pair<const char*, Strings> expected[] = {
        {"/Game/Blueprints/VESKA/VESKA_Head.VESKA_Head_C",
         {"VeskaHead_Gameplay", "VeskaFace_Inst", "VESKATEMP", "VE_SFX_Workstation3_Off", "VE_SFX_Workstation3_On"}},
        {"/Game/Blueprints/VESKA/VESKA_AI.VESKA_AI_C", {}},
    };
    for (const auto& [path, assets] : expected) {
        Class* cls = FindClassByPath(path);
        ASSERT_NE(cls, nullptr) << path;
        std::vector<DependencyRecord> used;
        if (cls->Info().usedAssetList) cls->Info().usedAssetList(used);
        Strings names;
        for (const DependencyRecord& r : used) names.push_back(r.Object.ObjectName.str());
        EXPECT_EQ(names, assets) << path;
    }
}

}  // namespace
}  // namespace veska::test
