// What `veska --dump-class` shows of the achievement manager, the dialogue controller and the
// pop-up: members and functions in their registered order, the flags that say what a level may set,
// and the parameter names the callers use.
#include <gtest/gtest.h>

#include "game/module/ClassDumpChecks.h"

namespace veska::test {
namespace {

// These flag texts are matched letter for letter inside the dump lines, so the order of the names
// in the brackets counts. This one has neither DisableEdit flag: the value can be set on the class
// and on a placed actor.
const std::string kPlaced = "[Edit|BlueprintVisible|NativePublic]";
// DisableEditOnInstance limits the value to the class defaults, so a placed actor cannot override
// it.
const std::string kClassOnly = "[Edit|BlueprintVisible|DisableEditOnInstance|NativePublic]";
// The reverse of the class-only set: the value is given on a placed instance, as suits a reference
// to another actor of the same level.
const std::string kLevelRef = "[Edit|BlueprintVisible|DisableEditOnTemplate|NativePublic]";
const std::string kCallable = "[Native|Public|BlueprintCallable]";
// Goes with the signatures that list at least one "out" parameter; those without one use
// kCallable. A function that gains its first out parameter changes its flags as well as its
// signature.
const std::string kOut = "[Native|Public|HasOutParms|BlueprintCallable]";
// For a field that only holds an event's argument while the event runs: it is neither saved nor
// carried over when the object is duplicated.
const std::string kTemp = "[Transient|DuplicateTransient]";

// Both classes are actors and go through the same helper. The name lists pin the order of
// registration, so a new member or function has to be entered at its own position and not simply
// at the end.
TEST(ProgressRegistrationTest, TheManagerAndTheControllerDumpAsDesigned) {
    // Each row is filled by position: class path, member names, function names, then a selection
    // of full dump lines with type and flags. Names are the reflected ones, spaces included, and
    // can differ from the C++ field: the dialogue controller's VeskaAI is "VESKA AI" here. A
    // lookup by name needs the reflected spelling.
    const ClassDump classes[] = {
        {"/Game/Blueprints/Achievements/AchievementManager.AchievementManager_C",
         {"DefaultSceneRoot", "IncomingAchievement", "DialogController", "TerminalUnlockVO", "CreditGoals", "CitizenLevelGoals", "UniformGoals",
          "RationGoals", "ArtilleryGoals", "TotalCreditEarned", "CurrentCreditGoalIndex", "TotalUniformsPressed", "CurrentUniformGoalIndex",
          "TotalArtilleryManufactured", "CurrentArtilleryGoalIndex", "TotalRationsPrepared", "CurrentRationsIndex", "TotalCitizenLevels",
          "CurrentCitizenGoalIndex", "TimesCheated", "HUD Reference", "AptRoomOneUnlock", "AptRoomTwoUnlock", "FirstCitizenPointGoal",
          "CheatTerminalUnlock", "FirstJob", "FinalLockedDoor", "UniformUnlock_Cooldown", "UniformUnlock_Quality", "UniformUnlock_Automatic",
          "CurrentUniformBranchIndexes", "AllUniformBranchesUnlocked", "AllRationBranchesUnlocked", "AllArtilleryBranchesUnlocked",
          "RationUnlock_Cooldown", "RationUnlock_Quality", "RationUnlock_Automatic", "ArtilleryUnlock_Cooldown", "ArtilleryUnlock_Quality",
          "ArtilleryUnlock_Automatic", "Cheated", "AchievementStack", "isCurrentlyProcessingAchievement", "CurrentRationBranchIndexes",
          "CurrentArtilleryBranchIndexes", "AllBranchesUnlocked", "FirstUpgradeCompleted", "TimeRemaining", "DefaultBlankAchievmentWaitTime",
          "CheatsTarget", "VeskaAI", "UpgradeTerminal", "Terminals", "CheatTerminal", "AcceptAchievements"},
         {"HandleAchievement", "HandleCredits", "HandleCitizenLevels", "PlayAchievement", "HandleTerminalUnlocks", "HandleVoiceOver",
          "HandleArtilleryManufactured", "HandleUniformsPressed", "HandleRationsPrepared", "IsWithinGoalsLength", "HasCompletedGoal",
          "ProcessAchievement", "HandleCheating", "ChangeGoalToCompleted", "HandleApartmentRoomOneUnlock", "HandleApartmentRoomTwoUnlock",
          "HandleFirstCitizenPoint", "UnlockedCheatTerminal", "HandleFirstJobCompleted", "HandleUniformUnlocks", "HandleRationUnlocks",
          "HandleArtilleryUnlocks", "HandleTerminalUpgrades", "ProcessUpgradeList", "GetUniformUnlockBranch", "HandleAllUniformBranchesUnlocked",
          "HandleAllRationBranchesUnlocked", "HandleAllArtilleryBranchesUnlocked", "ProcessAchievementStack", "GetRationUnlockBranch",
          "GetArtilleryUnlockBranch", "HandleAllBranchesUnlocked", "HandleFirstUpgradeCompleted", "ProcessAchievementTimer",
          "LockAllTerminals_NextArea", "ClearAchievementStack", "ReceiveTick", "UserConstructionScript"},
         {"  CreditGoals : TArray<Goal> " + kPlaced, "  CurrentRationsIndex : int32 " + kClassOnly,
          "  DefaultBlankAchievmentWaitTime : float " + kClassOnly, "  CheatsTarget : int32 " + kClassOnly,
          "  Terminals : TArray<Terminal_C*> " + kLevelRef, "  CheatTerminal : CheatTerminal_C* " + kLevelRef,
          "  AcceptAchievements : bool " + kPlaced, "  Cheated : Goal " + kPlaced,
          "  HandleTerminalUnlocks(UnlockType: JobType) " + kCallable, "  HandleVoiceOver(VO Data: VO_Data) " + kCallable,
          "  HandleTerminalUpgrades(JobType: JobType, Upgrade: UpgradeType, Level: int32) " + kCallable,
          "  HasCompletedGoal(GoalAmount: int32, Goal: Goal, out Achieved: bool, out _Goal: Goal) " + kOut,
          "  ChangeGoalToCompleted(Goal: Goal, out TargetArray: TArray<Goal>, Index: int32, out ModifiedGoal: Goal) " + kOut,
          "  ProcessUpgradeList(out Unlock Branch: TArray<Goal>, Level: int32, GoalIndex: int32, out IncrementedIndex: int32, out GoalAchieved: bool) " +
              kOut,
          "  ProcessAchievementTimer(Delta: float, out Completed: bool) " + kOut}},
        {"/Game/Blueprints/AudioSystem/DialogController.DialogController_C",
         {"DefaultSceneRoot", "Voice Over Sequences", "VESKA AI", "HUD Reference", "RandomBarkTimer", "AllowBarks", "VO_Barks",
          "Barks_MinWaitTime", "Barks_MaxWaitTime", "UseNewVOSystem", "AvailableIndexes", "InitialBarkGeneration", "K2Node_CustomEvent_VO_Index",
          "K2Node_CustomEvent_VO_Sequence", "CallFunc_PlaySequenceIndexer_Delay", "K2Node_Event_DeltaSeconds", "CallFunc_GetRandomBarkVO_VO_Index",
          "CallFunc_GetRandomBarkWait_WaitDuration", "CallFunc_GetRandomBarkWait_WaitDuration2", "K2Node_CustomEvent_VO_Number",
          "K2Node_CustomEvent_InputVO"},
         {"PlaySequence", "Play VoiceOver", "PlaySequencer", "PlayAudio", "PlaySequenceIndexer", "PlayVOData", "GetSequenceLength", "GetVOLength",
          "ShowSubtitles", "GetRandomBarkWait", "GetRandomBarkVO", "GenerateAvailableIndexes", "ClearSequences", "ReceiveBeginPlay",
          "UserConstructionScript", "ReceiveTick", "ExecuteUbergraph_DialogController_4"},
         {"  Voice Over Sequences : TArray<VO_Sequence> " + kPlaced, "  VESKA AI : VESKA_AI_C* " + kLevelRef,
          "  RandomBarkTimer : float " + kClassOnly, "  InitialBarkGeneration : bool " + kClassOnly, "  AvailableIndexes : TArray<int32> " + kPlaced,
          "  K2Node_CustomEvent_InputVO : VO_Sequence " + kTemp, "  Play VoiceOver(VO Number: int32) " + kCallable,
          "  PlaySequencer(VO Index: int32, VO Sequence: VO_Sequence) " + kCallable, "  PlayVOData(VO Data: VO_Data, out Post Delay: float) " + kOut,
          "  PlayAudio(VO Sound: SoundCue*, out VO Duration: float) " + kOut, "  GetRandomBarkVO(out VO Index: int32) " + kOut,
          "  ExecuteUbergraph_DialogController_4(EntryPoint: int32) [Final|Native|Public]"}},
    };
    for (const ClassDump& c : classes) ExpectActorDump(c);
}

// The pop-up is a widget and not an actor, so this test runs the tool itself and takes the
// sections out of the printed text.
TEST(ProgressRegistrationTest, ThePopUpIsAUserWidgetWithItsAnimationAndTwoEvents) {
    // Starts at a failing value, so a run that never sets it cannot pass for success.
    int exitCode = -1;
    const std::string dump = RunVeska("--dump-class /Game/UI/Achievement.Achievement_C", &exitCode);
    // Stops here when the tool fails, since the comparisons below would only repeat the failure on
    // useless text. The output is printed to show the reason.
    ASSERT_EQ(exitCode, 0) << dump;
    // The line break in the search text pins the end of the name; without it a parent called
    // UserWidgetBase would match too.
    EXPECT_NE(dump.find("parent: /Script/UMG.UserWidget\n"), std::string::npos);
    // Whole lists are compared, so a missing, extra or moved name fails, unlike the searches for
    // single lines below.
    EXPECT_EQ(DumpSection(dump, "members:"),
              (std::vector<std::string>{"Achievement", "TextBlock_75", "AchievementText", "NewVar_0", "NewVar_1", "K2Node_Event_Animation"}));
    EXPECT_EQ(DumpSection(dump, "functions:"), (std::vector<std::string>{"Construct", "OnAnimationFinished"}));
    // The list needs one element type. The first two entries are already strings through the +, so
    // the last, a bare literal, is wrapped in std::string; otherwise the loop would not compile.
    // The two leading spaces belong to the dump's indentation.
    for (const std::string& line : {"  AchievementText : FString " + kPlaced, "  NewVar_1 : WidgetAnimation* " + kClassOnly,
                                   std::string("  Construct() [Final|BlueprintCosmetic|Native|Event|Public|BlueprintEvent]")})
        EXPECT_NE(dump.find(line + "\n"), std::string::npos) << line << "\n" << dump;
    // Covers all three classes, the two actors as well as the pop-up. The path is printed on
    // failure because the loop would otherwise hide which one it was.
    for (const char* path : {"/Game/Blueprints/Achievements/AchievementManager.AchievementManager_C",
                             "/Game/Blueprints/AudioSystem/DialogController.DialogController_C", "/Game/UI/Achievement.Achievement_C"})
        EXPECT_TRUE(UsedAssetNames(path).empty()) << path << " loads no content assets of its own";
}

}  // namespace
}  // namespace veska::test
