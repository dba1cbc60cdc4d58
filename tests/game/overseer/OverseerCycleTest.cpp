// The overseer's power cycle on a seeded random stream, its hold while a voice-over plays, the
// start and stop of the cycle, and voice lines reaching every head.
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/Random.h"
#include "game/terminals/NeighbourCalls.h"
#include "tests/game/overseer/OverseerFixture.h"

namespace veska::test {
namespace {

using game::VESKA_PowerState;
// Seeds both the global stream and the reference stream of the long run, so every run makes the
// same draws.
constexpr uint32_t kSeed = 20261219;

class OverseerCycleTest : public OverseerTest {
protected:
    void SetUp() override {
        OverseerTest::SetUp();
        // The reference stream starts from this same seed. The long run therefore agrees only
        // while nothing draws from the global stream between this call and EnableDeactivations.
        SeedGlobalRandom(kSeed);
        left = Head("HeadLeft");
        right = Head("HeadRight");
        overseer = Spawn<game::VESKA_AI>("VESKA");
        overseer->Heads = {left, right};
    }
    void Bounds(float minActive, float maxActive, float minStandby, float maxStandby) {
        overseer->MinActiveTime = minActive;
        overseer->MaxActiveTime = maxActive;
        overseer->MinStandbyTime = minStandby;
        overseer->MaxStandbyTime = maxStandby;
    }
    // As the exchange terminal asks it: by name, reading the out parameter.
    bool Active() {
        Function* fn = overseer->FindFunction(Name("isVeskaActive"));
        if (!fn) {
            ADD_FAILURE() << "no isVeskaActive";
            return false;
        }
        ParamBlock block(*fn);
        // The out parameter starts as false, so a true result has to be written by the event.
        block.Set(Name("isActive"), false);
        overseer->ProcessEvent(fn, block);
        return block.Get<bool>(Name("isActive"));
    }
    // The left head stands for both; tests that care about the right one ask for its sounds
    // separately.
    std::vector<std::string> Sounds() const { return SoundsOf(left); }
    game::VESKA_Head* left = nullptr;
    game::VESKA_Head* right = nullptr;
    game::VESKA_AI* overseer = nullptr;
};

TEST_F(OverseerCycleTest, NothingCyclesBeforeDeactivationsAreEnabled) {
    Bounds(0.f, 0.f, 0.f, 0.f);  // would flip every tick once enabled
    const float glow = left->Glow();
    // Twenty seconds of ticks in which the countdown must not move at all.
    Frames(200, 0.1f);
    EXPECT_EQ(overseer->CurrentState, VESKA_PowerState::Active);
    EXPECT_TRUE(Active());
    EXPECT_FALSE(overseer->CanDeactivate);
    EXPECT_FLOAT_EQ(overseer->CurrentActiveTime, 0.f) << "nothing counts down";
    EXPECT_TRUE(services.audio.PlayedSounds().empty()) << "no head was powered";
    EXPECT_FLOAT_EQ(left->Glow(), glow);
}

// Every switch of a long run, each period drawn from the same stream in the same order and counted
// down by the same frames: the state, the tick of each switch and the heads' sounds must agree.
TEST_F(OverseerCycleTest, ASeededCycleSwitchesAtTheDrawnTimesOverManyPeriods) {
    Bounds(2.f, 6.f, 1.f, 3.f);
    RandomStream reference(kSeed);
    ASSERT_TRUE(CallByName(overseer, "EnableDeactivations"));
    EXPECT_EQ(overseer->CurrentState, VESKA_PowerState::Active) << "enabling switches nothing";
    EXPECT_TRUE(Sounds().empty());

    constexpr float dt = 1.f / 30.f;
    // Enabling makes exactly one draw, for the active period. A second draw there would shift
    // every later period.
    float remaining = reference.RandomFloatInRange(2.f, 6.f);
    EXPECT_FLOAT_EQ(overseer->CurrentActiveTime, remaining);
    bool active = true;
    std::vector<std::pair<int, bool>> expected, seen;
    std::vector<std::string> expectedSounds;
    // 7200 ticks are 240 s. Periods average 4 s active and 2 s standby, so about 80 switches are
    // to be expected, well above the 40 demanded below.
    for (int tick = 1; tick <= 30 * 240; ++tick) {
        remaining -= dt;
        // The model subtracts first and tests for zero or less afterwards. The new draw replaces
        // what is left: if a tick ends at -0.02 s, that overshoot is dropped and does not shorten
        // the next period.
        if (remaining <= 0.f) {
            active = !active;
            // Only the chosen branch draws, so each switch takes one number from the stream, as
            // the overseer must.
            remaining = active ? reference.RandomFloatInRange(2.f, 6.f) : reference.RandomFloatInRange(1.f, 3.f);
            expected.emplace_back(tick, active);
            expectedSounds.push_back(active ? "VE_SFX_Workstation3_On" : "VE_SFX_Workstation3_Off");
        }
        const VESKA_PowerState before = overseer->CurrentState;
        world->Tick(dt);
        if (overseer->CurrentState != before) seen.emplace_back(tick, overseer->CurrentState == VESKA_PowerState::Active);
        const float left_ = active ? overseer->CurrentActiveTime : overseer->CurrentStandbyTime;
        // Fatal, because once the two countdowns differ each later tick would fail as well.
        ASSERT_FLOAT_EQ(left_, remaining) << "tick " << tick;
    }
    ASSERT_GT(expected.size(), 40u) << "the run covers many periods";
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(Sounds(), expectedSounds);
    EXPECT_EQ(SoundsOf(right), expectedSounds) << "every head follows every switch";
}

TEST_F(OverseerCycleTest, PeriodsStayWithinTheirBoundsInEitherOrder) {
    Bounds(6.f, 2.f, 3.f, 1.f);  // reversed: still between them
    overseer->EnableDeactivations();
    float lowest = 100.f, highest = 0.f;
    // The switches are called directly and no time passes, so the values read are the fresh draws
    // themselves.
    for (int i = 0; i < 200; ++i) {
        overseer->SwitchToStandby();
        EXPECT_GE(overseer->CurrentStandbyTime, 1.f);
        EXPECT_LE(overseer->CurrentStandbyTime, 3.f);
        overseer->SwitchToActive();
        lowest = std::min(lowest, overseer->CurrentActiveTime);
        highest = std::max(highest, overseer->CurrentActiveTime);
    }
    EXPECT_GE(lowest, 2.f);
    EXPECT_LE(highest, 6.f);
    // The lowest 0.2 of a range 4 wide is a twentieth of it, so 200 even draws should land there
    // about ten times. The seed makes the outcome repeatable.
    EXPECT_LT(lowest, 2.2f) << "the draws cover the range";
    EXPECT_GT(highest, 5.8f);
}

TEST_F(OverseerCycleTest, ZeroBoundsFlipTheStateOnEveryTick) {
    // Bounds is not called, so this relies on the class's own bounds being zero. Each tick takes
    // the countdown from 0 to -0.1, which ends the period at once.
    overseer->EnableDeactivations();
    for (int tick = 1; tick <= 6; ++tick) {
        world->Tick(0.1f);
        const bool standby = tick % 2 == 1;
        EXPECT_EQ(overseer->CurrentState, standby ? VESKA_PowerState::Standby : VESKA_PowerState::Active) << "tick " << tick;
        ASSERT_FALSE(Sounds().empty());
        EXPECT_EQ(Sounds().back(), standby ? "VE_SFX_Workstation3_Off" : "VE_SFX_Workstation3_On") << "tick " << tick;
        // The switch comes in the actors' tick, the timelines advance after it in the same frame.
        EXPECT_NEAR(left->Glow(), 0.05f * (3.f * 0.01f - 2.f * 0.001f), 1e-6f) << "each flip restarts the glow from 0.0";
    }
}

TEST_F(OverseerCycleTest, TheActivePeriodEndsOnTheTickThatBringsItToZero) {
    // Equal bounds leave the draw only one possible value, which makes the times exact.
    Bounds(10.f, 10.f, 5.f, 5.f);
    overseer->EnableDeactivations();
    // 19 * 0.5 = 9.5 s, leaving 0.5. Halves are exact in floating point, so the next tick reaches
    // precisely zero and shows that zero itself ends the period.
    Frames(19, 0.5f);
    EXPECT_EQ(overseer->CurrentState, VESKA_PowerState::Active);
    EXPECT_FLOAT_EQ(overseer->CurrentActiveTime, 0.5f);
    world->Tick(0.5f);
    EXPECT_EQ(overseer->CurrentState, VESKA_PowerState::Standby) << "the twentieth tick";
    EXPECT_FLOAT_EQ(overseer->CurrentStandbyTime, 5.f);
    EXPECT_FALSE(Active());
}

TEST_F(OverseerCycleTest, AVoiceOverHoldsOffOnlyTheSwitchToStandby) {
    Bounds(1.f, 1.f, 1.f, 1.f);
    overseer->EnableDeactivations();
    // Set by name, as code without the overseer's type would do it; the result tells whether the
    // member exists.
    ASSERT_TRUE(game::SetMemberIfPresent(overseer, "isPlayingVO", true));
    // Three seconds against a period of one: 1 - 3 = -2, so the countdown is not held, only the
    // switch.
    Frames(30, 0.1f);
    EXPECT_EQ(overseer->CurrentState, VESKA_PowerState::Active) << "held while the sequence plays";
    EXPECT_NEAR(overseer->CurrentActiveTime, -2.f, 1e-4f) << "the countdown falls below zero";
    EXPECT_TRUE(Sounds().empty());
    overseer->isPlayingVO = false;
    world->Tick(0.1f);
    EXPECT_EQ(overseer->CurrentState, VESKA_PowerState::Standby) << "the first tick after the sequence";
    EXPECT_EQ(Sounds(), std::vector<std::string>{"VE_SFX_Workstation3_Off"});

    overseer->isPlayingVO = true;
    Frames(10, 0.1f);
    EXPECT_EQ(overseer->CurrentState, VESKA_PowerState::Active) << "the return to Active does not wait";
    // Two more seconds exceed the new one-second active period, and the raised flag holds the
    // state again.
    Frames(20, 0.1f);
    EXPECT_EQ(overseer->CurrentState, VESKA_PowerState::Active);
}

TEST_F(OverseerCycleTest, StopDeactivationLeavesTheOverseerActiveForGood) {
    Bounds(1.f, 1.f, 4.f, 4.f);
    overseer->EnableDeactivations();
    // One frame more than the ten that make up the period, so rounding of 0.1 cannot leave it
    // unfinished.
    Frames(11, 0.1f);
    ASSERT_EQ(overseer->CurrentState, VESKA_PowerState::Standby);
    // Lets the glow climb away from 0.0, so the 0.0 expected below proves that the head was
    // powered up again.
    Run(0.5f);
    ASSERT_TRUE(CallByName(overseer, "StopDeactivation"));
    EXPECT_EQ(overseer->CurrentState, VESKA_PowerState::Active) << "from standby the heads power up at once";
    EXPECT_FALSE(overseer->CanDeactivate);
    EXPECT_FLOAT_EQ(overseer->CurrentActiveTime, 1.f) << "an active time is drawn that nothing counts";
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"VE_SFX_Workstation3_Off", "VE_SFX_Workstation3_On"}));
    EXPECT_FLOAT_EQ(left->Glow(), 0.f);
    // Far longer than the one-second active period that was drawn, yet neither the state nor the
    // countdown may change.
    Run(20.f);
    EXPECT_TRUE(Active());
    EXPECT_FLOAT_EQ(overseer->CurrentActiveTime, 1.f);
    EXPECT_EQ(Sounds().size(), 2u);
    EXPECT_FLOAT_EQ(left->Glow(), 0.05f);

    // In Active it changes nothing visible.
    ASSERT_TRUE(CallByName(overseer, "StopDeactivation"));
    EXPECT_EQ(Sounds().size(), 2u);

    // Enabled again, a fresh active period starts the cycle anew.
    overseer->MinActiveTime = overseer->MaxActiveTime = 2.f;
    overseer->EnableDeactivations();
    EXPECT_FLOAT_EQ(overseer->CurrentActiveTime, 2.f);
    Frames(19, 0.1f);
    EXPECT_EQ(overseer->CurrentState, VESKA_PowerState::Active);
    // The 19 frames before leave about 0.1 s; two more pass the end of the period whatever the
    // rounding.
    Frames(2, 0.1f);
    EXPECT_EQ(overseer->CurrentState, VESKA_PowerState::Standby);
}

