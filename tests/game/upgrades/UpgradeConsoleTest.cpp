/*
 * Exercises the upgrade console through its registered functions: pricing, purchases, branch
 * completion, unlocking, sounds and the cursor trigger. The fixture links the console to three
 * workstations, a citizen system and an achievement manager, and several of these write to the
 * shared Calls() log. The console works on the branch in SelectedTerminal, so most tests set that
 * first and then call by name. Expected logs are compared whole, which fixes the order of reports
 * and also catches extra ones.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/audio/SoundBase.h"
#include "engine/core/Log.h"
#include "engine/world/Assets.h"
#include "tests/game/upgrades/UpgradeFixture.h"

namespace veska::test {
namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class UpgradeConsoleTest : public UpgradeWorldTest {};

// One row of the price table: at this level of the path, the branch's workstation must be quoted
// this cost.
struct CostCase {
    JobType branch;
    UpgradeType path;
    int32_t level;
    int32_t cost;
};

// The default tables: levels 0 and 1 cost the base, each level above compounds 25 % on the running
// value, and the result is truncated (5468.75 gives 5468).
TEST_F(UpgradeConsoleTest, DefaultCostTableOverLevelsForEachPath) {
    // Truncation happens once, at the end. Uniform at level 5 is 3500 * 1.25^4 = 8544.92, so 8544;
    // cutting the fraction at each level would go 5468, 6835, 8543 and miss by one.
    const CostCase cases[] = {
        {JobType::Uniform, UpgradeType::Automatic, 0, 3500},    {JobType::Uniform, UpgradeType::Automatic, 1, 3500},
        {JobType::Uniform, UpgradeType::Automatic, 2, 4375},    {JobType::Uniform, UpgradeType::Automatic, 3, 5468},
        {JobType::Uniform, UpgradeType::Automatic, 4, 6835},    {JobType::Uniform, UpgradeType::Automatic, 5, 8544},
        {JobType::Ration, UpgradeType::Automatic, 0, 7000},     {JobType::Ration, UpgradeType::Automatic, 1, 7000},
        {JobType::Ration, UpgradeType::Automatic, 2, 8750},     {JobType::Ration, UpgradeType::Automatic, 3, 10937},
        {JobType::Ration, UpgradeType::Automatic, 4, 13671},    {JobType::Ration, UpgradeType::Automatic, 5, 17089},
        {JobType::Artillery, UpgradeType::Automatic, 1, 9000},  {JobType::Artillery, UpgradeType::Automatic, 2, 11250},
        {JobType::Artillery, UpgradeType::Automatic, 3, 14062}, {JobType::Artillery, UpgradeType::Automatic, 4, 17578},
        {JobType::Artillery, UpgradeType::Automatic, 5, 21972},
    };
    for (const CostCase& c : cases) {
        // Both lines are needed: the console prices the selected branch and reads the level from
        // that branch's workstation. Levels are indexed by the path's enum value.
        console->SelectedTerminal = c.branch;
        WorkstationOf(c.branch)->UpgradeLevels[static_cast<size_t>(c.path)] = c.level;
        EXPECT_EQ(Cost(c.path), c.cost) << "branch " << int(c.branch) << " level " << c.level;
    }
    // Indexed by level. Cooldown and quality share these prices on all three branches: level 3 is
    // 100 * 1.25 * 1.25 = 156.25, quoted as 156.
    const int32_t smallPath[] = {100, 100, 125, 156, 195, 244};
    for (JobType branch : {JobType::Uniform, JobType::Ration, JobType::Artillery})
        for (UpgradeType path : {UpgradeType::FasterCooldown, UpgradeType::BetterQuality})
            for (int32_t level = 0; level <= 5; ++level) {
                console->SelectedTerminal = branch;
                WorkstationOf(branch)->UpgradeLevels[static_cast<size_t>(path)] = level;
                EXPECT_EQ(Cost(path), smallPath[level]) << "branch " << int(branch) << " path " << int(path) << " level " << level;
            }
    // Pricing across the whole sweep, level 0 included, must not log a script message.
    EXPECT_TRUE(CapturedScriptMessages().empty());
}

TEST_F(UpgradeConsoleTest, CostFollowsTheSelectedBranchNotThePassedWorkstation) {
    // The entries are the levels of automatic, cooldown and quality, in that order. The two
    // workstations differ at cooldown, 1 against 3, so the price tells which of them was read.
    uniform->UpgradeLevels = {0, 1, 1};
    artillery->UpgradeLevels = {0, 3, 1};
    EXPECT_EQ(Cost(UpgradeType::Automatic), 3500);
    EXPECT_EQ(Cost(UpgradeType::Automatic, artillery), 3500) << "the argument is not used";
    console->SelectedTerminal = JobType::Artillery;
    EXPECT_EQ(Cost(UpgradeType::Automatic), 9000);
    // Passing the uniform workstation would give 100 at its level 1 if the argument counted. The
    // selected artillery branch at level 3 gives 156.
    EXPECT_EQ(Cost(UpgradeType::FasterCooldown, uniform), 156) << "the artillery workstation's level 3";

    // Overridden tables: both arrays of a path are read at the branch's index.
    console->BaseCooldownCost = {1.f, 2.f, 1000.f};
    // Artillery is index 2, so level 3 costs 1000 * 1.5 * 1.5 = 2250. Taking either array at
    // another index would give a clearly different number.
    console->Cooldown_PercentageIncrease = {9.f, 9.f, 0.5f};
    EXPECT_EQ(Cost(UpgradeType::FasterCooldown), 2250);

    // No workstation on the branch: level 0, the base cost.
    console->ArtilleryTerminal = nullptr;
    EXPECT_EQ(Cost(UpgradeType::FasterCooldown), 1000);
    EXPECT_EQ(Cost(UpgradeType::Automatic), 9000);
}

TEST_F(UpgradeConsoleTest, HugeCostsSaturateAndHugeLevelsArePricedAtOnce) {
    console->SelectedTerminal = JobType::Artillery;
    artillery->UpgradeLevels = {56, 1, 1};
    EXPECT_GT(Cost(UpgradeType::Automatic), 1'900'000'000) << "still in range";
    artillery->UpgradeLevels = {57, 1, 1};
    EXPECT_EQ(Cost(UpgradeType::Automatic), INT32_MAX) << "the first level beyond the int32 range";
    // Compounding to the end would take some two billion steps here, although the answer is
    // settled from level 57 on.
    artillery->UpgradeLevels = {INT32_MAX, 1, 1};
    EXPECT_EQ(Cost(UpgradeType::Automatic), INT32_MAX);
    // An increase of -1 multiplies by 1 + -1 = 0, so the cost is 0 from level 2 on. The level is
    // still INT32_MAX, which makes this the second case where the result settles long before the
    // last level.
    console->Auto_PercentageIncrease = {0.25f, 0.25f, -1.f};
    EXPECT_EQ(Cost(UpgradeType::Automatic), 0) << "a running cost that reaches 0 stays there";
}

// Follows three purchases on one branch. Each raises its path from level 1 to 2 and awards one
// point, and the first also reports the first completed upgrade.
TEST_F(UpgradeConsoleTest, PurchaseAppliesThePathAwardsAPointAndReportsTheFirstUpgradeOnce) {
    // The workstation needs its own link to the manager: the terminal upgrade entries depend on
    // it, while the first-upgrade report goes through the console's link.
    rations->AchievementManager = achievements;
    rations->Cooldown_IncreasePerLevel = 0.5f;
    console->SelectedTerminal = JobType::Ration;
    console->CallFunctionByName("IncrementCooldown");
    EXPECT_EQ(console->UpgradeRequest, UpgradeType::FasterCooldown);
    // The three numbers are branch, path and new level: rations is 1, cooldown is 1, and the level
    // is now 2. The workstation's entry comes before the point, and the first-upgrade report
    // closes the purchase.
    EXPECT_EQ(Calls(), (Strings{"HandleTerminalUpgrades 1 1 2", "citizen AwardCitizenPoints 1", "HandleFirstUpgradeCompleted"}));
    EXPECT_FLOAT_EQ(rations->SpeedMultiplier, 2.f) << "the workstation applied its level 2";
    EXPECT_TRUE(console->JobUpgradeOneCompleted);

    Calls().clear();
    console->CallFunctionByName("IncrementAuto");
    // Quality is the third path bought, which completes the branch. That report falls between the
    // upgrade entry and the point, because the workstation finishes its own work before the
    // console makes the award.
    console->CallFunctionByName("IncrementQuality");
    EXPECT_EQ(console->UpgradeRequest, UpgradeType::BetterQuality);
    EXPECT_EQ(Calls(), (Strings{"HandleTerminalUpgrades 1 0 2", "citizen AwardCitizenPoints 1", "HandleTerminalUpgrades 1 2 2",
                                "HandleAllRationBranchesUnlocked", "citizen AwardCitizenPoints 1"}))
        << "later purchases make no first-upgrade report";
    EXPECT_TRUE(rations->CanAutomate);
    EXPECT_EQ(citizens->IndependentCitizenPoints, 3);
    EXPECT_TRUE(uniform->UpgradeLevels == (std::vector<int32_t>{1, 1, 1})) << "only the selected branch";
}

// A purchase needs a live workstation on the selected branch. Without one the requested path is
// still stored in UpgradeRequest, but nothing is awarded or reported and the first-upgrade flag
// stays clear.
TEST_F(UpgradeConsoleTest, PurchaseOnABranchWithoutWorkstationIsRefused) {
    console->RationTerminal = nullptr;
    console->SelectedTerminal = JobType::Ration;
    console->CallFunctionByName("IncrementCooldown");
    EXPECT_EQ(console->UpgradeRequest, UpgradeType::FasterCooldown);
    EXPECT_TRUE(Calls().empty()) << "no point and no first-upgrade report for nothing bought";
    EXPECT_FALSE(console->JobUpgradeOneCompleted);

    console->SelectedTerminal = JobType::Artillery;
    // The console's reference is left in place here; the actor behind it is destroyed, which must
    // have the same effect as a null reference.
    artillery->K2_DestroyActor();
    console->CallFunctionByName("IncrementQuality");
    EXPECT_TRUE(Calls().empty()) << "a workstation that is gone counts as unset";

    // The earlier refusals must not have used up the first-upgrade report, so it appears with this
    // purchase. The uniform workstation has no achievement manager in this test, hence no terminal
    // upgrade entry.
    console->SelectedTerminal = JobType::Uniform;
    console->CallFunctionByName("IncrementQuality");
    EXPECT_EQ(Calls(), (Strings{"citizen AwardCitizenPoints 1", "HandleFirstUpgradeCompleted"}));
}

TEST_F(UpgradeConsoleTest, AllBranchesAreReportedOnceWhenEveryWorkstationHasEveryPath) {
    // Sets the flags directly instead of buying, so no purchase entries get into the log.
    const auto buyAll = [](game::Terminal* t) { t->AllUpgradesUnlockStatus = {true, true, true}; };
    buyAll(rations);
    buyAll(artillery);
    // Eight of the nine flags are set; the single missing one has to hold back the report.
    uniform->AllUpgradesUnlockStatus = {true, false, true};
    console->CheckIfAllJobBranchesUnlocked();
    EXPECT_TRUE(Calls().empty());
    EXPECT_FALSE(console->AllJobBranchesUnlocked);

    buyAll(uniform);
    console->RationTerminal = nullptr;
    console->CheckIfAllJobBranchesUnlocked();
    EXPECT_TRUE(Calls().empty()) << "an unset workstation stops the check";

    console->RationTerminal = rations;
    // Called twice on purpose: the second check finds everything complete again but must not add
    // another entry.
    console->CheckIfAllJobBranchesUnlocked();
    console->CheckIfAllJobBranchesUnlocked();
    EXPECT_EQ(Calls(), (Strings{"HandleAllBranchesUnlocked"}));
    EXPECT_TRUE(console->AllJobBranchesUnlocked);
}

// Walks through the unlock with a real screen. The last number in each achievement entry is the
// job most recently passed to ActivateTerminal: 0 for uniform, 2 for artillery.
TEST_F(UpgradeConsoleTest, UnlocksOpenTheScreenAndReportWithTheLatestJob) {
    game::UpgradeTerminal_UI* screen = MakeScreen();
    ASSERT_EQ(console->Screen.Get(), screen) << "the screen handed itself over";

    ParamBlock activate(*console->FindFunction("ActivateTerminal"));
    // The registered parameter name contains a space. The result is asserted because uniform has
    // the value 0, so an argument that was never set could pass for it.
    ASSERT_TRUE(activate.Set("Terminal Activated", JobType::Uniform));
    console->CallFunctionByName("ActivateTerminal", activate);
    EXPECT_TRUE(Calls().empty()) << "the uniform workstation alone does not open the shop";

    console->CallFunctionByName("UnlockUpgradeTerminal");
    EXPECT_EQ(Calls(), (Strings{"HandleAchievement \"\" type 2 level 0"}));
    EXPECT_EQ(screen->GetPage(), game::UpgradePage::Branches);

    Calls().clear();
    // The block is used again with its one argument overwritten. Artillery opens the shop from
    // within ActivateTerminal, and the explicit unlock that follows gives the second entry.
    activate.Set("Terminal Activated", JobType::Artillery);
    console->CallFunctionByName("ActivateTerminal", activate);
    console->CallFunctionByName("UnlockUpgradeTerminal");
    EXPECT_EQ(Calls(), (Strings{"HandleAchievement \"\" type 2 level 2", "HandleAchievement \"\" type 2 level 2"}))
        << "nothing guards a second unlock";

    // Opening the shop through the console does not mark a branch as available on the screen; that
    // takes the separate UnlockRations and UnlockArtillery calls.
    EXPECT_FALSE(screen->RationsTerminalUnlocked);
    console->CallFunctionByName("UnlockRations");
    console->CallFunctionByName("UnlockArtillery");
    EXPECT_TRUE(screen->RationsTerminalUnlocked);
    EXPECT_TRUE(screen->ArtilleryTerminalUnlocked);
}

// MakeScreen is not called, so the console has no screen to forward to. Screen calls must then
// pass quietly while the achievement report still goes out.
TEST_F(UpgradeConsoleTest, WithoutItsScreenTheConsoleStillReports) {
    ParamBlock activate(*console->FindFunction("ActivateTerminal"));
    activate.Set("Terminal Activated", JobType::Ration);
    console->CallFunctionByName("ActivateTerminal", activate);
    console->CallFunctionByName("UnlockRations");
    console->CallFunctionByName("Move To Next Area");
    // Called without a parameter block, so the cue arrives as null and is logged as "none".
    console->CallFunctionByName("PlayTerminalSounds");
    EXPECT_EQ(Calls(), (Strings{"HandleAchievement \"\" type 2 level 1", "cue none"}));
    EXPECT_TRUE(CapturedScriptMessages().empty());
}

// The workstation calls the console by its registered names; a misnamed argument would open the
// shop as the uniform branch or not at all.
TEST_F(UpgradeConsoleTest, AWorkstationsUnlockReachesTheRealConsole) {
    game::UpgradeTerminal_UI* screen = MakeScreen();
    credit->AvailableCredit = 1000;
    rations->CreditManager = credit;
    // Replaces the null link the fixture leaves on each workstation, so that the unlock goes on to
    // the console under test.
    rations->UpgradeTerminal = console;
    bool activated = false;
    testing::internal::CaptureStderr();
    rations->ActivateTerminal(activated);
    // Pending log output has to reach stderr before the capture is read, otherwise a warning could
    // be missed and the check would pass for the wrong reason.
    log::Flush();
    EXPECT_EQ(testing::internal::GetCapturedStderr().find("ActivateTerminal"), std::string::npos) << "no call warning";
    ASSERT_TRUE(activated);
    // Compares just the achievement entries, so other calls logged during the unlock do not matter
    // here. Level 1 is the ration branch, which shows that the job arrived as an argument.
    EXPECT_EQ(CallsWith("HandleAchievement"), (Strings{"HandleAchievement \"\" type 2 level 1"}));
    EXPECT_EQ(screen->GetPage(), game::UpgradePage::Branches);
    EXPECT_TRUE(screen->RationsTerminalUnlocked);
    EXPECT_FALSE(screen->ArtilleryTerminalUnlocked);
}

TEST_F(UpgradeConsoleTest, FirstInteractionBroadcastsTheVoiceOverDispatcher) {
    // The achievement manager serves merely as a recording target here: its handler takes no
    // arguments, like the dispatcher, and leaves a log entry when called.
    console->UpgradeVO.AddDynamic(achievements, Name("HandleAllBranchesUnlocked"));
    console->CallFunctionByName("First Interaction");
    EXPECT_EQ(Calls(), (Strings{"HandleAllBranchesUnlocked"}));
    // Lookup uses the exact registered name. "First Interaction" and "Move To Next Area" contain
    // spaces, and the spellings without them must not resolve.
    EXPECT_EQ(console->FindFunction("FirstInteraction"), nullptr);
    EXPECT_EQ(console->FindFunction("MoveToNextArea"), nullptr);
}

TEST_F(UpgradeConsoleTest, SoundsPlayOnTheConsolesAudio) {
    // Borrows a cue from the assets of the screen's class. Which one it is does not matter, as the
    // test compares the pointer that reaches the audio component.
    auto* cue = GetUsedAsset<SoundCue>(game::UpgradeTerminal_UI::StaticClass(), 16);
    ParamBlock block(*console->FindFunction("PlayTerminalSounds"));
    block.Set("Sound", ObjectRef<SoundCue>(cue));
    console->CallFunctionByName("PlayTerminalSounds", block);
    EXPECT_EQ(console->Audio->Sound.Get(), cue);
    EXPECT_TRUE(console->Audio->IsActive());
}

// Uses a plain character instead of the player's class. A tick follows each placement so that the
// overlap is processed before the cursor state is read, first outside the box, then inside, then
// outside again.
TEST_F(UpgradeConsoleTest, AnyActorInTheTriggerBoxShowsTheCursor) {
    game::UpgradeTerminal_UI* screen = MakeScreen();
    auto* visitor = Spawn<Character>("Visitor", {1000.f, 0.f, 0.f});
    world->Tick(0.1f);
    EXPECT_EQ(screen->CursorVisibility, ESlateVisibility::Hidden);
    visitor->SetActorLocation(kConsoleLocation + Vector{0.f, 30.f, -50.f});
    world->Tick(0.1f);
    EXPECT_EQ(screen->CursorVisibility, ESlateVisibility::HitTestInvisible);
    visitor->SetActorLocation({1000.f, 0.f, 0.f});
    world->Tick(0.1f);
    EXPECT_EQ(screen->CursorVisibility, ESlateVisibility::Hidden);
}

TEST_F(UpgradeConsoleTest, ConstructionScriptChangesNothing) {
    // Artillery is not the default selection, so a construction script that reset the member would
    // be noticed.
    console->SelectedTerminal = JobType::Artillery;
    console->CallFunctionByName("UserConstructionScript");
    EXPECT_EQ(console->SelectedTerminal, JobType::Artillery);
    EXPECT_EQ(console->UniformTerminal.Get(), uniform);
}

}  // namespace
}  // namespace veska::test
