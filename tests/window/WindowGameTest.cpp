// The game in a window, as a player starts it: `veska --window`, with the play script's pointer
// inputs posted as SDL events. Its GL screenshots agree with the headless run's CPU pictures, the
// world's included.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "WindowTestSupport.h"
#include "game/module/RunVeska.h"
#include "engine/render/CpuCanvas.h"

using namespace veska;

namespace {

std::string RunGame(const std::string& mode, const std::string& arguments, int& exitCode) {
    return veska::test::RunVeska(mode + " " + arguments + " 2>&1", &exitCode);
}

std::vector<Color> ReadPicture(const std::string& path, int& width, int& height) {
    std::vector<Color> pixels;
    if (!ReadPng(path, width, height, pixels)) ADD_FAILURE() << path << " cannot be read";
    return pixels;
}

class WindowGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!windowtest::HasDisplay()) GTEST_SKIP() << "no display (DISPLAY or WAYLAND_DISPLAY): run under xvfb-run -a";
        dir = windowtest::OwnFolder("game");
    }
    std::string dir;
};

TEST_F(WindowGameTest, TheMenusClickedThroughSdlLeadIntoANewGameAndLookAsTheirCpuPictures) {
    // The start screen, the main menu's Credits and back, New Game and the subtitle question's Yes,
    // with the mouse alone; each screen is photographed by both renderers at the same moment.
    const std::string content = VESKA_CONTENT;
    const char* shots[] = {"2.0", "4.2", "4.7", "5.9"};
    auto pictures = [&](const std::string& kind) {
        std::string out;
        for (const char* t : shots) out += std::string(" --screenshot ") + t + ":" + dir + "/" + kind + t + ".png";
        return out;
    };
    const std::string common = "--play " + content + "/play/Menus.play --window-size 1920x1080 --until 6.4 ";
    int code = 0;
    const std::string cpuLog = RunGame("--headless", common + pictures("cpu"), code);
    ASSERT_EQ(code, 0) << cpuLog;
    const std::string glLog = RunGame("--window", common + "--lockstep --silent" + pictures("gl"), code);
    ASSERT_EQ(code, 0) << glLog;
    size_t at = 0;
    for (const char* line : {"widget: shown MainMenu_C", "widget: shown Credits_MainMenu_C", "widget: shown MainMenu_C",
                             "widget: shown SubtitleRequest_C", "level: opened Apartment_PERSISTENT"}) {
        at = glLog.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << " (in this order)\n" << glLog;
    }
    for (const char* t : shots) {
        int w = 0, h = 0, w2 = 0, h2 = 0;
        const std::vector<Color> cpu = ReadPicture(dir + "/cpu" + t + ".png", w, h);
        const std::vector<Color> gl = ReadPicture(dir + "/gl" + t + ".png", w2, h2);
        ASSERT_EQ(w, 1920);
        ASSERT_EQ(h, 1080);
        ASSERT_EQ(w2, w);
        ASSERT_EQ(h2, h);
        const windowtest::PictureDifference d = windowtest::Compare(cpu, gl, 4);
        EXPECT_LT(d.fractionOver, 0.002) << "the screen at " << t << " s: " << d.Describe();
    }
}

TEST_F(WindowGameTest, ARoomSeenFromThePlayerShowsTheWorkstationScreen) {
    int code = 0;
    const std::string content = VESKA_CONTENT;
    const std::string log = RunGame("--window", "--lockstep --silent --level WorkstationA --play " + content + "/play/WorkstationA.play --until 1.6 --window-size 1280x720 "
                                "--screenshot 1.5:" + dir + "/room.png --screenshot-widget Workstation:1.5:" + dir + "/screen.png",
                                code);
    ASSERT_EQ(code, 0) << log;
    int w = 0, h = 0;
    const std::vector<Color> room = ReadPicture(dir + "/room.png", w, h);
    ASSERT_EQ(w, 1280);
    // The player stands at the workstation looking at it: its screen fills the middle of the view,
    // so the centre is not sky (blue over red) and differs from the picture's corner.
    const Color centre = room[static_cast<size_t>(h / 2 * w + w / 2)], corner = room[0];
    EXPECT_LT(centre.B, centre.R + 40) << int(centre.R) << "," << int(centre.G) << "," << int(centre.B);
    EXPECT_NE(centre, corner);
    const std::vector<Color> screen = ReadPicture(dir + "/screen.png", w, h);
    EXPECT_EQ(w, 1000);
    EXPECT_EQ(h, 500);
}