TEST_F(OverseerCycleTest, ReactivateSwitchesOnlyFromStandbyAndKeepsTheCycle) {
    // With ten seconds of standby, an early return to Active can only come from ReactivateVESKA.
    Bounds(3.f, 3.f, 10.f, 10.f);
    ASSERT_TRUE(CallByName(overseer, "ReactivateVESKA"));
    EXPECT_TRUE(Sounds().empty()) << "in Active it does nothing";
    EXPECT_FLOAT_EQ(overseer->CurrentActiveTime, 0.f);

    overseer->EnableDeactivations();
    Frames(31, 0.1f);
    ASSERT_EQ(overseer->CurrentState, VESKA_PowerState::Standby);
    ASSERT_TRUE(CallByName(overseer, "ReactivateVESKA"));
    EXPECT_EQ(overseer->CurrentState, VESKA_PowerState::Active);
    EXPECT_FLOAT_EQ(overseer->CurrentActiveTime, 3.f);
    EXPECT_TRUE(overseer->CanDeactivate);
    EXPECT_EQ(Sounds().back(), "VE_SFX_Workstation3_On");
    Frames(31, 0.1f);
    EXPECT_EQ(overseer->CurrentState, VESKA_PowerState::Standby) << "the cycle goes on from the new period";
}

TEST_F(OverseerCycleTest, SwitchesPowerTheHeadsWhateverTheStateAndTheirGlowFollows) {
    ASSERT_TRUE(CallByName(overseer, "SwitchToActive"));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"VE_SFX_Workstation3_On"}) << "also when already Active";
    Run(0.5f);
    EXPECT_NEAR(left->Glow(), 0.025f, 1e-5f);
    EXPECT_NEAR(right->Glow(), 0.025f, 1e-5f);
    // Neither switch looks at the current state: the two calls add two sounds to the first one,
    // which makes three per head.
    ASSERT_TRUE(CallByName(overseer, "SwitchToStandby"));
    ASSERT_TRUE(CallByName(overseer, "SwitchToStandby"));
    EXPECT_EQ(SoundsOf(right).size(), 3u);
    EXPECT_FLOAT_EQ(right->Glow(), 0.f);
    Run(1.f);
    EXPECT_FLOAT_EQ(left->Glow(), 0.05f);
    // Ten seconds with the cycle never enabled, so no countdown brings the overseer back to
    // Active.
    Frames(100, 0.1f);
    EXPECT_EQ(overseer->CurrentState, VESKA_PowerState::Standby) << "with the cycle off, a set state stays";
    ASSERT_TRUE(CallByName(overseer, "ShowVESKAAngry"));
    EXPECT_EQ(overseer->CurrentState, VESKA_PowerState::Standby);
    EXPECT_EQ(SoundsOf(right).size(), 3u) << "the angry hook does nothing";
}

