/*
 * Checks curve evaluation by itself, then timelines that play such curves inside a ticking world.
 * A timeline is bound by name to a RecorderActor: on an update it writes the track value and
 * direction into the actor's properties and calls its update function, which logs them. The tests
 * step the world by fixed times and compare the log, the property and the playback position with
 * values worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/object/Curve.h"
#include "engine/world/TimelineComponent.h"
#include "engine/world/WorldFixtures.h"

namespace veska::test {
namespace {

using Strings = std::vector<std::string>;
using M = ERichCurveInterpMode;

TEST(FloatCurveTest, SegmentsFollowTheirFirstKeyAndHoldOutsideTheKeys) {
    FloatCurve constant;
    constant.AddKey(0.f, 2.f, M::Constant);
    constant.AddKey(1.f, 4.f, M::Linear);
    FloatCurve straight;  // cubic tangents that make a straight Bezier
    straight.AddKey(0.f, 0.f, M::Cubic, 0.f, 1.f);
    straight.AddKey(1.f, 1.f, M::Cubic, 1.f, 0.f);
    FloatCurve ease;  // flat tangents
    ease.AddKey(0.f, 0.f, M::Cubic);
    ease.AddKey(1.f, 1.f, M::Cubic);
    FloatCurve door;  // the last key's cubic mode shapes no segment
    door.AddKey(-0.001223f, 0.f, M::Linear);
    door.AddKey(3.f, 1.f, M::Cubic, 0.552049f, 1.070872f);
    struct Case {
        const FloatCurve* curve;
        float time;
        float expected;
    };
    // With flat tangents the eased value is 3t² - 2t³, at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    // The door's first segment is linear, so at 1.5 it is 1.501223 of 3.001223 along, about
    // 0.5002.
    const Case cases[] = {
        {&constant, -1.f, 2.f}, {&constant, 0.5f, 2.f},  {&constant, 0.999f, 2.f}, {&constant, 1.f, 4.f},   {&constant, 7.f, 4.f},
        {&straight, 0.25f, 0.25f}, {&straight, 0.75f, 0.75f}, {&ease, 0.5f, 0.5f}, {&ease, 0.25f, 0.15625f},
        {&door, 0.f, 0.001223f / 3.001223f}, {&door, 1.5f, 1.501223f / 3.001223f}, {&door, 3.f, 1.f}, {&door, 5.f, 1.f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve->Eval(c.time), c.expected, 1e-5f) << "t = " << c.time;
    FloatCurve empty;
    empty.DefaultValue = 3.f;
    EXPECT_EQ(empty.Eval(1.f), 3.f);
}

class TimelineTest : public WorldTest {
protected:
    // The function and property names must match those RecorderActor registers. The tests pass
    // "TrackValue" to AddFloatTrack on the same condition.
    TimelineComponent* AddTimeline(RecorderActor* actor, float length, bool looping) {
        auto* timeline = static_cast<TimelineComponent*>(actor->CreateComponentOfClass(TimelineComponent::StaticClass(), "Timeline"));
        timeline->SetTimelineLength(length);
        timeline->SetLooping(looping);
        timeline->SetUpdateFunction("Timeline__UpdateFunc");
        timeline->SetFinishedFunction("Timeline__FinishedFunc");
        timeline->SetDirectionPropertyName("Direction");
        return timeline;
    }
};

TEST_F(TimelineTest, PlayFromStartUpdatesAtOnceAndFinishesAtItsSetLength) {
    auto* door = Spawn("Door");
    TimelineComponent* timeline = AddTimeline(door, 5.f, false);
    FloatCurve curve;
    curve.AddKey(-0.001223f, 0.f, M::Linear);
    curve.AddKey(3.f, 1.f, M::Cubic, 0.552049f, 1.070872f);
    timeline->AddFloatTrack("Driver", curve, "TrackValue");
    Events().clear();
    timeline->PlayFromStart();
    // The first key lies just before 0, so the value at time 0 is 0.001223 / 3.001223, printed as
    // 0.0004.
    EXPECT_EQ(Events(), (Strings{"Door:update 0.0004 dir 0"})) << "the track value is written before the update call";
    std::vector<float> values;
    for (int i = 0; i < 10; ++i) {
        world->Tick(0.5f);
        values.push_back(door->TrackValue);
    }
    EXPECT_NEAR(values[2], 0.5002f, 1e-4f);  // 1.5 s
    EXPECT_FLOAT_EQ(values[5], 1.f);        // 3.0 s
    // The curve ends at 3 s but the timeline runs for its set 5 s, holding the last key's value of
    // 1 in between.
    EXPECT_FLOAT_EQ(values[9], 1.f);        // 5.0 s
    // One update from PlayFromStart itself and one from each of the ten ticks.
    EXPECT_EQ(EventsWith("Door:update").size(), 11u);
    EXPECT_EQ(EventsWith("finished").size(), 1u);
    const Strings tail(Events().end() - 2, Events().end());
    EXPECT_EQ(tail, (Strings{"Door:update 1.0000 dir 0", "Door:finished"})) << "the finished call comes after the last update";
    EXPECT_FALSE(timeline->IsPlaying());
    EXPECT_FLOAT_EQ(timeline->GetPlaybackPosition(), 5.f);
    world->Tick(0.5f);
    EXPECT_EQ(EventsWith("Door:update").size(), 11u) << "a finished timeline stays put";
}

TEST_F(TimelineTest, ReverseFromEndStartsAtTheEndAndFinishesAtZero) {
    auto* head = Spawn("Head");
    TimelineComponent* timeline = AddTimeline(head, 1.f, false);
    FloatCurve curve;
    curve.AddKey(0.f, 0.05f, M::Cubic);
    curve.AddKey(1.f, 0.f, M::Cubic);
    timeline->AddFloatTrack("EmmissiveStrength", curve, "TrackValue");
    Events().clear();
    timeline->ReverseFromEnd();
    for (int i = 0; i < 4; ++i) world->Tick(0.25f);
    // The actor also ticks and logs that, so lines that are neither updates nor the finish are
    // dropped before comparing.
    std::erase_if(Events(), [](const std::string& e) { return e.find("update") == std::string::npos && e.find("finished") == std::string::npos; });
    // Time runs 1, 0.75, 0.5, 0.25, 0. At 0.75 the ease has covered 0.84375 of the way from 0.05
    // down to 0, leaving 0.0078.
    EXPECT_EQ(Events(), (Strings{"Head:update 0.0000 dir 1", "Head:update 0.0078 dir 1", "Head:update 0.0250 dir 1", "Head:update 0.0422 dir 1",
                                            "Head:update 0.0500 dir 1", "Head:finished"}));
}

TEST_F(TimelineTest, LoopingNeverFinishesStopGivesNoFinishedAndPauseFreezes) {
    auto* head = Spawn("Head");
    // No track is added: updates, looping and position do not depend on having one.
    TimelineComponent* timeline = AddTimeline(head, 0.4f, true);
    timeline->PlayFromStart();
    for (int i = 0; i < 5; ++i) world->Tick(0.25f);
    EXPECT_NEAR(timeline->GetPlaybackPosition(), 0.05f, 1e-5f) << "1.25 s wraps to 0.05";
    EXPECT_TRUE(timeline->IsPlaying());
    world->SetGamePaused(true);
    world->Tick(0.25f);
    EXPECT_NEAR(timeline->GetPlaybackPosition(), 0.05f, 1e-5f);
    world->SetGamePaused(false);
    timeline->Stop();
    world->Tick(0.25f);
    EXPECT_TRUE(EventsWith("finished").empty());
    EXPECT_EQ(EventsWith("update").size(), 6u) << "one at the start and one per unpaused frame while playing";

    // Play rate scales the advance; Play continues from where it stopped.
    timeline->SetPlayRate(0.5f);
    timeline->Play();
    world->Tick(0.25f);
    // Stop kept the position at 0.05; a 0.25 s tick at half rate adds 0.125.
    EXPECT_NEAR(timeline->GetPlaybackPosition(), 0.175f, 1e-5f);
}

}  // namespace
}  // namespace veska::test
