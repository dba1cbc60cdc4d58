// A whole run of the player test room (content/levels/PlayerRoom.json) driven only through keys
// of the input map: the player walks into a wall, slides along it, climbs a step, walks off a
// ledge and lands, while the arms' animation follows and footsteps keep their rhythm; then the
// pointer clicks a button on a screen in front of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/world/GameplayStatics.h"
#include "engine/world/MovementComponent.h"
#include "engine/world/World.h"
#include "game/player/FirstPersonCharacter.h"
#include "game/player/FirstPerson_AnimBP.h"
#include "tests/engine/ui/UiTestWidgets.h"

namespace veska::test {
namespace {

constexpr float kStep = 1.f / 60.f;
constexpr float kStand = 97.f;  // a standing capsule's centre above its floor

struct Sample {
    float time;
    Vector location;
    bool falling;
    std::string arms;
};

class PlayerRoomPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.PreInit({"", "PlayerRoom"});
        std::string error;
        ASSERT_TRUE(engine.Init(error)) << error;
        engine.AudioRecording().ClearLog();
    }
    void TearDown() override { engine.Exit(); }
    game::FirstPersonCharacter* Player() const { return Cast<game::FirstPersonCharacter>(GetPlayerCharacter(engine.GetWorld(), 0)); }
    // Runs frames up to `until`, pressing and releasing keys at their times ("W+" down, "W-" up).
    void RunTo(float until, const std::multimap<float, std::string>& keys) {
        for (; time_ < until - 1e-4f; time_ += kStep) {
            for (auto it = keys.lower_bound(time_ - 1e-4f); it != keys.end() && it->first < time_ + kStep - 1e-4f; ++it)
                engine.InputKey(Name(it->second.substr(0, it->second.size() - 1)), it->second.back() == '+');
            engine.Tick(kStep);
            game::FirstPersonCharacter* p = Player();
            auto* arms = Cast<game::FirstPerson_AnimBP>(p->Mesh2P->GetAnimInstance().Get());
            samples.push_back({time_ + kStep, p->K2_GetActorLocation(), p->GetCharacterMovement()->IsFalling(), arms->GetCurrentStateName(0).str()});
        }
    }
    const Sample& At(float t) const {
        return *std::min_element(samples.begin(), samples.end(), [&](const Sample& a, const Sample& b) { return std::abs(a.time - t) < std::abs(b.time - t); });
    }

    Engine engine;
    std::vector<Sample> samples;
    float time_ = 0.f;
};

