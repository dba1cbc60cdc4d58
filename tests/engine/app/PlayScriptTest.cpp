#include <gtest/gtest.h>

#include "engine/app/PlayScript.h"

namespace veska {
namespace {

TEST(PlayScriptTest, ReadsTimedInputsInTimeOrder) {
    std::vector<PlayInput> inputs;
    std::string error;
    ASSERT_TRUE(ParsePlayScript("# a comment\n1.0 tap Pause\n0.5 key E down\n2 move 1 -0.5\n3 console r.DefaultFeature.MotionBlur 0\n", "p.txt", inputs, error)) << error;
    ASSERT_EQ(inputs.size(), 4u);
    EXPECT_EQ(inputs[0].kind, PlayInput::Kind::KeyDown);
    EXPECT_EQ(inputs[0].name, "E");
    EXPECT_EQ(inputs[1].kind, PlayInput::Kind::Tap);
    EXPECT_FLOAT_EQ(inputs[2].y, -0.5f);
    EXPECT_EQ(inputs[3].name, "r.DefaultFeature.MotionBlur 0");
}

TEST(PlayScriptTest, UntimedLinesNameTheEndingMilestonesAndAccount) {
    std::vector<PlayInput> inputs;
    std::string error;
    PlayGoals goals;
    ASSERT_TRUE(ParsePlayScript("end level: opened Credits\nmilestone shop page: UpgradeTerminal_UI_C.Menus 2\naccount page\naccount sound play /Game/VO\n1 tap Pause\n",
                                "p.txt", inputs, error, &goals))
        << error;
    ASSERT_EQ(inputs.size(), 1u);
    ASSERT_EQ(goals.endings.size(), 1u);
    EXPECT_EQ(goals.endings[0].category, "level");
    EXPECT_EQ(goals.endings[0].contains, "opened Credits");
    ASSERT_EQ(goals.milestones.size(), 1u);
    EXPECT_EQ(goals.milestones[0].name, "shop");
    EXPECT_EQ(goals.milestones[0].category, "page");
    EXPECT_EQ(goals.milestones[0].contains, "UpgradeTerminal_UI_C.Menus 2");
    ASSERT_EQ(goals.account.size(), 2u);
    EXPECT_EQ(goals.account[0].contains, "") << "every event of the category";
    EXPECT_EQ(goals.account[1].contains, "play /Game/VO");
    for (const char* bad : {"end", "milestone", "milestone shop"}) {
        EXPECT_FALSE(ParsePlayScript(bad, "p.txt", inputs, error, &goals)) << bad;
        EXPECT_EQ(error.rfind("p.txt:1: expected ", 0), 0u) << error;
    }
}

TEST(PlayScriptTest, BadLinesNameFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"soon tap Pause", "p.txt:1: expected a time in seconds first: soon tap Pause"},
        {"1 jump", "p.txt:1: unknown input \"jump\" (press, release, tap, key, axis, move, look, mouse, click, console): 1 jump"},
        {"\n1 key E sideways", "p.txt:2: expected a key name and down or up: 1 key E sideways"},
        {"1 move 1", "p.txt:1: expected two numbers: 1 move 1"},
        {"1 tap Pause now", "p.txt:1: unexpected \"now\": 1 tap Pause now"},
    };
    for (const auto& [text, message] : cases) {
        std::vector<PlayInput> inputs;
        std::string error;
        EXPECT_FALSE(ParsePlayScript(text, "p.txt", inputs, error));
        EXPECT_EQ(error, message);
    }
}

}  // namespace
}  // namespace veska
