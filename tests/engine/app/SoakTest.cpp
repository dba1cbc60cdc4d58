// The soak runner in this process: the same seed makes the same inputs, a broken rule ends the run
// with a replay file that breaks the same rule in the same frame, and the faults the soak found
// stay mended.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "engine/app/Soak.h"

namespace veska::test {
namespace {

std::string TempPath(const std::string& name) { return ::testing::TempDir() + "soak_" + std::to_string(getpid()) + "_" + name; }

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

SoakFigures Soak(SoakOptions options) {
    SoakFigures figures;
    std::string error;
    EXPECT_TRUE(RunSoak(options, figures, error)) << error;
    return figures;
}

// A soak of the given play-file lines instead of random input.
SoakFigures SoakPlaying(const std::string& name, const std::string& lines, int64_t frames) {
    const std::string play = TempPath(name);
    std::ofstream(play) << lines;
    SoakOptions options;
    options.frames = frames;
    options.playFile = play;
    return Soak(options);
}

TEST(SoakTest, TheSameSeedPlaysTheSameInputsAndEveryKindOfThem) {
    SoakOptions options;
    options.seed = 11;
    options.frames = 6000;
    options.travel = {"MainMenu", "UpgradeRoom", "WorkstationA"};
    options.replayOut = TempPath("a.play");
    const SoakFigures first = Soak(options);
    options.replayOut = TempPath("b.play");
    const SoakFigures second = Soak(options);
    EXPECT_EQ(first.broken, "");
    EXPECT_EQ(first.frames, 6000);
    EXPECT_EQ(first.inputs, second.inputs);
    EXPECT_EQ(first.levelChanges, second.levelChanges);
    const std::string a = ReadAll(TempPath("a.play")), b = ReadAll(TempPath("b.play"));
    EXPECT_EQ(a.substr(a.find('\n')), b.substr(b.find('\n')));  // the header names its own file
    for (const char* kind : {" move ", " look ", " mouse ", " click ", " press Interact", " release Interact", " tap Pause", " open ", " key "})
        EXPECT_NE(a.find(kind), std::string::npos) << kind;
    options.seed = 12;
    options.replayOut = TempPath("c.play");
    Soak(options);
    const std::string c = ReadAll(TempPath("c.play"));
    EXPECT_NE(a.substr(a.find('\n')), c.substr(c.find('\n')));
}

// A level whose counter can never reach its balance breaks "displayed credit settles"; the replay
// file written on the way breaks it again in the same frame.
TEST(SoakTest, ABrokenRuleEndsTheRunWithAReplayThatBreaksItAgain) {
    const std::string level = TempPath("stuck_counter.json");
    std::ofstream(level) << R"({"actors": [
      {"name": "Credit", "class": "/Game/Blueprints/BaseSystems/CreditSystem.CreditSystem_C",
       "values": {"AvailableCredit": 500, "DisplayedCredit": 0, "CreditSpeedMultiplier": 0}},
      {"name": "Player", "class": "/Game/Blueprints/FirstPersonBP/Blueprints/FirstPersonCharacter.FirstPersonCharacter_C"}]})";
    SoakOptions options;
    options.seed = 5;
    options.frames = 600;
    options.startLevel = level;
    options.travel = {};
    options.replayOut = TempPath("stuck.play");
    const SoakFigures broken = Soak(options);
    ASSERT_NE(broken.broken.find("displayed credit settles: "), std::string::npos) << broken.broken;
    EXPECT_LT(broken.brokenFrame, 5);
    EXPECT_EQ(broken.frames, broken.brokenFrame + 1);
    EXPECT_NE(ReadAll(options.replayOut).find("# broken: " + broken.broken), std::string::npos);

    SoakOptions replay = options;
    replay.playFile = options.replayOut;
    replay.replayOut.clear();
    const SoakFigures again = Soak(replay);
    EXPECT_EQ(again.broken, broken.broken);
    EXPECT_EQ(again.brokenFrame, broken.brokenFrame);
}

// Found by the soak: a room's workstations and screens seemed left behind after travel. They were
// the templates their classes make on first use (default objects and their trees), which stay for
// the run; the tables rule counts without them, and a first visit to the upgrade room no longer
// looks like growth on the next opening of the main menu or the workstation room.
TEST(SoakTest, ClassTemplatesMadeOnAFirstVisitAreNoGrowth) {
    const SoakFigures figures = SoakPlaying("travel.play",
                                            "2 open WorkstationA\n3 open MainMenu\n4 open UpgradeRoom\n5 open WorkstationA\n6 open MainMenu\n"
                                            "7 open WorkstationA\n8 open MainMenu\n9 open UpgradeRoom\n",
                                            600);
    EXPECT_EQ(figures.broken, "");
    EXPECT_EQ(figures.levelChanges, 8);
    EXPECT_EQ(figures.openings.at("MainMenu"), 3);
}

// Quit through the main menu starts the game again; the run goes on.
TEST(SoakTest, AQuitStartsTheGameAgain) {
    const SoakFigures figures = SoakPlaying("quit.play", "4.6 click 1429 626\n9.6 click 1429 626\n", 900);  // the main menu's Quit
    EXPECT_EQ(figures.broken, "");
    EXPECT_EQ(figures.frames, 900);
    EXPECT_EQ(figures.restarts, 2);
}

}  // namespace
}  // namespace veska::test