TEST_F(PlayerRoomPlayTest, WalksIntoTheWallSlidesClimbsFallsAndLandsWithArmsAndFootstepsFollowing) {
    // The wall's face is at x = 300 for y below 100; the step (20 high) begins at x = 600, and
    // its far edge at x = 900 drops 170 to the lower floor.
    RunTo(7.f, {{0.f, "W+"}, {1.5f, "D+"}, {2.6f, "D-"}, {6.5f, "W-"}});

    const Sample& blocked = At(1.4f);
    EXPECT_NEAR(blocked.location.X, 300.f - 55.f, 0.5f) << "stopped by the wall";
    EXPECT_NEAR(blocked.location.Y, 0.f, 0.01f);
    EXPECT_NEAR(blocked.location.Z, kStand, 0.05f);
    const Sample& sliding = At(2.f);
    EXPECT_NEAR(sliding.location.X, 245.f, 0.5f) << "still at the wall";
    EXPECT_NEAR(sliding.location.Y, 0.5f * 250.f * 0.70710678f, 5.f) << "sliding along it with the part of the input along the wall";
    const Sample& onStep = At(4.5f);
    EXPECT_GT(onStep.location.X, 600.f);
    EXPECT_NEAR(onStep.location.Z, kStand + 20.f, 0.05f) << "climbed the step";
    EXPECT_FALSE(onStep.falling);
    const auto firstFall = std::find_if(samples.begin(), samples.end(), [](const Sample& s) { return s.falling; });
    ASSERT_NE(firstFall, samples.end()) << "walked off the ledge";
    EXPECT_GT(firstFall->location.X, 900.f);
    const Sample& landed = samples.back();
    EXPECT_FALSE(landed.falling);
    EXPECT_NEAR(landed.location.Z, kStand - 150.f, 0.05f) << "stands on the lower floor";
    for (const Sample& s : samples) EXPECT_GE(s.location.Z, kStand - 150.f - 0.05f) << "never sinks into a floor, at " << s.time;

    // The arms, their consecutive states: idle, running, idle against the wall (no velocity),
    // running again, the jump from the ledge, and idle once stopped.
    std::vector<std::string> states;
    for (const Sample& s : samples)
        if (states.empty() || states.back() != s.arms) states.push_back(s.arms);
    const std::vector<std::string> expected{"FPP_Idle", "FPP_Run", "FPP_Idle", "FPP_Run", "FPP_JumpStart", "FPP_JumpLoop", "FPP_JumpEnd", "FPP_Idle"};
    std::vector<std::string> withoutRunAfterLanding = states;
    // Landing while moving: JumpEnd goes to idle and on to run at the next test.
    const auto end = std::find(withoutRunAfterLanding.begin(), withoutRunAfterLanding.end(), "FPP_JumpEnd");
    ASSERT_NE(end, withoutRunAfterLanding.end());
    EXPECT_EQ(std::next(end) != withoutRunAfterLanding.end() ? *std::next(end) : "", "FPP_Run");
    withoutRunAfterLanding.erase(std::next(end));
    EXPECT_EQ(withoutRunAfterLanding, expected);

    // Footsteps: every 0.6 s from the first key; D restarts the rhythm at 1.5; releasing D keeps it;
    // none after both movement keys are up.
    std::vector<float> steps;
    for (const AudioEvent& e : engine.AudioRecording().Log())
        if (e.kind == AudioEvent::Kind::Play && e.sound.find("VE_SFX_Footstep_random_Cue") != std::string::npos) steps.push_back(e.worldTime);
    std::vector<float> want{0.6f, 1.2f};
    for (float t = 2.1f; t < 6.5f; t += 0.6f) want.push_back(t);
    ASSERT_EQ(steps.size(), want.size());
    for (size_t i = 0; i < steps.size(); ++i) EXPECT_NEAR(steps[i], want[i], 1.5f * kStep) << i;
}

TEST_F(PlayerRoomPlayTest, InteractAndTheLeftButtonClickAScreenInReachAndNothingBeyond) {
    RunTo(0.5f, {});
    World* world = engine.GetWorld();
    const Vector pointer = Player()->WidgetInteraction->K2_GetComponentLocation();
    // The test screen's button centre is 30 to the left of its stand and 62.5 up; it stands
    // first 200 ahead (beyond the reach of 125), then 80.
    auto* stand = world->SpawnActor<ScreenStand>("Screen", Transform{pointer + Vector(200.f, -30.f, -62.5f), {}, {1.f, 1.f, 1.f}});
    auto* screen = Cast<TestScreen>(stand->Screen->GetUserWidgetObject().Get());
    ASSERT_NE(screen, nullptr);
    RunTo(1.f, {{0.6f, "E+"}, {0.7f, "E-"}});
    EXPECT_EQ(screen->Clicks, 0) << "too far";
    stand->SetActorLocation(pointer + Vector(80.f, -30.f, -62.5f));
    RunTo(2.f, {{1.1f, "E+"}, {1.2f, "E-"}, {1.5f, "LeftMouseButton+"}, {1.6f, "LeftMouseButton-"}});
    EXPECT_EQ(screen->Clicks, 2) << "one click for Interact (E), one for the left mouse button";
    RunTo(2.5f, {{2.1f, "E+"}});
    EXPECT_EQ(screen->Clicks, 2) << "a press alone clicks nothing";
}

}  // namespace
}  // namespace veska::test
