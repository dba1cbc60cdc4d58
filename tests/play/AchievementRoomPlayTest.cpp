// A whole run of the achievement room: three goals met in one moment pop up one after the other,
// each for its voice-over's length or the default wait, with their lines and subtitles; then the
// barks, each once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/CpuCanvas.h"
#include "game/module/RunVeska.h"

namespace veska::test {
namespace {

// The events in the order the log gives them, each found after the one before.
void ExpectInOrder(const std::string& log, const std::vector<std::string>& events) {
    size_t at = 0;
    for (const std::string& e : events) {
        const size_t found = log.find(e, at);
        ASSERT_NE(found, std::string::npos) << "missing after offset " << at << ": " << e << "\n" << log;
        at = found + e.size();
    }
}

TEST(AchievementRoomPlayTest, AchievementsPopUpInTurnWithTheirVoiceOverAndSubtitles) {
    const std::string png = ::testing::TempDir() + "achievement-room-" + std::to_string(::getpid()) + ".png";
    int exitCode = -1;
    const std::string log = RunVeska("--headless --level AchievementRoom --until 21 --screenshot 1.2:" + png + " 2>/dev/null", &exitCode);
    ASSERT_EQ(exitCode, 0) << log;
    EXPECT_EQ(log.find("script: error"), std::string::npos) << log;
    EXPECT_EQ(log.find("Warning"), std::string::npos) << log;
    const std::string vo = "sound: play /Temp/AchievementRoom.AchievementRoom:";
    // At the 1/60 s step each wait ends on the frame after its time (the float rule of the waits).
    ExpectInOrder(log, {"[   0.500] " + vo + "VO_FirstCredit_01 (2D)",
                        "result: Achievements.TimeRemaining: TimeRemaining=6.5",
                        "result: Veska.isPlayingVO: isPlayingVO=true",
                        "[   0.500] text: HUD_C.SubtitleDisplay: \"Well done, citizen.\"",
                        "[   0.500] text: HUD_C.AchievementTextDisplay: FIRST CREDITS EARNED",
                        "text: HUD_C.SubtitleDisplay: \"Your first credits are in.\"",
                        "[   3.517] " + vo + "VO_FirstCredit_02 (2D)",
                        "[   3.517] text: HUD_C.SubtitleDisplay: \"Spend them wisely.\"",
                        "[   7.017] " + vo + "VO_CitizenLevel_01 (2D)",
                        "[   7.017] text: HUD_C.AchievementTextDisplay: CITIZEN LEVEL RAISED",
                        "[  12.033] text: HUD_C.AchievementTextDisplay: FIRST UNIFORM PRESSED",
                        "[  16.067] text: HUD_C.AchievementTextDisplay: FIRST UPGRADE BOUGHT",
                        "result: Dialog.AllowBarks: AllowBarks=false", "result: Dialog.AvailableIndexes: AvailableIndexes=[]",
                        "result: Veska.isPlayingVO: isPlayingVO=false"});
    EXPECT_EQ(log.find(vo + "VO_Bark_Watching"), log.rfind(vo + "VO_Bark_Watching")) << "each bark once";
    EXPECT_NE(log.find(vo + "VO_Bark_Watching"), std::string::npos);
    EXPECT_EQ(log.find(vo + "VO_Bark_Productive"), log.rfind(vo + "VO_Bark_Productive"));
    EXPECT_NE(log.find(vo + "VO_Bark_Productive"), std::string::npos);

    int w = 0, h = 0;
    std::vector<Color> pixels;
    ASSERT_TRUE(ReadPng(png, w, h, pixels));
    const auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y * w + x)]; };
    const auto isBlack = [](Color c) { return c.R < 8 && c.G < 8 && c.B < 8; };
    EXPECT_FALSE(isBlack(at(700, 1000))) << "the achievement panel is up";
    EXPECT_FALSE(isBlack(at(100, 1060))) << "the subtitle's backing has faded in";
}

}  // namespace
}  // namespace veska::test
