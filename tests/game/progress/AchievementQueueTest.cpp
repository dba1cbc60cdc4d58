// The achievement queue: first in, first out, each shown for its wait plus the one tick that finds
// the time used up; the branch goals; and the small entry points.
#include <gtest/gtest.h>

#include "engine/core/ScriptMessages.h"
#include "engine/object/CallByName.h"
#include "tests/game/progress/ProgressFixture.h"

namespace veska::test {
namespace {

// The cases drive the fixture's manager and judge it by the recorded calls, by its own fields, and
// by the captured script messages. Times are worked out in whole frames, since a goal's end falls
// on a definite tick and not on a rounded time.
class AchievementQueueTest : public ProgressTest {
protected:
    // Narrows the record to pop-ups, so a case that also causes subtitles can count the goals
    // shown without them.
    std::vector<std::string> Shown() { return CallsWith("achievement "); }
};

// The first goal finds the manager idle and is shown inside the call itself, at time 0, before a
// single tick. The second has to wait for it.
TEST_F(AchievementQueueTest, GoalsReachedTogetherAreShownOneAfterTheOtherForTheDefaultWait) {
    manager->ProcessAchievement(MakeGoal(0, "first"));
    manager->ProcessAchievement(MakeGoal(0, "second"));
    EXPECT_EQ(Shown(), (Strings{"achievement first @0"}));
    // The goal on show is not part of the stack: two went in, one is left waiting.
    EXPECT_EQ(manager->AchievementStack.size(), 1u);
    // 4.0 s of 1/64 s frames bring the time to zero; the next frame ends it and shows the second.
    Frames(256);
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_FLOAT_EQ(manager->TimeRemaining, 0.f);
    // Frame 257 finds nothing left and takes the next goal: 257 / 64 = 4.015625, the time recorded
    // for the second pop-up.
    Frames(1);
    EXPECT_EQ(Shown(), (Strings{"achievement first @0", "achievement second @4.015625"}));
    EXPECT_TRUE(manager->AchievementStack.empty());
    // The second goal costs the same 257 frames, 256 to use up 4.0 s and one to notice. With the
    // stack empty the manager then goes idle.
    Frames(257);
    EXPECT_FALSE(manager->isCurrentlyProcessingAchievement);
    // An exact comparison works here because 4.0 and 1/64 are both exact in binary, so 256
    // subtractions leave no remainder.
    EXPECT_EQ(manager->TimeRemaining, 0.f);
    Frames(10);
    EXPECT_EQ(Shown().size(), 2u) << "idle until the next goal";
}

// Shows that the extra tick is one tick of any size, not a fixed 1/64 s: with 1.0 s steps the goal
// ends on the fifth tick.
TEST_F(AchievementQueueTest, WithWholeSecondFramesFourTicksCountDownAndTheFifthEnds) {
    manager->ProcessAchievement(MakeGoal(0, "one"));
    for (int tick = 1; tick <= 4; ++tick) {
        manager->ReceiveTick(1.f);
        // Runs 3, 2, 1, 0. At 0 the goal still counts as being processed, because the tick that
        // uses up the time does not also end the goal.
        EXPECT_EQ(manager->TimeRemaining, 4.f - static_cast<float>(tick));
        EXPECT_TRUE(manager->isCurrentlyProcessingAchievement);
    }
    manager->ReceiveTick(1.f);
    EXPECT_FALSE(manager->isCurrentlyProcessingAchievement);
}

TEST_F(AchievementQueueTest, AVoicedGoalWaitsTheSequenceLengthReportedWhenItIsShown) {
    game::VO_Sequence sequence;
    sequence.VOSequence = {Line(Cue("Welcome", 2.f), "Welcome.", 0.5f)};
    dialog->VoiceOverSequences = {sequence};
    // The third argument picks the entry of VoiceOverSequences, here entry 0. The goal queued
    // after it has none and gets no voice-over.
    manager->ProcessAchievement(MakeGoal(0, "voiced", 0));
    manager->ProcessAchievement(MakeGoal(0, "next"));
    EXPECT_EQ(manager->TimeRemaining, 3.5f) << "2.0 s of sound, 0.5 s of pause and the sequence's second";
    EXPECT_EQ(Played2D(), (Strings{"Welcome"}));
    EXPECT_EQ(Calls(), (Strings{"achievement voiced @0", "subtitle Welcome. 2 @0"})) << "the pop-up comes before its voice-over";
    EXPECT_TRUE(overseer->isPlayingVO);
    dialog->VoiceOverSequences.clear();  // the length was taken when the goal was shown
    Frames(224);                         // 3.5 s: the sequence itself ended at 2.5 s
    EXPECT_FALSE(overseer->isPlayingVO);
    // 224 / 64 = 3.5 s only brings the time to zero. Frame 225 shows the next goal, hence 225 / 64
    // = 3.515625 below.
    EXPECT_EQ(Shown().size(), 1u);
    Frames(1);
    EXPECT_EQ(Shown().back(), "achievement next @3.515625");
}

// With nobody to report a length the time stays 0 and the default wait of 4.0 s does not step in.
// The first tick therefore already finds the time used up, and the next goal follows at 1 / 64 =
// 0.015625 s.
TEST_F(AchievementQueueTest, WithoutADialogControllerAVoicedGoalEndsOnTheNextTick) {
    manager->DialogController = nullptr;
    manager->ProcessAchievement(MakeGoal(0, "voiced", 3));
    manager->ProcessAchievement(MakeGoal(0, "next"));
    EXPECT_EQ(manager->TimeRemaining, 0.f);
    Frames(1);
    EXPECT_EQ(Shown(), (Strings{"achievement voiced @0", "achievement next @0.015625"}));
}

// The queue must not depend on the HUD to move on. After 257 frames the second goal has left the
// stack and is the one being processed, though no pop-up was recorded for either.
TEST_F(AchievementQueueTest, WithoutAHudTheWaitStillRuns) {
    manager->HUDReference = nullptr;
    manager->ProcessAchievement(MakeGoal(0, "unseen"));
    manager->ProcessAchievement(MakeGoal(0, "after"));
    EXPECT_TRUE(manager->isCurrentlyProcessingAchievement);
    Frames(257);
    EXPECT_TRUE(manager->AchievementStack.empty());
    EXPECT_TRUE(Shown().empty());
}

TEST_F(AchievementQueueTest, ClearingTheStackDropsOnlyTheWaitingGoals) {
    manager->ProcessAchievement(MakeGoal(0, "shown"));
    manager->ProcessAchievement(MakeGoal(0, "dropped"));
    manager->ProcessAchievement(MakeGoal(0, "dropped too"));
    // 100 frames here and 156 after the clearing make the 256 that use up 4.0 s, so the clearing
    // falls in the middle of the wait and must not restart or shorten it.
    Frames(100);
    manager->ClearAchievementStack();
    EXPECT_TRUE(manager->isCurrentlyProcessingAchievement);
    Frames(156);
    EXPECT_TRUE(manager->isCurrentlyProcessingAchievement) << "the one on show runs out its time";
    // Ends the goal on show and finds an empty stack, so neither dropped goal follows.
    Frames(1);
    EXPECT_FALSE(manager->isCurrentlyProcessingAchievement);
    EXPECT_EQ(Shown(), (Strings{"achievement shown @0"}));
}

// The switch turns goals away at the door instead of holding them back: the stack stays empty, so
// nothing is left to appear later. HandleCheating is under the same switch.
TEST_F(AchievementQueueTest, NotAcceptingAchievementsShowsNothing) {
    manager->AcceptAchievements = false;
    manager->ProcessAchievement(MakeGoal(0, "never"));
    manager->HandleCheating();
    Frames(10);
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(manager->AchievementStack.empty());
}

TEST_F(AchievementQueueTest, TheNextAreaReachesTheConsoleWithNoWorkstations) {
    auto* console = world->SpawnActor<RecordingConsole>("Console");
    manager->UpgradeTerminal = console;
    ClearCapturedScriptMessages();  // the console's own links, absent here
    manager->LockAllTerminals_NextArea();
    // A second call reaches the console again, as there is no guard that lets it through only
    // once.
    manager->LockAllTerminals_NextArea();
    EXPECT_EQ(Calls(), (Strings{"console Move To Next Area", "console Move To Next Area"}));
    // An empty list of workstations is a normal state and must report nothing. Each message found
    // fails the case with its own text, which is quicker to read than a count.
    for (const ScriptMessage& m : CapturedScriptMessages()) ADD_FAILURE() << m.text;
}

TEST_F(AchievementQueueTest, TheNextAreaShowsTheWorkstationsMoveOnPage) {
    auto* workstation = world->SpawnActor<game::TerminalA>("Uniforms");
    auto* screen = CreateWidget<RecordingScreenA>(world);
    workstation->TerminalUI = screen;
    manager->Terminals = {workstation};
    manager->LockAllTerminals_NextArea();
    // The whole record is compared, so turning the screen to that page is the single recorded
    // effect of the call.
    EXPECT_EQ(Calls(), (Strings{"RecordingScreenA MoveToNextArea"}));
}

TEST_F(AchievementQueueTest, AnIncomingAchievementIsOnlyStored) {
    game::Achievement record;
    record.AchievementName = "Shop";
    record.Type = game::AchievementType::Job;
    record.Level = 2;
    // The sound is filled in on purpose: the checks at the end prove that storing the record does
    // not play it.
    record.VoiceOver = Cue("Ignored", 1.f);
    EXPECT_TRUE(CallByName(manager, "HandleAchievement", Arg("AchievementData", record)));
    EXPECT_EQ(manager->IncomingAchievement.AchievementName, "Shop");
    EXPECT_EQ(manager->IncomingAchievement.Type, game::AchievementType::Job);
    EXPECT_EQ(manager->IncomingAchievement.Level, 2);
    // Compares the object itself and not its name, so the stored record must refer to the very
    // same sound.
    EXPECT_EQ(manager->IncomingAchievement.VoiceOver.Get(), record.VoiceOver.Get());
    EXPECT_FALSE(manager->isCurrentlyProcessingAchievement);
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(Played2D().empty());
}

// The line goes past the achievement queue: it is heard and subtitled at once, and the manager
// does not become busy.
TEST_F(AchievementQueueTest, AVoiceOverLinePlaysThroughTheDialogueControllerAlone) {
    EXPECT_TRUE(CallByName(manager, "HandleVoiceOver", Arg("VO Data", Line(Cue("Warning", 1.5f), "Stop that.", 0.f))));
    EXPECT_EQ(Played2D(), (Strings{"Warning"}));
    EXPECT_EQ(Calls(), (Strings{"subtitle Stop that. 1.5 @0"}));
    EXPECT_FALSE(overseer->isPlayingVO) << "a single line is no sequence";
    EXPECT_FALSE(manager->isCurrentlyProcessingAchievement);
    // The name can be called, but it adds nothing to the record: the single entry is still the
    // subtitle from above.
    EXPECT_TRUE(CallByName(manager, "PlayAchievement"));
    EXPECT_EQ(Calls().size(), 1u);
}

// ---- Upgrade branches ----

TEST_F(AchievementQueueTest, ABranchGoalIsReachedPerPurchaseInListOrder) {
    // Keeps the reached goals from being shown. The branch indexes advance all the same, so
    // progress does not depend on whether achievements are accepted.
    manager->AcceptAchievements = false;
    // Each number is the level its goal asks for, and the goal's text is the prefix followed by
    // that number.
    manager->UniformUnlock_Cooldown = Goals({1, 2, 3}, "cool ");
    manager->UniformUnlock_Quality = Goals({2, 2}, "quality ");
    manager->RationUnlock_Automatic = Goals({1, 2, 3}, "auto ");
    using game::JobType;
    using game::UpgradeType;
    // The slots stand for Automatic, FasterCooldown and BetterQuality in that order, and each
    // holds the index of the next goal in that list. The rows build on one another. For quality
    // {2, 2}: level 1 reaches nothing, level 2 moves the index to 1, level 3 meets the second
    // goal's 2 and moves it to 2, and level 4 finds the list finished.
    const struct {
        JobType job;
        UpgradeType path;
        int32_t level;
        std::vector<int32_t> uniform, ration;
    } purchases[] = {
        {JobType::Uniform, UpgradeType::FasterCooldown, 1, {0, 1, 0}, {0, 0, 0}},
        {JobType::Uniform, UpgradeType::BetterQuality, 1, {0, 1, 0}, {0, 0, 0}},  // below 2
        {JobType::Uniform, UpgradeType::BetterQuality, 2, {0, 1, 1}, {0, 0, 0}},
        {JobType::Uniform, UpgradeType::BetterQuality, 3, {0, 1, 2}, {0, 0, 0}},  // one goal per purchase
        {JobType::Uniform, UpgradeType::BetterQuality, 4, {0, 1, 2}, {0, 0, 0}},  // list finished
        {JobType::Ration, UpgradeType::Automatic, 9, {0, 1, 2}, {1, 0, 0}},       // far above: still one
        {JobType::Uniform, UpgradeType::FasterCooldown, 2, {0, 2, 2}, {1, 0, 0}},
        {static_cast<JobType>(7), UpgradeType::FasterCooldown, 9, {0, 2, 2}, {1, 0, 0}},
        {JobType::Artillery, UpgradeType::FasterCooldown, 9, {0, 2, 2}, {1, 0, 0}},  // an empty list
    };
    // One manager goes through all the rows, so the expected values hold only in this order.
    for (const auto& p : purchases) {
        EXPECT_TRUE(CallByName(manager, "HandleTerminalUpgrades", Arg("JobType", p.job), Arg("Upgrade", p.path), Arg("Level", p.level)));
        EXPECT_EQ(manager->CurrentUniformBranchIndexes, p.uniform);
        EXPECT_EQ(manager->CurrentRationBranchIndexes, p.ration);
        // No artillery goal was set up, so these must stay at zero for each row, the unknown job 7
        // included.
        EXPECT_EQ(manager->CurrentArtilleryBranchIndexes, (std::vector<int32_t>{0, 0, 0}));
    }
    // The completed mark is set on the goal that is queued and not on the list entry, so progress
    // has to be read from the indexes.
    for (const game::Goal& goal : manager->UniformUnlock_Quality) EXPECT_FALSE(goal.Achieved) << "the lists themselves never change";
    // A finished list, an empty list and an unknown job are all ordinary input: none may end in an
    // array error.
    EXPECT_TRUE(CapturedScriptMessages().empty());
}

TEST_F(AchievementQueueTest, AReachedBranchGoalIsQueuedCompleted) {
    // Pretends that a goal is on show, so the new one stays in the stack where it can be examined.
    manager->isCurrentlyProcessingAchievement = true;
    manager->ArtilleryUnlock_Automatic = Goals({1}, "auto ");
    manager->HandleTerminalUpgrades(game::JobType::Artillery, game::UpgradeType::Automatic, 1);
    ASSERT_EQ(manager->AchievementStack.size(), 1u);
    EXPECT_TRUE(manager->AchievementStack[0].Achieved);
    EXPECT_EQ(manager->AchievementStack[0].AchievementText.ToString(), "auto 1");
}

TEST_F(AchievementQueueTest, APathOutsideTheThreeReportsTheArrayErrorAndReachesNothing) {
    manager->UniformUnlock_Automatic = Goals({1}, "auto ");
    manager->HandleUniformUnlocks(static_cast<game::UpgradeType>(5), 1);
    // The length 3 is that of the index array, not of the goal list, which has one entry. The path
    // is therefore looked up in the indexes first, and the goal list is not reached.
    EXPECT_TRUE(WasScriptMessageReported("Attempted to access index 5 from array of length 3!"));
    EXPECT_EQ(manager->CurrentUniformBranchIndexes, (std::vector<int32_t>{0, 0, 0}));
    EXPECT_TRUE(Shown().empty());
}

TEST_F(AchievementQueueTest, ANegativeGoalIndexByNameReportsTheArrayErrorAndReachesNothing) {
    // Level 5 would satisfy this goal's 0, so only the index -1 can keep it from being reached.
    std::vector<game::Goal> branch = Goals({0}, "g ");
    // A value the function would not produce by itself, so that any write to the output shows.
    int32_t next = 7;
    bool achieved = false;
    manager->ProcessUpgradeList(branch, 5, -1, next, achieved);
    EXPECT_TRUE(WasScriptMessageReported("Attempted to access index -1 from array of length 1!"));
    EXPECT_FALSE(achieved);
    EXPECT_EQ(next, 7) << "the outputs are left as they were";
    EXPECT_TRUE(Shown().empty());
}

TEST_F(AchievementQueueTest, AllBranchGoalsAreQueuedOnEveryCallAndTheFirstUpgradeAllowsBarks) {
    // Makes the manager look busy, so all goals collect in the stack and can be counted.
    manager->isCurrentlyProcessingAchievement = true;
    using M = game::AchievementManager;
    // Pairs the reported name with the goal it should queue. The goal's text is set to that same
    // name, so an entry in the stack tells which report put it there.
    const std::pair<const char*, game::Goal M::*> singles[] = {{"HandleAllUniformBranchesUnlocked", &M::AllUniformBranchesUnlocked},
                                                               {"HandleAllRationBranchesUnlocked", &M::AllRationBranchesUnlocked},
                                                               {"HandleAllArtilleryBranchesUnlocked", &M::AllArtilleryBranchesUnlocked},
                                                               {"HandleAllBranchesUnlocked", &M::AllBranchesUnlocked}};
    for (const auto& [report, member] : singles) {
        manager->*member = MakeGoal(0, report);
        CallByName(manager, report);
        CallByName(manager, report);
    }
    // Four reports called twice each give 8 entries: a repeated report queues its goal again.
    // Entry 7 is the second call of the last report, as the stack keeps the order of arrival.
    ASSERT_EQ(manager->AchievementStack.size(), 8u);
    EXPECT_EQ(manager->AchievementStack[7].AchievementText.ToString(), "HandleAllBranchesUnlocked");
    // None of the four reports allows barks, so the change below is owed to the first upgrade
    // alone.
    EXPECT_FALSE(dialog->AllowBarks);
    manager->FirstUpgradeCompleted = MakeGoal(0, "first upgrade");
    manager->HandleFirstUpgradeCompleted();
    EXPECT_TRUE(dialog->AllowBarks);
    EXPECT_EQ(manager->AchievementStack.back().AchievementText.ToString(), "first upgrade");
}

}  // namespace
}  // namespace veska::test