TEST_F(WindowGameTest, AHeadlessPictureOfTheWorldLooksAsTheWindows) {
    // Workstation A's room with its screen on its quad, and the head room with the overseer's line
    // of sight: the CPU's scene renderer against the window's.
    const std::string content = VESKA_CONTENT;
    const struct {
        const char* name;
        std::string run;
    } rooms[] = {{"workstation", "--level WorkstationA --play " + content + "/play/WorkstationA.play --until 1.6 --screenshot 1.5:"},
                 {"head", "--level HeadRoom --play " + content + "/play/HeadRoom.play --until 4.1 --screenshot 4:"}};
    for (const auto& room : rooms) {
        int code = 0;
        const std::string cpuLog = RunGame("--headless", "--window-size 1280x720 " + room.run + dir + "/cpu-" + room.name + ".png", code);
        ASSERT_EQ(code, 0) << cpuLog;
        const std::string glLog = RunGame("--window", "--lockstep --silent --window-size 1280x720 " + room.run + dir + "/gl-" + room.name + ".png", code);
        ASSERT_EQ(code, 0) << glLog;
        int w = 0, h = 0, w2 = 0, h2 = 0;
        const std::vector<Color> cpu = ReadPicture(dir + "/cpu-" + room.name + ".png", w, h);
        const std::vector<Color> gl = ReadPicture(dir + "/gl-" + room.name + ".png", w2, h2);
        ASSERT_EQ(w, 1280);
        ASSERT_EQ(w2, w);
        ASSERT_EQ(h2, h);
        // Edges may fall a pixel apart; the solids, their light, the sky and the screens agree.
        const windowtest::PictureDifference d = windowtest::Compare(cpu, gl, 4);
        EXPECT_LT(d.fractionOver, 0.001) << room.name << ": " << d.Describe();
    }
}

TEST_F(WindowGameTest, TheWindowTakesTheAppliedResolutionButNotASizeOfZero) {
    std::ofstream(dir + "/Settings.json") << R"({
      "actors": [],
      "script": {"beginPlay": [
          {"do": "wait", "seconds": 0.2},
          {"do": "call", "target": "$GameUserSettings", "function": "SetScreenResolution", "args": {"Resolution": {"X": 800, "Y": 600}}},
          {"do": "call", "target": "$GameUserSettings", "function": "ApplyResolutionSettings", "args": {"bCheckForCommandLineOverrides": false}},
          {"do": "wait", "seconds": 0.2},
          {"do": "call", "target": "$GameUserSettings", "function": "SetScreenResolution", "args": {"Resolution": {"X": 0, "Y": 0}}},
          {"do": "call", "target": "$GameUserSettings", "function": "ApplyResolutionSettings", "args": {"bCheckForCommandLineOverrides": false}}]}
    })";
    int code = 0;
    const std::string log = RunGame("--window", "--lockstep --silent --level " + dir + "/Settings.json --until 0.6 --window-size 640x360 --screenshot 0.1:" +
                                    dir + "/before.png --screenshot 0.3:" + dir + "/applied.png --screenshot 0.5:" + dir + "/zero.png", code);
    ASSERT_EQ(code, 0) << log;
    const struct {
        const char* file;
        int width, height;
    } shots[] = {{"before", 640, 360}, {"applied", 800, 600}, {"zero", 800, 600}};
    for (const auto& shot : shots) {
        int w = 0, h = 0;
        ReadPicture(dir + "/" + shot.file + ".png", w, h);
        EXPECT_EQ(w, shot.width) << shot.file;
        EXPECT_EQ(h, shot.height) << shot.file;
    }
}

TEST_F(WindowGameTest, ABadOptionIsAUsageError) {
    int code = 0;
    const std::string out = RunGame("--window", "--window-size 0x0", code);
    EXPECT_EQ(code, 2);
    EXPECT_NE(out.find("--window-size: expected WIDTHxHEIGHT"), std::string::npos) << out;
}

}  // namespace
