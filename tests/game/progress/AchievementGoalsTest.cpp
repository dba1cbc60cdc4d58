// The manager's counters: one goal per report in list order, counters going on past their lists,
// the first credit goal opening the shop, cheating, workstation unlocks, single goals, and the end
// of the area exactly once and in order.
#include <gtest/gtest.h>

#include "engine/core/ScriptMessages.h"
#include "engine/object/CallByName.h"
#include "tests/game/progress/ProgressFixture.h"

namespace veska::test {
namespace {

class AchievementGoalsTest : public ProgressTest {
protected:
    // Keeps the shown achievements from the shared call record, leaving out what doors, consoles
    // and workstations were told.
    std::vector<std::string> Shown() { return CallsWith("achievement "); }
};

TEST_F(AchievementGoalsTest, CreditGoalsAreMetOnePerReportAndTheFirstOpensTheShop) {
    auto* console = world->SpawnActor<RecordingConsole>("Console");
    // Linked both ways: the manager tells the console to unlock, and the console reports that
    // unlock back to the manager.
    console->AchievementManager = manager;
    manager->UpgradeTerminal = console;
    manager->CreditGoals = Goals({50, 100}, "credit ");

    manager->HandleCredits(120);  // past both targets: only the first is met
    // The order matters: the achievement is shown before the shop is opened.
    EXPECT_EQ(Calls(), (Strings{"achievement credit 50 @0", "console UnlockUpgradeTerminal"}));
    EXPECT_EQ(manager->CurrentCreditGoalIndex, 1);
    EXPECT_TRUE(manager->CreditGoals[0].Achieved);
    EXPECT_FALSE(manager->CreditGoals[1].Achieved);
    // The console reported its unlock back inside the call, before the index moved on.
    EXPECT_EQ(manager->IncomingAchievement.Type, game::AchievementType::Unlock);

    // The total becomes 30, not 120 + 30 = 150, and the index does not go back although 30 is
    // below the first target.
    manager->HandleCredits(30);  // spent down: the balance overwrites the total
    EXPECT_EQ(manager->TotalCreditEarned, 30);
    EXPECT_EQ(manager->CurrentCreditGoalIndex, 1);
    manager->ClearAchievementStack();
    // Exactly the target is enough: 100 meets the goal of 100. The queue was emptied just before,
    // so the one entry found afterwards is this goal.
    manager->HandleCredits(100);
    EXPECT_EQ(manager->CurrentCreditGoalIndex, 2);
    EXPECT_TRUE(manager->CreditGoals[1].Achieved);
    EXPECT_EQ(manager->AchievementStack.size(), 1u) << "the second goal waits behind the first";
    EXPECT_EQ(CallsWith("console UnlockUpgradeTerminal").size(), 1u) << "only the first goal opens the shop";

    // With the index at 2, the length of the list, a report only updates the total.
    manager->HandleCredits(5000);
    EXPECT_EQ(manager->CurrentCreditGoalIndex, 2);
    EXPECT_EQ(manager->TotalCreditEarned, 5000);
}

TEST_F(AchievementGoalsTest, WithoutAConsoleTheFirstCreditGoalStillCountsAndMovesOn) {
    // No console is assigned here, so the step that opens the shop has nothing to call; the goal
    // must be marked and shown all the same.
    manager->CreditGoals = Goals({10}, "credit ");
    manager->HandleCredits(10);
    EXPECT_EQ(manager->CurrentCreditGoalIndex, 1);
    EXPECT_EQ(Shown(), (Strings{"achievement credit 10 @0"}));
}

// Pointers to members let one loop run the same checks on three separate lists, totals and
// indices. A new delivery kind needs one more row in the table.
struct DeliveryCase {
    const char* report;
    std::vector<game::Goal> game::AchievementManager::*goals;
    int32_t game::AchievementManager::*total;
    int32_t game::AchievementManager::*index;
};

TEST_F(AchievementGoalsTest, EachDeliveryMeetsTheNextGoalAndCountsOnPastTheList) {
    const DeliveryCase cases[] = {
        {"HandleUniformsPressed", &game::AchievementManager::UniformGoals, &game::AchievementManager::TotalUniformsPressed,
         &game::AchievementManager::CurrentUniformGoalIndex},
        {"HandleRationsPrepared", &game::AchievementManager::RationGoals, &game::AchievementManager::TotalRationsPrepared,
         &game::AchievementManager::CurrentRationsIndex},
        {"HandleArtilleryManufactured", &game::AchievementManager::ArtilleryGoals, &game::AchievementManager::TotalArtilleryManufactured,
         &game::AchievementManager::CurrentArtilleryGoalIndex},
    };
    for (const DeliveryCase& c : cases) {
        SCOPED_TRACE(c.report);
        // A new manager for each row, so the totals start at zero and no row sees another's
        // reports.
        auto* m = world->SpawnActor<game::AchievementManager>(c.report);
        m->AcceptAchievements = false;  // the queue is not under test here
        m->*c.goals = Goals({1, 1}, "item ");
        // Two goals and four reports: the index stops at 2, the length of the list, while the
        // total goes on to 3 and 4.
        const std::pair<int32_t, int32_t> afterEach[] = {{1, 1}, {2, 2}, {3, 2}, {4, 2}};  // total, index
        for (const auto& [total, index] : afterEach) {
            // Called by name, so the check also covers that the report is registered under that
            // name.
            EXPECT_TRUE(CallByName(m, c.report));
            EXPECT_EQ(m->*c.total, total);
            EXPECT_EQ(m->*c.index, index);
        }
        // The brackets around the member access are needed, since indexing binds tighter than the
        // ->* operator.
        EXPECT_TRUE((m->*c.goals)[0].Achieved && (m->*c.goals)[1].Achieved);
    }
    // The reports beyond the list must not have tried to read a goal there, which would have left
    // an array error.
    EXPECT_TRUE(CapturedScriptMessages().empty());
}

TEST_F(AchievementGoalsTest, TheLastCitizenLevelGoalEndsTheAreaOnceInOrder) {
    auto* door = world->SpawnActor<RecordingDoor>("Door");
    auto* console = world->SpawnActor<RecordingConsole>("Console");
    auto* first = world->SpawnActor<RecordingTerminal>("WorkstationA");
    auto* second = world->SpawnActor<RecordingTerminal>("WorkstationB");
    manager->FinalLockedDoor = door;
    manager->UpgradeTerminal = console;
    manager->Terminals = {first, nullptr, second};  // an empty entry is skipped
    manager->AcceptAchievements = false;
    manager->CitizenLevelGoals = Goals({1, 2, 3}, "level ");
    // Equal limits fix the active time at 60, and deactivation is switched on first so that
    // finding it off at the end shows the manager did it.
    overseer->MinActiveTime = overseer->MaxActiveTime = 60.f;
    overseer->EnableDeactivations();

    // Goals 1, 2 and 3 are met one per call. The first two leave the record empty, because
    // achievements are not accepted and only the last goal ends the area.
    manager->HandleCitizenLevels();
    manager->HandleCitizenLevels();
    EXPECT_TRUE(Calls().empty());
    manager->HandleCitizenLevels();
    // The full sequence in order: door, overseer, workstations in list order, then the console.
    // Comparing the whole record also proves that nothing else was called.
    EXPECT_EQ(Calls(), (Strings{"door UnlockRequirementFulfilled", "StopDeactivation", "WorkstationA MoveToNextArea",
                                "WorkstationB MoveToNextArea", "console Move To Next Area"}));
    EXPECT_FALSE(overseer->CanDeactivate);
    EXPECT_EQ(overseer->CurrentState, game::VESKA_PowerState::Active);
    Calls().clear();
    // The index is already past the last goal, so the ending must not run a second time.
    manager->HandleCitizenLevels();
    EXPECT_TRUE(Calls().empty()) << "a fourth level only counts";
    EXPECT_EQ(manager->TotalCitizenLevels, 4);
    EXPECT_EQ(manager->CurrentCitizenGoalIndex, 3);
}

TEST_F(AchievementGoalsTest, TheAreaEndsWithoutDoorAndOverseerAndAnEmptyListNeverEndsIt) {
    auto* console = world->SpawnActor<RecordingConsole>("Console");
    manager->UpgradeTerminal = console;
    // Door and overseer are both absent, but the ending must still get through to the console, its
    // last step.
    manager->VeskaAI = nullptr;
    manager->CitizenLevelGoals = Goals({1}, "level ");
    manager->HandleCitizenLevels();
    EXPECT_EQ(CallsWith("console"), (Strings{"console Move To Next Area"}));

    // With an empty list the index equals the list length from the start. That must not be taken
    // for having met the last goal, however many levels are reported.
    auto* idle = world->SpawnActor<game::AchievementManager>("Idle");
    idle->UpgradeTerminal = console;
    Calls().clear();
    for (int i = 0; i < 5; ++i) idle->HandleCitizenLevels();
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(idle->TotalCitizenLevels, 5);
}

TEST_F(AchievementGoalsTest, CheatingIsAchievedOnTheTargetCallExactly) {
    manager->Cheated = MakeGoal(0, "cheater");
    for (int call = 1; call <= 7; ++call) {
        manager->HandleCheating();
        EXPECT_EQ(manager->TimesCheated, call);
        // False for calls 1 to 4 and true from call 5 on, although the goal was made with target
        // 0. Calls 6 and 7 keep the flag and do not show the achievement again.
        EXPECT_EQ(manager->Cheated.Achieved, call >= 5);
    }
    EXPECT_EQ(Shown(), (Strings{"achievement cheater @0"}));
}

TEST_F(AchievementGoalsTest, AnUnlockProcessesTheJobTypesEntryEveryTime) {
    // The job type picks the entry by position: Ration is index 1. The target of 99 plays no part,
    // as a single unlock already marks the entry.
    manager->TerminalUnlockVO = {MakeGoal(99, "uniforms"), MakeGoal(99, "rations"), MakeGoal(99, "artillery")};
    manager->HandleTerminalUnlocks(game::JobType::Ration);
    manager->HandleTerminalUnlocks(game::JobType::Ration);
    EXPECT_TRUE(manager->TerminalUnlockVO[1].Achieved);
    EXPECT_FALSE(manager->TerminalUnlockVO[0].Achieved);
    ASSERT_EQ(manager->AchievementStack.size(), 1u);  // one on show, one waiting
    EXPECT_EQ(manager->AchievementStack[0].AchievementText.ToString(), "rations");
    // The waiting entry carries the completed flag too, so the goal is marked before it is queued.
    EXPECT_TRUE(manager->AchievementStack[0].Achieved);
    EXPECT_EQ(Shown(), (Strings{"achievement rations @0"}));
}

TEST_F(AchievementGoalsTest, AShortUnlockListReportsTheArrayErrorAndQueuesNothing) {
    manager->TerminalUnlockVO = {MakeGoal(0, "uniforms")};
    // Artillery stands for index 2, while the list ends at index 0. The list must not grow to fit
    // and no empty achievement may be started.
    manager->HandleTerminalUnlocks(game::JobType::Artillery);
    EXPECT_TRUE(WasScriptMessageReported("Attempted to access index 2 from array of length 1!"));
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(manager->isCurrentlyProcessingAchievement);
    EXPECT_EQ(manager->TerminalUnlockVO.size(), 1u);
}

TEST_F(AchievementGoalsTest, SingleGoalsAreQueuedOnEveryCall) {
    using M = game::AchievementManager;
    const std::pair<const char*, game::Goal M::*> singles[] = {
        {"HandleApartmentRoomOneUnlock", &M::AptRoomOneUnlock}, {"HandleApartmentRoomTwoUnlock", &M::AptRoomTwoUnlock},
        {"HandleFirstCitizenPoint", &M::FirstCitizenPointGoal}, {"UnlockedCheatTerminal", &M::CheatTerminalUnlock},
        {"HandleFirstJobCompleted", &M::FirstJob}};
    for (const auto& [report, member] : singles) {
        SCOPED_TRACE(report);
        auto* m = world->SpawnActor<M>(report);
        // Read before the next line replaces the goal, as it is the default value that counts
        // here.
        EXPECT_EQ((m->*member).VOSequence, -1) << "a single goal has no voice-over by default";
        m->*member = MakeGoal(0, report);
        m->isCurrentlyProcessingAchievement = true;  // hold the queue so both calls stay in it
        CallByName(m, report);
        CallByName(m, report);
        ASSERT_EQ(m->AchievementStack.size(), 2u);
        EXPECT_EQ(m->AchievementStack[1].AchievementText.ToString(), report);
        // The queue takes the goal, but the member itself stays unmarked, which is why a second
        // call can queue it again.
        EXPECT_FALSE((m->*member).Achieved) << "a single goal keeps its flag";
    }
}

TEST_F(AchievementGoalsTest, TheSecondApartmentRoomStopsTheBarks) {
    // Switched on beforehand, so the first room can be seen to leave it alone and the second to
    // turn it off.
    dialog->AllowBarks = true;
    manager->HandleApartmentRoomOneUnlock();
    EXPECT_TRUE(dialog->AllowBarks);
    manager->HandleApartmentRoomTwoUnlock();
    EXPECT_FALSE(dialog->AllowBarks);
}

TEST_F(AchievementGoalsTest, GoalsAdvanceWhileAchievementsAreNotAccepted) {
    manager->AcceptAchievements = false;
    manager->UniformGoals = Goals({1}, "uniform ");
    manager->HandleUniformsPressed();
    manager->HandleFirstJobCompleted();
    EXPECT_EQ(manager->CurrentUniformGoalIndex, 1);
    EXPECT_TRUE(manager->UniformGoals[0].Achieved);
    EXPECT_TRUE(manager->AchievementStack.empty());
    EXPECT_FALSE(manager->isCurrentlyProcessingAchievement);
    // Gives the queue plenty of frames to show something late; nothing may appear.
    Frames(400);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(AchievementGoalsTest, CompletingAGoalOutsideItsListWarnsAndChangesNothing) {
    std::vector<game::Goal> list = Goals({1, 2}, "g ");
    game::Goal modified;
    // The list of two ends at index 1, hence "[3/1]" in the message. The completed copy still
    // comes back through the last parameter with its target of 7, while neither goal in the list
    // is touched.
    manager->ChangeGoalToCompleted(MakeGoal(7, "outside"), list, 3, modified);
    EXPECT_TRUE(WasScriptMessageReported("Attempted to set an invalid index on array [3/1]!"));
    EXPECT_FALSE(list[0].Achieved || list[1].Achieved);
    EXPECT_TRUE(modified.Achieved);
    EXPECT_EQ(modified.Target, 7);
}

}  // namespace
}  // namespace veska::test
