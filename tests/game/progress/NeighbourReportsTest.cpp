// Every report the built classes make by name into the achievement manager reaches its registered
// function with the parameters' names and types, so no call-by-name warning is written.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "game/economy/CitizenSystem.h"
#include "game/economy/CreditSystem.h"
#include "game/terminals/TerminalA.h"
#include "game/terminals/TerminalB.h"
#include "game/terminals/TerminalC.h"
#include "game/upgrades/UpgradeTerminal.h"
#include "tests/game/progress/ProgressFixture.h"

namespace veska::test {
namespace {

// Uses real economy, workstation and console classes in place of recording ones, so the names and
// parameters under test are those the callers really use.
class NeighbourReportsTest : public ProgressTest {
protected:
    // Takes over whatever credit and console hold at the time of the call, so both must be spawned
    // first. The cost of 0 lets each workstation be activated whatever the balance.
    template <class T>
    T* Workstation(const char* name) {
        T* t = world->SpawnActor<T>(name);
        t->CreditManager = credit;
        t->TerminalUnlockCost = 0;
        t->AchievementManager = manager;
        t->UpgradeTerminal = console;
        return t;
    }
    // Looks only at waiting goals, so it is of use only while the manager is kept busy and nothing
    // leaves the stack.
    bool Queued(const std::string& text) const {
        return std::any_of(manager->AchievementStack.begin(), manager->AchievementStack.end(),
                           [&](const game::Goal& g) { return g.AchievementText.ToString() == text; });
    }
    game::UpgradeTerminal* console = nullptr;
};

TEST_F(NeighbourReportsTest, EveryReportArrivesWithoutAWarning) {
    // The HUD wrote itself into both when the fixture showed it.
    EXPECT_EQ(manager->HUDReference.Get(), hud);
    EXPECT_EQ(dialog->HUDReference.Get(), hud);
    credit = world->SpawnActor<game::CreditSystem>("Credit");
    citizen = world->SpawnActor<game::CitizenSystem>("Citizens");
    console = world->SpawnActor<game::UpgradeTerminal>("Console");
    // Added to the 20 earned later, this makes the 120 expected in TotalCreditEarned.
    credit->AvailableCredit = 100;
    credit->AchievementManager = manager;
    // With one point per level, the single point awarded below is enough to gain a level.
    citizen->CitizenPointsPerLevel = 1;
    citizen->AchievementManager = manager;
    console->AchievementManager = manager;
    console->CitizenSystem = citizen;
    auto* uniforms = Workstation<game::TerminalA>("Uniforms");
    auto* rations = Workstation<game::TerminalB>("Rations");
    auto* artillery = Workstation<game::TerminalC>("Artillery");
    // The type decides to which job a report is credited, so the second and third workstations are
    // told apart from the first.
    rations->TerminalType = game::JobType::Ration;
    artillery->TerminalType = game::JobType::Artillery;
    console->UniformTerminal = uniforms;
    console->RationTerminal = rations;
    console->ArtilleryTerminal = artillery;

    manager->isCurrentlyProcessingAchievement = true;  // everything waits in the queue to be looked at
    // One goal for each of the three activations. Unlike the branch lists, these entries carry the
    // completed mark themselves, as the check of TerminalUnlockVO shows.
    manager->TerminalUnlockVO = {MakeGoal(0, "unlock 0"), MakeGoal(0, "unlock 1"), MakeGoal(0, "unlock 2")};
    // Each job gets a goal on a different path, asking for level 0, so the first purchase reaches
    // it. The resulting indexes, {0, 1, 0}, {0, 0, 1} and {1, 0, 0}, would reveal a mixed-up job
    // or path.
    for (auto* list : {&manager->UniformUnlock_Cooldown, &manager->RationUnlock_Quality, &manager->ArtilleryUnlock_Automatic})
        *list = {MakeGoal(0, "path")};
    manager->AllUniformBranchesUnlocked = MakeGoal(0, "all uniform");
    manager->AllRationBranchesUnlocked = MakeGoal(0, "all ration");
    manager->AllArtilleryBranchesUnlocked = MakeGoal(0, "all artillery");
    manager->AllBranchesUnlocked = MakeGoal(0, "all branches");
    manager->FirstUpgradeCompleted = MakeGoal(0, "first upgrade");

    // The starting level is noted so that only the levels gained are compared with the manager's
    // count.
    const int32_t startLevel = citizen->CitizenLevel;
    testing::internal::CaptureStderr();
    credit->EarnedCredit(20);
    citizen->AwardCitizenPoints(1);
    // Activation comes first and its result is checked, so the steps that follow work with
    // unlocked workstations.
    for (game::Terminal* t : std::initializer_list<game::Terminal*>{uniforms, rations, artillery}) {
        bool activated = false;
        t->ActivateTerminal(activated);
        EXPECT_TRUE(activated);
        t->ShowSmiley(5);
    }
    // Nine purchases, three paths for each of three jobs, so that every branch has been bought
    // before the console is asked whether all are unlocked.
    for (game::Terminal* t : std::initializer_list<game::Terminal*>{uniforms, rations, artillery})
        for (game::UpgradeType path : {game::UpgradeType::Automatic, game::UpgradeType::FasterCooldown, game::UpgradeType::BetterQuality}) {
            // The increment functions take no job. They act on the selected one, so this has to be
            // set before each of them.
            console->SelectedTerminal = t->TerminalType;
            switch (path) {
                case game::UpgradeType::Automatic: console->IncrementAuto(); break;
                case game::UpgradeType::FasterCooldown: console->IncrementCooldown(); break;
                default: console->IncrementQuality(); break;
            }
        }
    console->CheckIfAllJobBranchesUnlocked();
    console->UnlockUpgradeTerminal();
    // Pushes out lines the log may still hold back; it has to come before the capture ends, or a
    // warning could be missed.
    log::Flush();
    const std::string logged = testing::internal::GetCapturedStderr();
    // A report that finds no matching function or parameters would leave a warning here. The whole
    // log is printed on failure, which names the report at fault.
    EXPECT_EQ(logged.find("LogObject: Warning"), std::string::npos) << logged;

    EXPECT_EQ(manager->TotalCreditEarned, 120);
    EXPECT_GE(manager->TotalCitizenLevels, 1);
    // Counts reports against levels, so a level gained without a report, or reported twice, would
    // show.
    EXPECT_EQ(manager->TotalCitizenLevels, citizen->CitizenLevel - startLevel) << "every level gained is reported";
    for (const game::Goal& unlock : manager->TerminalUnlockVO) EXPECT_TRUE(unlock.Achieved);
    EXPECT_EQ(manager->TotalUniformsPressed, 1);
    EXPECT_EQ(manager->TotalRationsPrepared, 1);
    EXPECT_EQ(manager->TotalArtilleryManufactured, 1);
    EXPECT_EQ(manager->CurrentUniformBranchIndexes, (std::vector<int32_t>{0, 1, 0}));
    EXPECT_EQ(manager->CurrentRationBranchIndexes, (std::vector<int32_t>{0, 0, 1}));
    EXPECT_EQ(manager->CurrentArtilleryBranchIndexes, (std::vector<int32_t>{1, 0, 0}));
    // These goals have no index to check, so their presence in the held queue is the proof that
    // the reports arrived.
    for (const char* text : {"all uniform", "all ration", "all artillery", "all branches", "first upgrade"}) EXPECT_TRUE(Queued(text)) << text;
    // Barks are allowed by the first-upgrade report, so this confirms its second effect besides
    // the queued goal.
    EXPECT_TRUE(dialog->AllowBarks);
    EXPECT_EQ(manager->IncomingAchievement.Type, game::AchievementType::Unlock) << "the console's unlock record";
}

}  // namespace
}  // namespace veska::test
