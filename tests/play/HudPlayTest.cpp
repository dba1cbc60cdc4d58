// A whole run of the HUD room: the HUD revealed over the level with its accounts, an achievement
// popping up, a subtitle, and the crosshair HUD's draw, as the event log and the viewport show them
// over the world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/CpuCanvas.h"
#include "game/module/RunVeska.h"

namespace veska::test {
namespace {

TEST(HudPlayTest, TheViewportShowsTheRevealedHudAPopUpMidWayAndTheCrosshair) {
    const std::string png = ::testing::TempDir() + "hud-room-" + std::to_string(::getpid()) + ".png";
    int exitCode = -1;
    const std::string log = RunVeska("--headless --level HudRoom --until 1 --screenshot 0.9:" + png + " 2>/dev/null", &exitCode);
    ASSERT_EQ(exitCode, 0) << log;
    // One draw entry for the whole run: the crosshair draws the same each frame.
    const std::string draw = "hud: DrawTexture /Game/UI/Images/Mouse-Cursor-Pointer.Mouse-Cursor-Pointer at 960,560 size 16x16\n";
    const size_t first = log.find(draw);
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find(draw, first + 1), std::string::npos);
    EXPECT_NE(log.find("call: $hud.ShowAchievement({\"DisplayText\":\"Citizen level 2 reached\"})"), std::string::npos);
    EXPECT_EQ(log.find("script: error"), std::string::npos) << log;  // every system was found

    int w = 0, h = 0;
    std::vector<Color> pixels;
    ASSERT_TRUE(ReadPng(png, w, h, pixels));
    ASSERT_EQ(w, 1920);
    ASSERT_EQ(h, 1080);
    const auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y * w + x)]; };
    const auto isBlack = [](Color c) { return c.R < 8 && c.G < 8 && c.B < 8; };
    // The room is empty: the world behind the HUD is the sky, the same along a row near the centre,
    // and the ground below, all of one colour.
    const auto isWorld = [&](int x, int y, int bareX, int bareY) { return at(x, y) == at(bareX, bareY); };
    // The crosshair's 16 x 16 draw lies right of the centre column, from 20 pixels below the centre
    // row: the pointer picture, its tip in the top left corner and the world in the top right one.
    EXPECT_FALSE(isWorld(961, 561, 940, 561));
    EXPECT_FALSE(isWorld(964, 566, 940, 566));
    EXPECT_TRUE(isWorld(974, 562, 940, 562));
    EXPECT_TRUE(isWorld(958, 568, 940, 568));
    EXPECT_TRUE(isWorld(968, 558, 940, 558));
    // The revealed bar: 2 of 5 points fill the light-blue bar to 40 % of its 283.49 units; the rest is its black background.
    const Color fill = at(200, 154);
    EXPECT_GT(fill.B, 200);
    EXPECT_GT(fill.G, 150);
    EXPECT_LT(fill.R, 100);
    EXPECT_TRUE(isBlack(at(330, 154)));
    // The pop-up, 0.3 s in: risen to about 100 units below its place (y 778) and partly faded in.
    EXPECT_TRUE(isWorld(700, 860, 100, 860));
    const Color panel = at(700, 1000);
    EXPECT_FALSE(isBlack(panel));
    EXPECT_LT(panel.R, 200);  // not yet opaque
}

}  // namespace
}  // namespace veska::test
