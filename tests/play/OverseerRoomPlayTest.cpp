// A whole run of the game executable in the overseer's room: a spoken line through both heads, no
// cycle until the level script enables it, then switches with their power sounds on the drawn
// periods, and the glow of the heads read at chosen times.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "game/module/RunVeska.h"

namespace veska::test {
namespace {

struct Line {
    float time = 0.f;
    std::string text;
};

std::vector<Line> Lines(const std::string& log) {
    std::vector<Line> lines;
    std::istringstream in(log);
    std::string line;
    while (std::getline(in, line))
        if (line.size() > 11 && line[0] == '[') lines.push_back({std::strtof(line.c_str() + 1, nullptr), line.substr(11)});
    return lines;
}

class OverseerRoomPlayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { log_ = RunVeska("--headless --level OverseerRoom --until 20 2>/dev/null", &exitCode_); }
    // The lines that begin with `start`, in order.
    static std::vector<Line> Starting(const std::string& start) {
        std::vector<Line> out;
        for (const Line& l : Lines(log_))
            if (l.text.rfind(start, 0) == 0) out.push_back(l);
        return out;
    }
    // The glow values read from one head, with their times.
    static std::vector<std::pair<float, float>> Glows(const std::string& head) {
        std::vector<std::pair<float, float>> out;
        const std::string prefix = "result: " + head + ".Veska_DefaultMat.EmissiveStrength: EmissiveStrength=";
        for (const Line& l : Starting(prefix)) out.emplace_back(l.time, std::strtof(l.text.c_str() + prefix.size(), nullptr));
        return out;
    }
    static std::vector<float> Times(const std::vector<Line>& lines) {
        std::vector<float> out;
        for (const Line& l : lines) out.push_back(l.time);
        return out;
    }
    static inline std::string log_;
    static inline int exitCode_ = -1;
};

constexpr const char* kOn = "sound: play /Game/Assets/Audio/SFX/VE_SFX_Workstation3_On.VE_SFX_Workstation3_On (/Temp/OverseerRoom.OverseerRoom:Head";
constexpr const char* kOff = "sound: play /Game/Assets/Audio/SFX/VE_SFX_Workstation3_Off.VE_SFX_Workstation3_Off (/Temp/OverseerRoom.OverseerRoom:Head";

TEST_F(OverseerRoomPlayTest, TheLineIsSpokenThroughBothHeadsWithAPulseThatFreezes) {
    ASSERT_EQ(exitCode_, 0) << log_;
    const std::vector<Line> spoken = Starting("sound: play /Temp/OverseerRoom.OverseerRoom:VESKA_Welcome");
    ASSERT_EQ(spoken.size(), 2u) << log_;
    EXPECT_NE(spoken[0].text.find("HeadLeft.Audio"), std::string::npos);
    EXPECT_NE(spoken[1].text.find("HeadRight.Audio"), std::string::npos);
    EXPECT_FLOAT_EQ(spoken[0].time, 0.f);

    const auto left = Glows("HeadLeft");
    ASSERT_GE(left.size(), 3u) << log_;
    EXPECT_FLOAT_EQ(left[0].second, 0.05f) << "before any change: the face material's own value";
    EXPECT_NEAR(left[1].second, 0.045756f, 1e-4f) << "0.2 s into the line: the pulse's dip";
    EXPECT_GT(left[2].second, 0.045f) << "3.4 s: the pulse stopped with the 3 s line, frozen between its values";
    EXPECT_LT(left[2].second, 0.06f);
    const auto right = Glows("HeadRight");
    ASSERT_FALSE(right.empty());
    EXPECT_NEAR(right[0].second, 0.06f, 1e-4f) << "0.4 s: the pulse's top";
}

TEST_F(OverseerRoomPlayTest, NothingSwitchesBeforeTheScriptEnablesTheCycle) {
    ASSERT_EQ(exitCode_, 0) << log_;
    const std::vector<Line> enable = Starting("call: VESKA.EnableDeactivations()");
    ASSERT_EQ(enable.size(), 1u) << log_;
    EXPECT_FLOAT_EQ(enable[0].time, 3.4f);
    const std::vector<Line> states = Starting("result: VESKA.CurrentState: ");
    ASSERT_EQ(states.size(), 4u) << log_;
    EXPECT_EQ(states[0].text, "result: VESKA.CurrentState: CurrentState=VESKA_PowerState::NewEnumerator0");
    for (const Line& off : Starting(kOff)) EXPECT_GT(off.time, enable[0].time);
    for (const Line& on : Starting(kOn)) EXPECT_GT(on.time, enable[0].time);
}

TEST_F(OverseerRoomPlayTest, TheCycleSwitchesOnItsDrawnPeriodsWithTheHeadsPowerSounds) {
    ASSERT_EQ(exitCode_, 0) << log_;
    // The run's stream starts at the runtime's seed 1: an active period of 2.00125 s, a standby of
    // 2.06359 s, an active period of 2.19330 s, each counted in frames.
    const std::vector<float> off = Times(Starting(kOff)), on = Times(Starting(kOn));
    ASSERT_EQ(off.size(), 4u) << log_;  // two switches to standby, each heard from both heads
    ASSERT_EQ(on.size(), 4u) << log_;   // the return to Active and the stop of the cycle
    EXPECT_FLOAT_EQ(off[0], off[1]);
    EXPECT_NEAR(off[0] - 3.4f, 2.00125f, 0.02f);
    EXPECT_NEAR(on[0] - off[0], 2.06359f, 0.02f);
    EXPECT_NEAR(off[2] - on[0], 2.19330f, 0.02f);
    EXPECT_FLOAT_EQ(on[2], 11.f) << "StopDeactivation in standby powers the heads up at once";

    const std::vector<Line> states = Starting("result: VESKA.CurrentState: ");
    ASSERT_EQ(states.size(), 4u);
    EXPECT_EQ(states[1].text.substr(states[1].text.size() - 14), "NewEnumerator1") << "5.9 s: standby";
    EXPECT_EQ(states[2].text.substr(states[2].text.size() - 14), "NewEnumerator0") << "8.0 s: active again";
    EXPECT_EQ(states[3].text.substr(states[3].text.size() - 14), "NewEnumerator1") << "11.0 s: standby";
    EXPECT_NE(log_.find("[  14.000] result: VESKA.isVeskaActive: isActive=true\n"), std::string::npos) << "and active for good after the stop";

    // The glow drops at each switch and eases back to 0.05 within a second.
    const auto left = Glows("HeadLeft");
    ASSERT_EQ(left.size(), 5u) << log_;
    EXPECT_GT(left[3].second, 0.01f) << "5.9 s, about half a second after the switch: half-way";
    EXPECT_LT(left[3].second, 0.04f);
    EXPECT_FLOAT_EQ(left[4].second, 0.05f) << "6.5 s: back at rest";
    const auto right = Glows("HeadRight");
    ASSERT_EQ(right.size(), 2u);
    EXPECT_GT(right[1].second, 0.01f) << "8.0 s, half a second after powering up";
    EXPECT_LT(right[1].second, 0.04f);
}

}  // namespace
}  // namespace veska::test
