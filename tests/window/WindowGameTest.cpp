// The game in a window, as a player starts it: `veska --window`, with the play script's pointer
// inputs posted as SDL events. Its GL screenshots agree with the headless run's CPU pictures.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>

#include "WindowTestSupport.h"
#include "engine/render/CpuCanvas.h"

using namespace veska;

namespace {

std::string RunGame(const std::string& mode, const std::string& arguments, int& exitCode) {
    const std::string command = std::string(VESKA_BINARY) + " " + mode + " " + arguments + " 2>&1";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    std::string out;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    exitCode = WEXITSTATUS(::pclose(pipe));
    return out;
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

TEST_F(WindowGameTest, TheStartMenusLeadIntoTheRoom) {
    int code = 0;
    const std::string log = RunGame("--window", "--lockstep --silent --window-size 960x540 --until 10 --until-level DemoRoom", code);
    EXPECT_EQ(code, 0) << log;
    for (const char* line : {"level: opened Demo", "widget: shown PreMainMenu_C", "widget: shown MainMenu_C", "level: opened DemoRoom"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
}

TEST_F(WindowGameTest, AMenuClickedThroughSdlLooksAsInTheCpuPicture) {
    std::ofstream(dir + "/Menu.json") << R"({
      "actors": [{"name": "Terminal", "class": "/Game/UI/Terminal/ExampleTerminal.ExampleTerminal_C", "location": [0, 0, -5000]}],
      "script": {"beginPlay": [
          {"do": "createWidget", "class": "/Game/UI/Terminal/ExampleUI.ExampleUI_C", "as": "menu"},
          {"do": "addToViewport", "widget": "$menu"},
          {"do": "showCursor", "value": true},
          {"do": "setInputMode", "mode": "UIOnly", "widget": "$menu"},
          {"do": "wait", "seconds": 0.5},
          {"do": "createWidget", "class": "/Game/UI/HUD.HUD_C", "as": "hud"},
          {"do": "addToViewport", "widget": "$hud", "zOrder": -1},
          {"do": "call", "target": "$hud", "function": "RevealAnimation"}]}
    })";
    std::ofstream(dir + "/menu.play") << "0.2 mouse 640 300\n0.3 click 640 300\n0.4 click 640 380\n0.8 mouse 100 100\n";
    const std::string common = "--level " + dir + "/Menu.json --play " + dir + "/menu.play --window-size 1280x720 --until 1.2 ";
    int code = 0;
    const std::string cpuLog = RunGame("--headless", common + "--screenshot 0.35:" + dir + "/cpu1.png --screenshot 1.1:" + dir + "/cpu2.png", code);
    ASSERT_EQ(code, 0) << cpuLog;
    const std::string glLog = RunGame("--window", common + "--lockstep --silent --screenshot 0.35:" + dir + "/gl1.png --screenshot 1.1:" + dir + "/gl2.png", code);
    ASSERT_EQ(code, 0) << glLog;
    EXPECT_NE(glLog.find("widget: shown HUD_C"), std::string::npos) << glLog;
    for (const char* shot : {"1", "2"}) {
        int w = 0, h = 0, w2 = 0, h2 = 0;
        const std::vector<Color> cpu = ReadPicture(dir + "/cpu" + shot + ".png", w, h);
        const std::vector<Color> gl = ReadPicture(dir + "/gl" + shot + ".png", w2, h2);
        ASSERT_EQ(w, 1280);
        ASSERT_EQ(h, 720);
        ASSERT_EQ(w2, w);
        ASSERT_EQ(h2, h);
        const windowtest::PictureDifference d = windowtest::Compare(cpu, gl, 4);
        EXPECT_LT(d.fractionOver, 0.002) << "screenshot " << shot << ": " << d.Describe();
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