TEST_F(OverseerCycleTest, AVoiceLineReachesEveryValidHeadInListOrderInEitherState) {
    game::VESKA_Head* gone = Head("Gone");
    // An empty entry, a head about to be destroyed and a repeated head in one list. The repeated
    // one is not filtered out and gets the line twice.
    overseer->Heads = {left, nullptr, right, gone, left};
    // The list still holds a pointer to this head, so skipping it takes a validity check and not
    // just a test for null.
    gone->K2_DestroyActor();
    overseer->SwitchToStandby();
    // Drops the power-off sounds of the switch above, leaving only the line in the log.
    services.audio.ClearLog();
    SoundCue* line = Line("Welcome", 2.f);
    ASSERT_TRUE(CallByName(overseer, "PlayVO", Arg("VO", ObjectRef<SoundCue>(line))));
    EXPECT_FALSE(overseer->isPlayingVO) << "only the dialogue controller raises it";
    std::vector<std::string> order;
    for (const AudioEvent& e : services.audio.Log())
        if (e.kind == AudioEvent::Kind::SoundChange) order.push_back(e.source);
    const std::string l = left->Audio->GetPathName(), r = right->Audio->GetPathName();
    EXPECT_EQ(order, (std::vector<std::string>{l, r, l})) << "in list order; the empty and the dying entries are skipped";
    EXPECT_EQ(SoundsOf(left), (std::vector<std::string>{"Welcome", "Welcome"}));
    EXPECT_EQ(SoundsOf(right), std::vector<std::string>{"Welcome"});
    EXPECT_TRUE(left->HeadSpeakLoop->IsPlaying());
    EXPECT_TRUE(right->HeadSpeakLoop->IsPlaying());
    Run(1.f);
    // One second is two and a half loops of 0.4 s, which puts the pulse near its dip of 0.045756,
    // just above this bound.
    EXPECT_GE(right->Glow(), 0.045f) << "the pulse, not the power glow's ease, drives the face";
    // 2.5 s after the line began, past its 2 s delay.
    Run(1.5f);
    EXPECT_FALSE(right->HeadSpeakLoop->IsPlaying());
}

TEST_F(OverseerCycleTest, NoHeadsNoSoundsNoMessages) {
    overseer->Heads.assign(2, nullptr);  // the class default: two empty entries
    // The bounds keep their zero defaults, so the frames below switch the overseer back and forth
    // and drive both operations over the empty entries.
    overseer->EnableDeactivations();
    Frames(5, 0.1f);
    overseer->PlayVO(Line("Lost", 1.f));
    overseer->StopDeactivation();
    EXPECT_TRUE(services.audio.PlayedSounds().empty());
    // A new overseer whose list no test has touched, which checks the class default itself.
    auto* fresh = Spawn<game::VESKA_AI>("Fresh");
    EXPECT_EQ(fresh->Heads.size(), 2u);
    EXPECT_FALSE(fresh->Heads[0]);
    EXPECT_FALSE(fresh->Heads[1]);
}

}  // namespace
}  // namespace veska::test
