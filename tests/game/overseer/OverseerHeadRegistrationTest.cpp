// What `veska --dump-class` shows of the watching head and its animation: members and functions in
// their registered order, with the flags that content, level scripts and the engine rely on, and
// the assets each class uses.
#include <gtest/gtest.h>

#include "game/module/ClassDumpChecks.h"

namespace veska::test {
namespace {

using Strings = std::vector<std::string>;

// After the path come three lists: member names, function names, and a selection of complete dump
// lines. The first two are meant to be whole, so a member or function added to the class has to be
// entered at its registered place. The third samples one or more lines of each flag combination
// that matters.
TEST(OverseerHeadRegistrationTest, TheWatchingHeadShowsItsComponentsMembersAndScriptCalls) {
    // Transient keeps such a value out of saved data, and DuplicateTransient resets it in a copy.
    // An event's or call's intermediate result carries both, since it means nothing beyond the run
    // that produced it.
    const std::string temp = "[Transient|DuplicateTransient]";
    // This fits functions without out parameters. One that has them also shows HasOutParms, which
    // is why HasFinishedLooking is spelled out in full below.
    const std::string callable = "[Native|Public|BlueprintCallable]";
    // The long overlap signature is written as two adjacent literals, which the language joins
    // into a single entry. A comma between them would turn it into two lines that the dump never
    // prints.
    ExpectActorDump(
        {"/Game/Blueprints/VESKA/VESKAHead.VESKAHead_C",
         {"PhysicalAnimation", "VO", "NeckCreak", "Box", "SK_Veska", "Sphere", "DefaultSceneRoot", "PlayerCharacter", "PlayerLocation", "TargetLocation",
          "isLookingAtPlayer", "Targets", "WithinBounds", "TimeTillSwitch", "MinLookTime", "MaxLookTime", "isTransitioningTarget", "SelectedTarget",
          "K2Node_Event_DeltaSeconds", "CallFunc_HasFinishedLooking_CompletedLooking", "CallFunc_GetRandomTarget_SuggestedTarget",
          "CallFunc_CanSeePlayer_PlayerSeen", "K2Node_CustomEvent_VO_Source", "K2Node_ComponentBoundEvent_OverlappedComponent",
          "K2Node_ComponentBoundEvent_OtherActor", "K2Node_ComponentBoundEvent_OtherComp", "K2Node_ComponentBoundEvent_OtherBodyIndex",
          "K2Node_ComponentBoundEvent_bFromSweep", "K2Node_ComponentBoundEvent_SweepResult", "CallFunc_LineTraceSingle_OutHit",
          "CallFunc_K2_SetWorldRotation_SweepHitResult"},
         {"BndEvt__Box_K2Node_ComponentBoundEvent_0_ComponentBeginOverlapSignature__DelegateSignature", "CanSeePlayer", "CondemnPlayer",
          "FindPlayerLocation", "GenerateRandomLookTime", "GetRandomTarget", "HasFinishedLooking", "LookAtTarget", "LookingAtPlayer", "ReceiveTick",
          "SetTargetLocation", "Speak", "UserConstructionScript"},
         {"  PhysicalAnimation : PhysicalAnimationComponent* [BlueprintVisible|ExportObject|BlueprintReadOnly|ZeroConstructor|InstancedReference|NativePublic]",
          "  PlayerCharacter : FirstPersonCharacter_C* [Edit|BlueprintVisible|DisableEditOnInstance|NativePublic]",
          "  isLookingAtPlayer : bool [Edit|BlueprintVisible|NativePublic]",
          "  Targets : TArray<Actor*> [Edit|BlueprintVisible|DisableEditOnTemplate|NativePublic]",
          "  TimeTillSwitch : float [Edit|BlueprintVisible|DisableEditOnInstance|NativePublic]", "  MinLookTime : float [Edit|BlueprintVisible|NativePublic]",
          "  CallFunc_CanSeePlayer_PlayerSeen : bool " + temp,
          "  BndEvt__Box_K2Node_ComponentBoundEvent_0_ComponentBeginOverlapSignature__DelegateSignature(OverlappedComponent: PrimitiveComponent*, "
          "OtherActor: Actor*, OtherComp: PrimitiveComponent*, OtherBodyIndex: int32, bFromSweep: bool, SweepResult: HitResult) [Native|Public|HasOutParms]",
          "  HasFinishedLooking(Delta: float, out CompletedLooking: bool) [Native|Public|HasOutParms|BlueprintCallable]",
          "  SetTargetLocation(_TargetVector: Vector) " + callable, "  Speak(VO_Source: SoundBase*) " + callable,
          "  ReceiveTick(DeltaSeconds: float) [Final|Native|Event|Public|BlueprintEvent]"}});
}

TEST(OverseerHeadRegistrationTest, TheHeadAnimationShowsItsSixNodesItsEffectorAndItsExposedInput) {
    // Starting at -1 means that a run which never reports its exit code cannot pass for a
    // successful one.
    int exitCode = -1;
    const std::string dump = RunVeska("--dump-class /Game/Blueprints/VESKA/VeskaAnim.VeskaAnim_C", &exitCode);
    // Stops here on failure, because every later check searches the same text and would only
    // repeat the one cause.
    ASSERT_EQ(exitCode, 0) << dump;
    // The newline inside the pattern pins the end of the name, so a parent whose name merely
    // begins with AnimInstance does not match.
    EXPECT_NE(dump.find("parent: /Script/Engine.AnimInstance\n"), std::string::npos) << dump;
    // Comparing the whole section catches a missing, an extra and a reordered member alike. The
    // six graph nodes come first, then the two variables, then the event's parameter.
    EXPECT_EQ(DumpSection(dump, "members:"),
              (Strings{"AnimGraphNode_Root_0D4059694749518100DC759919C61178", "AnimGraphNode_ComponentToLocalSpace_60CD2E0D46586E0FCF8E85B056D4A38B",
                       "AnimGraphNode_StateResult_0EE176B74C526EE7D603B4A4ABA2597F", "AnimGraphNode_StateMachine_CF60CB21447DA0C31148EEB0E6F315FA",
                       "AnimGraphNode_LocalToComponentSpace_06518AEF469200ADBD65759FEEFC0047", "AnimGraphNode_Fabrik_9B84580A4BFCB6461AB3ACB51BAD8C40",
                       "TargetHead", "SuggestedTarget", "K2Node_Event_DeltaTimeX"}));
    // These lines are looked up anywhere in the dump, so their order is not tested here. The
    // newline added to each one makes extra flags at the end of a line count as a difference.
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

// The order is part of the check because code can fetch a class's asset by its position in this
// list, as GetUsedAsset does with a number. A swap would hand out the wrong asset without changing
// the set of names.
TEST(OverseerHeadRegistrationTest, TheHeadUsesItsFourAssetsInOrderAndItsAnimationTheSkeleton) {
    EXPECT_EQ(UsedAssetNames("/Game/Blueprints/VESKA/VESKAHead.VESKAHead_C"),
              (Strings{"Sphere", "BasicShapeMaterial", "SK_Veska", "VE_SFX_HeadMovement_Cue"}));
    // A list of one also proves that the animation class names no mesh or sound of its own.
    EXPECT_EQ(UsedAssetNames("/Game/Blueprints/VESKA/VeskaAnim.VeskaAnim_C"), (Strings{"SK_Veska_Skeleton"}));
}

}  // namespace
}  // namespace veska::test
