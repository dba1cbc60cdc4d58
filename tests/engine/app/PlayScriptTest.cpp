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
