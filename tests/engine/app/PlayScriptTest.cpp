/*
 * Pins down the text form of play scripts from both ends: ParsePlayScript turns lines into
 * PlayInput records and PlayGoals, and FormatPlayInput turns a record back into a line. The parser
 * reports failure through its bool result and an error string, so a test asserts success before it
 * looks at the records and streams the error into the failure message. Good scripts are checked
 * field by field and bad ones by their message, while a round trip ties the formatter to the
 * parser.
 */
#include <gtest/gtest.h>

#include "engine/app/PlayScript.h"

namespace veska {
namespace {

TEST(PlayScriptTest, ReadsTimedInputsInTimeOrder) {
    std::vector<PlayInput> inputs;
    std::string error;
    // The tap at 1.0 is written before the key at 0.5, so the key must come out as inputs[0] and
    // the tap as inputs[1]. The comment line yields no record, which leaves four.
    ASSERT_TRUE(ParsePlayScript("# a comment\n1.0 tap Pause\n0.5 key E down\n2 move 1 -0.5\n3 console r.DefaultFeature.MotionBlur 0\n", "p.txt", inputs, error)) << error;
    ASSERT_EQ(inputs.size(), 4u);
    EXPECT_EQ(inputs[0].kind, PlayInput::Kind::KeyDown);
    EXPECT_EQ(inputs[0].name, "E");
    EXPECT_EQ(inputs[1].kind, PlayInput::Kind::Tap);
    EXPECT_FLOAT_EQ(inputs[2].y, -0.5f);
    // A console command keeps its argument: the name is the rest of the line, space included.
    EXPECT_EQ(inputs[3].name, "r.DefaultFeature.MotionBlur 0");
}

TEST(PlayScriptTest, UntimedLinesNameTheEndingMilestonesAndAccount) {
    std::vector<PlayInput> inputs;
    std::string error;
    PlayGoals goals;
    // The first word after "end" or "account" is the category, while "milestone" takes a name
    // before it. The text to look for follows, with or without a colon, and only the timed tap
    // lands in inputs.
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
        // rfind from position 0 can match only at the very start, so this checks the prefix and
        // leaves the rest of the message open.
        EXPECT_EQ(error.rfind("p.txt:1: expected ", 0), 0u) << error;
    }
}

TEST(PlayScriptTest, BadLinesNameFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"soon tap Pause", "p.txt:1: expected a time in seconds first: soon tap Pause"},
        {"1 jump", "p.txt:1: unknown input \"jump\" (press, release, tap, key, axis, move, look, mouse, click, open, console, wait, picture): 1 jump"},
        {"\n1 key E sideways", "p.txt:2: expected a key name and down or up: 1 key E sideways"},
        {"1 move 1", "p.txt:1: expected two numbers: 1 move 1"},
        {"1 tap Pause now", "p.txt:1: unexpected \"now\": 1 tap Pause now"},
        {"1 wait sound: play", "p.txt:1: expected the longest wait in seconds and an event category and the text it contains: 1 wait sound: play"},
        {"1 wait 0 sound", "p.txt:1: expected the longest wait in seconds and an event category and the text it contains: 1 wait 0 sound"},
        {"1 wait 5", "p.txt:1: expected the longest wait in seconds and an event category and the text it contains: 1 wait 5"},
        {"1 picture", "p.txt:1: expected a picture name: 1 picture"},
    };
    for (const auto& [text, message] : cases) {
        std::vector<PlayInput> inputs;
        std::string error;
        EXPECT_FALSE(ParsePlayScript(text, "p.txt", inputs, error));
        EXPECT_EQ(error, message);
    }
}

// The soak writes every input it makes as a line and replays the file: each kind must read back as
// exactly the input it was, to the last bit of its time and values.
TEST(PlayScriptTest, FormattedInputsReadBackExactly) {
    using K = PlayInput::Kind;
    // Times rise from entry to entry because the parser sorts by time and the loop below compares
    // by index. Values such as 1.0 / 3.0 and -0.333333343f change if too few digits are written.
    const PlayInput inputs[] = {
        {0.1, K::Press, "Interact", 0, 0, 0},          {1.0 / 3.0, K::Release, "Interact", 0, 0, 0},
        {0.5 + 7.0 / 60.0, K::Tap, "Pause", 0, 0, 0},    {3.25, K::KeyDown, "C", 0, 0, 0},
        {3.2583333333333333, K::KeyUp, "C", 0, 0, 0},  {4, K::Axis, "MoveForward", 0.1f, 0, 0},
        {5, K::Move, "", -0.333333343f, 0.7f, 0},      {6, K::Look, "", 1e-7f, -12.3456789f, 0},
        {7, K::Mouse, "", 1212.24146f, 394.110199f, 0}, {8, K::Click, "", 0.5f, 1079.99f, 0},
        {9, K::Open, "MainMenu", 0, 0, 0},             {10, K::Console, "r.DefaultFeature.MotionBlur 0", 0, 0, 0},
        {11, K::Wait, "sound: play /Game/Off", 90.5f, 0, 0}, {12, K::Wait, "level", 1e-3f, 0, 0},
        {13, K::Picture, "shop@Console", 0, 0, 0},
    };
    std::string text;
    for (const PlayInput& in : inputs) text += FormatPlayInput(in) + "\n";
    std::vector<PlayInput> read;
    std::string error;
    ASSERT_TRUE(ParsePlayScript(text, "soak.play", read, error)) << error;
    ASSERT_EQ(read.size(), std::size(inputs));
    for (size_t i = 0; i < read.size(); ++i) {
        // Exact equality is deliberate: EXPECT_FLOAT_EQ would let through a value that is a few
        // units off in the last place.
        EXPECT_EQ(read[i].time, inputs[i].time) << text;
        EXPECT_EQ(read[i].kind, inputs[i].kind) << i;
        EXPECT_EQ(read[i].name, inputs[i].name) << i;
        EXPECT_EQ(read[i].x, inputs[i].x) << i;
        EXPECT_EQ(read[i].y, inputs[i].y) << i;
    }
}

}  // namespace
}  // namespace veska
