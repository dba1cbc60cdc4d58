/*
 * Drives one workstation through its job cycle and checks the countdown, the stage sequences, the
 * payment and the calls that go out. A test fills Process, starts the current stage with a click
 * or by switching automation on, then takes time off with world ticks or further clicks until the
 * stage ends. A stage end moves CurrentStep on, and the end of the last stage also pays and wraps
 * to step 0. Results are read from the terminal's fields and from the shared Calls() log, which
 * tests clear when earlier entries would spoil a count.
 */
#include <gtest/gtest.h>

#include "engine/object/CallByName.h"
#include "tests/game/terminals/TerminalFixture.h"

namespace veska::test {
namespace {

using Strings = std::vector<std::string>;

class TerminalJobTest : public TerminalWorldTest {
protected:
    // Appends to Process, which must still be empty if stage numbers are to match the names
    // Stage0, Stage1 and so on.
    void Stages(std::initializer_list<float> lengths) {
        int i = 0;
        for (float length : lengths) terminal->Process.push_back(Stage("Stage" + std::to_string(i++), length));
    }
    // Needs a stage that exists and is not null, since the entry is dereferenced unchecked.
    float Position(int stage) { return terminal->Process[static_cast<size_t>(stage)]->SequencePlayer->GetPlaybackPosition(); }
    // Each stage end sends the screen one UpdateNextJob, so counting those entries since the last
    // clear counts the ended stages.
    size_t StageEnds() { return CallsWith("UpdateNextJob").size(); }
};

TEST_F(TerminalJobTest, AStageEndsOnTheFrameItsCountdownReachesZero) {
    Stages({2.f, 1.f});
    Click();
    EXPECT_TRUE(terminal->isProcessingJob);
    EXPECT_FLOAT_EQ(terminal->TimeForProcess, 2.f);
    EXPECT_FLOAT_EQ(terminal->Process[0]->SequencePlayer->GetPlayRate(), 1.f);
    // Half-second frames are exact in binary: three leave 2 - 1.5 = 0.5 s, and the fourth lands on
    // exactly 0.
    for (int frame = 0; frame < 3; ++frame) world->Tick(0.5f);
    EXPECT_EQ(StageEnds(), 0u);
    EXPECT_FLOAT_EQ(terminal->CurrentDelayTime, 0.5f);
    world->Tick(0.5f);
    EXPECT_EQ(Calls(), (Strings{"RecordingScreenB ToggleRingVisibility 0", "RecordingScreenB UpdateNextJob 1"}));
    // Two more seconds would outlast the 1 s second stage, so a count still at 1 proves that it
    // never started.
    for (int frame = 0; frame < 4; ++frame) world->Tick(0.5f);
    EXPECT_EQ(StageEnds(), 1u) << "the next stage waits for a click";
    EXPECT_FALSE(terminal->isProcessingJob);
    EXPECT_FLOAT_EQ(terminal->CurrentDelayTime, terminal->TimeForProcess);
}

// The starting click takes nothing off; each later one subtracts 0.1f. From 0.5 s, rounding leaves
// about 0.000000015 s after five clicks, so a sixth is needed. From 2 s, the twentieth click ends
// the stage. Counting in double precision or in whole tenths would change these numbers.
TEST_F(TerminalJobTest, ClicksTakeTimeOffInSinglePrecision) {
    const struct {
        float length;
        int clicksToEnd;
    } cases[] = {{2.f, 20}, {0.5f, 6}};
    for (const auto& c : cases) {
        terminal->Process = {Stage("Stage" + std::to_string(c.clicksToEnd), c.length)};
        // Both cases share one terminal, so the step and the log go back to the start before each.
        terminal->CurrentStep = 0;
        Calls().clear();
        Click();  // starts the stage
        for (int click = 1; click < c.clicksToEnd; ++click) Click();
        EXPECT_TRUE(terminal->isProcessingJob) << c.length << " s after " << c.clicksToEnd - 1 << " clicks";
        EXPECT_GT(Position(0), 0.f) << "each click moves the sequence on";
        Click();
        EXPECT_FALSE(terminal->isProcessingJob) << c.length << " s after " << c.clicksToEnd << " clicks";
        EXPECT_EQ(StageEnds(), 1u);
        EXPECT_FLOAT_EQ(Position(0), 0.f) << "the ended stage's sequence is set back";
        EXPECT_EQ(CallsWith("ShowSmiley"), (Strings{"RecordingScreenB ShowSmiley 20"})) << "one stage: every end pays";
    }
}

// Each 0.2 s frame overshoots its 0.1 s stage, yet ends only that one: the surplus is not carried
// over, and every stage needs its own click.
TEST_F(TerminalJobTest, TheLastStagePaysAndTheJobStartsAgain) {
    Stages({0.1f, 0.1f, 0.1f});
    // The fixture sets this link only on the terminal; the account gets its own here for the
    // Handle calls checked below.
    credit->AchievementManager = achievements;
    for (int stage = 0; stage < 3; ++stage) {
        Click();
        world->Tick(0.2f);
    }
    // UpdateNextJob carries the step that comes next, so the third end sends 0, and the smiley
    // with the amount follows it.
    EXPECT_EQ(CallsWith("Screen"), (Strings{"RecordingScreenB ToggleRingVisibility 0", "RecordingScreenB UpdateNextJob 1",
                                            "RecordingScreenB ToggleRingVisibility 0", "RecordingScreenB UpdateNextJob 2",
                                            "RecordingScreenB ToggleRingVisibility 0", "RecordingScreenB UpdateNextJob 0",
                                            "RecordingScreenB ShowSmiley 20"}));
    EXPECT_EQ(CallsWith("Handle"), (Strings{"HandleCredits 20", "HandleRationsPrepared"}));
    EXPECT_EQ(credit->AvailableCredit, 20);
    EXPECT_EQ(terminal->CurrentStep, 0);
}

// The product loses its fraction: 20 x 0.99 = 19.8 pays 19, and 20 x 0.04 = 0.8 pays nothing. The
// negative case tells truncation from rounding down, as -12.5 gives -12 and not -13.
TEST_F(TerminalJobTest, PaymentIsTruncatedTowardsZero) {
    const struct {
        int32_t output;
        float multiplier;
        int32_t paid;
    } cases[] = {{20, 1.f, 20}, {20, 1.5f, 30}, {20, 0.99f, 19}, {20, 0.04f, 0}, {25, 0.5f, 12}, {-25, 0.5f, -12}};
    for (const auto& c : cases) {
        terminal->CreditOutput = c.output;
        terminal->CreditMultiplier = c.multiplier;
        credit->AvailableCredit = 0;
        ParamBlock block(*terminal->FindFunction("PayCredits"));
        terminal->CallFunctionByName("PayCredits", block);
        EXPECT_EQ(block.Get<int32_t>("CreditsEarnt"), c.paid) << c.output << " x " << c.multiplier;
        EXPECT_EQ(credit->AvailableCredit, c.paid);
    }
    // The last case's values, -25 and 0.5, are still set, hence the -12 expected below.
    terminal->CreditManager = nullptr;
    int32_t paid = 0;
    terminal->PayCredits(paid);
    EXPECT_EQ(paid, -12) << "computed without an account too";
}

TEST_F(TerminalJobTest, AutomationRunsJobsWithoutClicksAndStopsAfterTheRunningStage) {
    Stages({0.5f, 0.5f});
    ASSERT_TRUE(CallByName(terminal, "ToggleAutomated", Arg("Automated", true)));
    EXPECT_TRUE(terminal->isProcessingJob) << "switching on starts the current stage";
    EXPECT_EQ(Calls(), (Strings{"RecordingScreenB ToggleRingVisibility 1"}));
    // Eight frames of 0.25 s make 2 s, or four stages of 0.5 s and two payments of 20. The ring is
    // switched on five times: once by the toggle and once after each of the four ends, so the
    // third job is already running here.
    for (int frame = 0; frame < 8; ++frame) world->Tick(0.25f);  // two jobs of two stages
    EXPECT_EQ(credit->AvailableCredit, 40);
    EXPECT_EQ(CallsWith("ShowSmiley").size(), 2u);
    EXPECT_EQ(CallsWith("ToggleRingVisibility 1").size(), 5u) << "the switch and every automated start";

    world->Tick(0.25f);  // halfway through the first stage of the third job
    terminal->ToggleAutomated(false);
    EXPECT_TRUE(terminal->isProcessingJob) << "switching off leaves the running stage";
    world->Tick(0.25f);
    EXPECT_FALSE(terminal->isProcessingJob);
    EXPECT_EQ(terminal->CurrentStep, 1);
    for (int frame = 0; frame < 4; ++frame) world->Tick(0.25f);
    EXPECT_FALSE(terminal->isProcessingJob) << "the next stage waits for a click";
    EXPECT_EQ(credit->AvailableCredit, 40);
}

// With a stage running, switching on neither restarts it nor leaves it alone: it takes off one
// click's worth, 1 - 0.1 = 0.9 s.
TEST_F(TerminalJobTest, SwitchingAutomationOnDuringAStageCountsAsAClick) {
    Stages({1.f});
    Click();
    terminal->ToggleAutomated(true);
    EXPECT_FLOAT_EQ(terminal->CurrentDelayTime, 0.9f);
}

// The countdown reads the multiplier every frame, so 0.5 s at 2 takes off 1 s, while the play rate
// is set only when a stage starts.
TEST_F(TerminalJobTest, SpeedMultiplierActsOnTheRunningCountdownAtOnce) {
    Stages({2.f});
    Click();
    terminal->SpeedMultiplier = 2.f;
    world->Tick(0.5f);
    EXPECT_FLOAT_EQ(terminal->CurrentDelayTime, 1.f);
    EXPECT_FLOAT_EQ(terminal->Process[0]->SequencePlayer->GetPlayRate(), 1.f) << "the sequence keeps its rate until the next stage";
    terminal->SpeedMultiplier = 0.f;
    for (int frame = 0; frame < 10; ++frame) world->Tick(0.5f);
    EXPECT_TRUE(terminal->isProcessingJob) << "multiplier 0 freezes the countdown";
}

TEST_F(TerminalJobTest, EachNewStagePlaysAtTheSpeedMultiplier) {
    Stages({1.f, 1.f});
    terminal->SpeedMultiplier = 2.f;
    Click();
    EXPECT_FLOAT_EQ(terminal->Process[0]->SequencePlayer->GetPlayRate(), 2.f);
    world->Tick(0.5f);
    ASSERT_EQ(StageEnds(), 1u);
    terminal->SpeedMultiplier = 0.5f;
    Click();
    EXPECT_FLOAT_EQ(terminal->Process[1]->SequencePlayer->GetPlayRate(), 0.5f);
}

// Copying the click amount into the countdown makes the subtraction give exactly 0, free of the
// rounding in the click counts above. It pins the limit: zero left already ends the stage.
TEST_F(TerminalJobTest, AClickOfExactlyTheTimeLeftEndsTheStage) {
    Stages({1.f, 1.f});
    Click();
    terminal->CurrentDelayTime = terminal->AdditionalClickAmount;
    Click();
    EXPECT_FALSE(terminal->isProcessingJob);
    EXPECT_EQ(StageEnds(), 1u);
    EXPECT_EQ(terminal->CurrentStep, 1);
}

// Switching off mid-stage lets the stage run on exactly as it was: nothing but the flag changes.
TEST_F(TerminalJobTest, SwitchingAutomationOffMidStageOnlyClearsTheFlag) {
    Stages({1.f, 1.f});
    terminal->ToggleAutomated(true);
    world->Tick(0.25f);
    // Drops the ring call made by switching on, so the log holds only what switching off causes.
    Calls().clear();
    const float left = terminal->CurrentDelayTime;
    const float position = Position(0);
    const float rate = terminal->Process[0]->SequencePlayer->GetPlayRate();
    const bool playing = terminal->Process[0]->SequencePlayer->IsPlaying();
    terminal->ToggleAutomated(false);
    EXPECT_FALSE(terminal->Automated);
    EXPECT_TRUE(terminal->isProcessingJob);
    EXPECT_EQ(terminal->CurrentStep, 0);
    EXPECT_FLOAT_EQ(terminal->CurrentDelayTime, left);
    EXPECT_FLOAT_EQ(Position(0), position);
    EXPECT_FLOAT_EQ(terminal->Process[0]->SequencePlayer->GetPlayRate(), rate);
    EXPECT_EQ(terminal->Process[0]->SequencePlayer->IsPlaying(), playing);
    EXPECT_TRUE(Calls().empty()) << "no call to the screen or anyone else";
}

// The empty second stage is entered but never ends: the job stays marked as processing with a
// countdown of 0, however many clicks and frames follow.
TEST_F(TerminalJobTest, AStageWithoutASequenceBlocksTheJob) {
    terminal->Process = {Stage("First", 0.1f), nullptr};
    Click();
    world->Tick(0.2f);
    ASSERT_EQ(terminal->CurrentStep, 1);
    Calls().clear();
    for (int attempt = 0; attempt < 3; ++attempt) {
        Click();
        world->Tick(0.2f);
        EXPECT_TRUE(terminal->isProcessingJob);
        EXPECT_EQ(terminal->CurrentDelayTime, 0.f);
    }
    EXPECT_TRUE(Calls().empty()) << "no stage end and nothing paid";

    terminal->Process.clear();
    terminal->CurrentStep = 0;
    // With the flag still set, the click would count as one on a running stage instead of starting
    // stage 0 of the empty list.
    terminal->isProcessingJob = false;
    ClearCapturedScriptMessages();
    Click();
    EXPECT_TRUE(WasScriptMessageReported("Attempted to access index 0 from array of length 0!"));
}

TEST_F(TerminalJobTest, IsLastStepMarksTheLastStage) {
    Stages({1.f, 1.f, 1.f});
    std::vector<bool> last;
    for (int32_t step = 0; step < 3; ++step) {
        terminal->CurrentStep = step;
        bool isLast = false;
        terminal->IsLastStep(isLast);
        last.push_back(isLast);
    }
    EXPECT_EQ(last, (std::vector<bool>{false, false, true}));
}

}  // namespace
}  // namespace veska::test
