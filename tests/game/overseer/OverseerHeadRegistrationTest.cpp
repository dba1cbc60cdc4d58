// What `veska --dump-class` shows of the watching head and its animation: members and functions in
// their registered order, with the flags that content, level scripts and the engine rely on.
#include <gtest/gtest.h>

#include "game/module/RunVeska.h"

namespace veska::test {
namespace {

using Strings = std::vector<std::string>;

TEST(OverseerHeadRegistrationTest, TheWatchingHeadShowsItsComponentsMembersAndScriptCalls) {
    int exitCode = -1;
    const std::string dump = RunVeska("--dump-class /Game/Blueprints/VESKA/VESKAHead.VESKAHead_C", &exitCode);
    ASSERT_EQ(exitCode, 0) << dump;
    EXPECT_NE(dump.find("parent: /Script/Engine.Actor\n"), std::string::npos) << dump;
    const Strings members = DumpSection(dump, "members:");
    const Strings design{"PhysicalAnimation", "VO", "NeckCreak", "Box", "SK_Veska", "Sphere", "DefaultSceneRoot", "PlayerCharacter", "PlayerLocation",
                         "TargetLocation", "isLookingAtPlayer", "Targets", "WithinBounds", "TimeTillSwitch", "MinLookTime", "MaxLookTime",
                         "isTransitioningTarget", "SelectedTarget"};
    ASSERT_GE(members.size(), design.size());
    EXPECT_EQ(Strings(members.begin(), members.begin() + static_cast<long>(design.size())), design);
    EXPECT_EQ(DumpSection(dump, "functions:"),
              (Strings{"BndEvt__Box_K2Node_ComponentBoundEvent_0_ComponentBeginOverlapSignature__DelegateSignature", "CanSeePlayer", "CondemnPlayer",
                       "FindPlayerLocation", "GenerateRandomLookTime", "GetRandomTarget", "HasFinishedLooking", "LookAtTarget", "LookingAtPlayer",
                       "ReceiveTick", "SetTargetLocation", "Speak", "UserConstructionScript"}));
    for (const char* line : {
             "  PlayerCharacter : FirstPersonCharacter_C* [Edit|BlueprintVisible|DisableEditOnInstance|NativePublic]",
             "  isLookingAtPlayer : bool [Edit|BlueprintVisible|NativePublic]",
             "  Targets : TArray<Actor*> [Edit|BlueprintVisible|DisableEditOnTemplate|NativePublic]",
             "  TimeTillSwitch : float [Edit|BlueprintVisible|DisableEditOnInstance|NativePublic]",
             "  MinLookTime : float [Edit|BlueprintVisible|NativePublic]",
             "  PhysicalAnimation : PhysicalAnimationComponent* [BlueprintVisible|ExportObject|BlueprintReadOnly|ZeroConstructor|InstancedReference|NativePublic]",
             "  BndEvt__Box_K2Node_ComponentBoundEvent_0_ComponentBeginOverlapSignature__DelegateSignature(OverlappedComponent: PrimitiveComponent*, "
             "OtherActor: Actor*, OtherComp: PrimitiveComponent*, OtherBodyIndex: int32, bFromSweep: bool, SweepResult: HitResult) [Native|Public|HasOutParms]",
             "  HasFinishedLooking(Delta: float, out CompletedLooking: bool) [Native|Public|HasOutParms|BlueprintCallable]",
             "  SetTargetLocation(_TargetVector: Vector) [Native|Public|BlueprintCallable]",
             "  Speak(VO_Source: SoundBase*) [Native|Public|BlueprintCallable]",
             "  ReceiveTick(DeltaSeconds: float) [Final|Native|Event|Public|BlueprintEvent]",
         })
        EXPECT_NE(dump.find(std::string(line) + "\n"), std::string::npos) << line << "\n" << dump;
}

TEST(OverseerHeadRegistrationTest, TheHeadAnimationShowsItsSixNodesItsEffectorAndItsExposedInput) {
    int exitCode = -1;
    const std::string dump = RunVeska("--dump-class /Game/Blueprints/VESKA/VeskaAnim.VeskaAnim_C", &exitCode);
    ASSERT_EQ(exitCode, 0) << dump;
    EXPECT_NE(dump.find("parent: /Script/Engine.AnimInstance\n"), std::string::npos) << dump;
    EXPECT_EQ(DumpSection(dump, "members:"),
              (Strings{"AnimGraphNode_Root_0D4059694749518100DC759919C61178", "AnimGraphNode_ComponentToLocalSpace_60CD2E0D46586E0FCF8E85B056D4A38B",
                       "AnimGraphNode_StateResult_0EE176B74C526EE7D603B4A4ABA2597F", "AnimGraphNode_StateMachine_CF60CB21447DA0C31148EEB0E6F315FA",
                       "AnimGraphNode_LocalToComponentSpace_06518AEF469200ADBD65759FEEFC0047", "AnimGraphNode_Fabrik_9B84580A4BFCB6461AB3ACB51BAD8C40",
                       "TargetHead", "SuggestedTarget", "K2Node_Event_DeltaTimeX"}));
    for (const char* line : {
             "  AnimGraphNode_Fabrik_9B84580A4BFCB6461AB3ACB51BAD8C40 : AnimNode_Fabrik [NativePublic]",
             "  AnimGraphNode_StateResult_0EE176B74C526EE7D603B4A4ABA2597F : AnimNode_StateResult [NativePublic]",
             "  TargetHead : Transform [Edit|BlueprintVisible|DisableEditOnInstance|NativePublic]",
             "  SuggestedTarget : Actor* [Edit|BlueprintVisible|DisableEditOnInstance|NativePublic]",
             "  BlueprintUpdateAnimation(DeltaTimeX: float) [Final|Native|Event|Public|BlueprintEvent]",
             "  EvaluateGraphExposedInputs_ExecuteUbergraph_VeskaAnim_AnimGraphNode_Fabrik_9B84580A4BFCB6461AB3ACB51BAD8C40() [Native|Public]",
         })
        EXPECT_NE(dump.find(std::string(line) + "\n"), std::string::npos) << line << "\n" << dump;
}

}  // namespace
}  // namespace veska::test
