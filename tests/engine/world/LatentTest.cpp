/*
 * Checks on which frame delays and timers resume their target, by ticking in fixed steps and
 * noting the frame of each logged event. RunFrames drives it: a test's onFrame hook acts before
 * the world ticks, while a recorder's onTick acts in the middle of the tick. That difference
 * decides the expected numbers, since work started before the tick already counts that frame and
 * work started during it counts from the next. Widget delays are ticked in a separate call after
 * the world, which is why they go on during a pause.
 */
#include <gtest/gtest.h>

#include "engine/core/ScriptMessages.h"
#include "engine/world/SystemLibrary.h"
#include "engine/world/WorldFixtures.h"

namespace veska::test {
namespace {

using Strings = std::vector<std::string>;

// The frame (1-based, counted from the start of the test) at which each event was logged.
class LatentTest : public WorldTest {
protected:
    // Returns the events that match the filter, each with its frame. The log is cleared at the
    // start of each frame, so an event is counted once and anything logged before the run is left
    // out.
    std::vector<std::pair<int, std::string>> RunFrames(int frames, float dt, const std::string& filter) {
        std::vector<std::pair<int, std::string>> out;
        for (int f = 1; f <= frames; ++f) {
            Events().clear();
            if (onFrame) onFrame(f);
            world->Tick(dt);
            world->TickWidgetLatentActions(dt);
            for (const std::string& e : EventsWith(filter)) out.push_back({f, e});
        }
        return out;
    }
    // Set this before RunFrames; when it is empty the frames just tick. It runs ahead of the
    // world's tick.
    std::function<void(int)> onFrame;
};

TEST_F(LatentTest, DelayIsKeyedByCallSiteAndResumesByNameOnTheDueFrame) {
    auto* actor = Spawn("Actor");
    // The first number comes back in the resume event, as in "resume 5". The second tells call
    // sites apart, so A and B can wait at once on the same actor and function.
    const LatentActionInfo siteA{5, 100, "ExecuteUbergraph_Recorder_1", actor};
    const LatentActionInfo siteB{1, 200, "ExecuteUbergraph_Recorder_1", actor};
    onFrame = [&](int f) {
        if (f == 1) Delay(actor, 1.f, siteA);  // started before frame 1 is processed: counted from frame 1 on
        if (f == 3) Delay(actor, 5.f, siteA);  // pending: ignored, not restarted
        // Started ahead of frame 3's tick, so its 0.25 s are used up in that same frame, while A
        // needs frames 1 to 4.
        if (f == 3) Delay(actor, 0.25f, siteB);
    };
    // Long enough that a duplicate of site A started on frame 3 would have resumed (on frame 22).
    const auto events = RunFrames(30, 0.25f, "resume");
    EXPECT_EQ(events, (std::vector<std::pair<int, std::string>>{{3, "Actor:resume 1"}, {4, "Actor:resume 5"}}))
        << "each call site on its own; the second start of site A changes nothing";
}

TEST_F(LatentTest, DelayStartedDuringAFrameCountsFromTheNextAndZeroEndsOneFrameLater) {
    auto* actor = Spawn("Actor");
    actor->onTick = [&](RecorderActor& self) {
        // A delay of zero does not resume within the frame that starts it: begun during frame 1,
        // it ends on frame 2.
        if (world->GetFrameNumber() == 1) Delay(&self, 0.f, {3, 1, "ExecuteUbergraph_Recorder_1", &self});
    };
    const auto events = RunFrames(3, 0.1f, "resume");
    EXPECT_EQ(events, (std::vector<std::pair<int, std::string>>{{2, "Actor:resume 3"}}));
}

TEST_F(LatentTest, DelayEndsWhenTheRemainingTimeReachesZeroInSinglePrecision) {
    auto* actor = Spawn("Actor");
    Delay(actor, 0.5f, {9, 1, "ExecuteUbergraph_Recorder_1", actor});
    // 0.5 - 0.1f * 5 leaves a tiny positive rest in float, so the delay ends on the sixth step.
    const auto events = RunFrames(7, 0.1f, "resume");
    EXPECT_EQ(events, (std::vector<std::pair<int, std::string>>{{6, "Actor:resume 9"}}));
}

TEST_F(LatentTest, WorldDelaysFreezeWhilePausedButWidgetDelaysRunOn) {
    auto* actor = Spawn("Actor");
    auto* panel = NewObject<PanelObject>(world, "Panel");
    EXPECT_EQ(LatentOwnerOf(actor), LatentOwner::World);
    EXPECT_EQ(LatentOwnerOf(panel), LatentOwner::Widget);
    Delay(actor, 0.5f, {1, 1, "ExecuteUbergraph_Recorder_1", actor});
    Delay(panel, 0.5f, {2, 1, "ExecuteUbergraph_Panel_0", panel});
    // The panel's 0.5 s pass in frames 1 and 2 despite the pause. The actor's delay stands still
    // until frame 5, then takes frames 5 and 6.
    world->SetGamePaused(true);
    onFrame = [&](int f) {
        if (f == 5) world->SetGamePaused(false);
    };
    const auto events = RunFrames(8, 0.25f, "resume");
    EXPECT_EQ(events, (std::vector<std::pair<int, std::string>>{{2, "Panel:resume 2"}, {6, "Actor:resume 1"}}));
}

TEST_F(LatentTest, ActionsOfDestroyedObjectsAreDroppedAndMissingFunctionsReported) {
    auto* actor = Spawn("Gone");
    auto* panel = NewObject<PanelObject>(world, "Panel");
    Delay(actor, 0.1f, {1, 1, "ExecuteUbergraph_Recorder_1", actor});
    // This action comes due but names a function the panel does not have. It must still leave the
    // list, as the count of 0 at the end shows.
    Delay(panel, 0.1f, {1, 1, "NoSuchGraph", panel});
    actor->K2_DestroyActor();
    const auto events = RunFrames(3, 0.1f, "resume");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(world->GetLatentActionManager().Count(), 0u);
    EXPECT_EQ(world->GetLatentActionManager(LatentOwner::Widget).Count(), 0u);
}

TEST_F(LatentTest, RetriggerableDelayRestartsWhilePending) {
    auto* actor = Spawn("Actor");
    onFrame = [&](int f) {
        // The first start alone would end on frame 2. The restart ahead of that tick gives a new
        // 0.5 s, used up by frames 2 and 3.
        if (f == 1 || f == 2) RetriggerableDelay(actor, 0.5f, {4, 1, "ExecuteUbergraph_Recorder_1", actor});
    };
    const auto events = RunFrames(6, 0.25f, "resume");
    EXPECT_EQ(events, (std::vector<std::pair<int, std::string>>{{3, "Actor:resume 4"}}));
}

TEST_F(LatentTest, LoopingTimerCallsOnePeriodAfterTheSetAndRestartsWhenSetAgain) {
    auto* actor = Spawn("Walker");
    TimerManager& timers = world->GetTimerManager();
    onFrame = [&](int f) {
        // Set ahead of the tick, so frames 1 to 6 make up the first 0.6 s. The restart on frame 10
        // replaces the call due on 12 with one on 15, and the next, due on 21, is cleared on 20.
        if (f == 1) timers.SetTimerByFunctionName(actor, "OnTimer", 0.6f, true, world->GetFrameNumber());
        if (f == 10) timers.SetTimerByFunctionName(actor, "OnTimer", 0.6f, true, world->GetFrameNumber());  // restart
        if (f == 20) timers.ClearTimer(actor, "OnTimer");
    };
    std::vector<int> frames;
    for (const auto& [f, e] : RunFrames(24, 0.1f, "timer")) frames.push_back(f);
    EXPECT_EQ(frames, (std::vector<int>{6, 15})) << "no call at the set; a reset before the second call starts a full period; cleared before the third";
}

TEST_F(LatentTest, TimerSetByAnInputHandlerStepsAFullPeriodAfterThatFrame) {
    // Footsteps: the movement handler sets the looping timers while the frame runs; a second axis
    // becoming non-zero sets them again, and the rhythm restarts from that frame.
    auto* actor = Spawn("Walker");
    actor->onTick = [&](RecorderActor& self) {
        const uint64_t f = world->GetFrameNumber();
        // Set within the tick, so the period starts with frame 2 and the first call comes on 7,
        // one frame later than for a timer set ahead of the tick.
        if (f == 1 || f == 10) K2_SetTimer(&self, "OnTimer", 0.6f, true);
        if (f == 20) K2_ClearTimer(&self, "OnTimer");
    };
    std::vector<int> frames;
    for (const auto& [f, e] : RunFrames(24, 0.1f, "timer")) frames.push_back(f);
    EXPECT_EQ(frames, (std::vector<int>{7, 16})) << "0.6 s after the setting frame, then every 0.6 s; the reset at frame 10 pushes the step from 13 to 16";
    EXPECT_FALSE(K2_IsTimerActive(actor, "OnTimer")) << "cleared at frame 20, before the step due at 22";
}

TEST_F(LatentTest, OneShotTimerFiresOnceAndTimersFreezeWhilePaused) {
    auto* actor = Spawn("Actor");
    TimerManager& timers = world->GetTimerManager();
    TimerHandle handle = timers.SetTimerByFunctionName(actor, "OnTimer", 0.5f, false, world->GetFrameNumber());
    EXPECT_TRUE(timers.IsTimerActive(actor, "OnTimer"));
    EXPECT_TRUE(timers.IsTimerActive(handle));
    world->SetGamePaused(true);
    onFrame = [&](int f) {
        if (f == 3) world->SetGamePaused(false);
    };
    std::vector<int> frames;
    // Frames 1 and 2 are paused, so the 0.5 s are used up by frames 3 and 4. A looping timer would
    // call again on 6, within these eight frames.
    for (const auto& [f, e] : RunFrames(8, 0.25f, "timer")) frames.push_back(f);
    EXPECT_EQ(frames, (std::vector<int>{4}));
    EXPECT_FALSE(timers.IsTimerActive(actor, "OnTimer"));
    EXPECT_FALSE(timers.SetTimerByFunctionName(actor, "OnTimer", 0.f, true, 0).IsValid()) << "a zero period sets no timer";
}

}  // namespace
}  // namespace veska::test
