// A whole run of the exchange room (content/levels/ExchangeRoom.json) driven through the player's
// aim and Interact key (content/play/ExchangeRoom.play). The level script enables the overseer's
// cycle (10 s active, 14 s standby) and binds the terminal's first interaction to its cooldown. The
// player takes the birthday gift, is refused while the overseer is active, and buys at the three
// rates in standby until the terminal shuts down.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "tests/game/module/RunVeska.h"

namespace veska::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;

struct LogLine {
    double time;
    std::string text;
};

class ExchangeRoomPlayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::string dir = std::string(VESKA_DEFAULT_CONTENT_DIR) + "/";
        std::string arguments = "--headless --level ExchangeRoom --until 52 --play " + dir + "play/ExchangeRoom.play";
        for (const auto& [time, name] : Shots()) arguments += " --screenshot-widget Exchange:" + time + ":" + ShotPath(name);
        int exitCode = -1;
        log_ = RunVeska(arguments + " 2>&1", &exitCode);
        exitCode_ = exitCode;
        size_t at = 0;
        while (at < log_.size()) {
            const size_t end = log_.find('\n', at);
            const std::string line = log_.substr(at, end == std::string::npos ? std::string::npos : end - at);
            if (line.size() > 11 && line[0] == '[') lines_.push_back({std::atof(line.substr(1, 9).c_str()), line.substr(11)});
            at = end == std::string::npos ? log_.size() : end + 1;
        }
    }
    static std::vector<std::pair<std::string, std::string>> Shots() {
        return {{"3", "birthday"}, {"17.3", "offer"}, {"18", "order_complete"}};
    }
    static std::string ShotPath(const std::string& name) {
        return ::testing::TempDir() + "exchange_room_" + std::to_string(getpid()) + "_" + name + ".png";
    }
    // The lines containing `part`, and their times.
    static std::vector<LogLine> With(const std::string& part) {
        std::vector<LogLine> out;
        for (const LogLine& l : lines_)
            if (l.text.find(part) != std::string::npos) out.push_back(l);
        return out;
    }
    static std::vector<LogLine> Between(double from, double to) {
        std::vector<LogLine> out;
        for (const LogLine& l : lines_)
            if (l.time >= from && l.time <= to) out.push_back(l);
        return out;
    }
    // The one sound of this name that played; its time.
    static double PlayedOnce(const std::string& sound) {
        const auto plays = With("sound: play " + sound);
        EXPECT_EQ(plays.size(), 1u) << sound << "\n" << log_;
        return plays.empty() ? -1.0 : plays[0].time;
    }
    // A level-script reading taken at `time`.
    static void ExpectResult(double time, const std::string& result) {
        int n = 0;
        for (const LogLine& l : Between(time - 0.02, time + 0.02)) n += l.text == "result: " + result;
        EXPECT_EQ(n, 1) << time << ": " << result << "\n" << log_;
    }
    static std::string log_;
    static int exitCode_;
    static std::vector<LogLine> lines_;
};
std::string ExchangeRoomPlayTest::log_;
int ExchangeRoomPlayTest::exitCode_ = -1;
std::vector<LogLine> ExchangeRoomPlayTest::lines_;

TEST_F(ExchangeRoomPlayTest, TheGiftArrivesAndTheDoorOpensAtTheirTimesPaidOnce) {
    ASSERT_EQ(exitCode_, 0) << log_;
    const double press = PlayedOnce("/Game/Assets/Audio/SFX/VE_SFX_UserInterface_BirthdayCollect_Cue");
    const double gift = PlayedOnce("/Game/Assets/Audio/SFX/VE_SFX_UserInterface_JobComplete_Cue");
    const double door = PlayedOnce("/Game/Assets/Audio/SFX/VE_SFX_Door_Open_Cue");
    EXPECT_NEAR(press, 1.067, 0.001) << "the first press, on its release";
    // 26 s and 5 s, or one frame later: 1/60 s steps do not add up to whole seconds exactly.
    EXPECT_GE(gift - press, 26.0 - 0.001);
    EXPECT_LE(gift - press, 26.0 + kFrame + 0.001);
    EXPECT_GE(door - gift, 5.0 - 0.001);
    EXPECT_LE(door - gift, 5.0 + kFrame + 0.001);
    ExpectResult(27.0, "Credit.AvailableCredit: AvailableCredit=300");  // before the gift
    ExpectResult(27.3, "Credit.AvailableCredit: AvailableCredit=350");  // 50 more, once
}

TEST_F(ExchangeRoomPlayTest, SalesRunThroughTheRatesToTheShutDown) {
    ASSERT_EQ(exitCode_, 0) << log_;
    ExpectResult(17.3, "VESKA.CurrentState: CurrentState=VESKA_PowerState::NewEnumerator1");  // standby
    const auto completed = With("page: CheatTerminal_UI_C.WidgetController 4");
    ASSERT_EQ(completed.size(), 3u) << log_;
    // Each the yes of an offer opened by the press half a second before.
    for (const LogLine& l : completed) {
        bool offered = false;
        for (const LogLine& o : Between(l.time - 0.5 - 0.001, l.time - 0.5 + 0.001)) offered |= o.text == "page: CheatTerminal_UI_C.WidgetController 2";
        EXPECT_TRUE(offered) << l.time;
    }
    EXPECT_NEAR(completed[0].time, 17.567, 0.001);
    EXPECT_NEAR(completed[1].time, 35.567, 0.001);
    EXPECT_NEAR(completed[2].time, 45.567, 0.001);
    // 400 less 100, plus the gift, less 150 and 200: the last sale takes the balance to exactly 0.
    ExpectResult(51.0, "Credit.AvailableCredit: AvailableCredit=0");
    ExpectResult(51.0, "Citizens.IndependentCitizenPoints: IndependentCitizenPoints=3");
    ExpectResult(51.0, "Exchange.RateIndex: RateIndex=3");
    ExpectResult(51.0, "Exchange.FinalPurchaseCompleted: FinalPurchaseCompleted=true");
    ExpectResult(51.0, "Exchange.CheatTerminalUI.TerminalActive: TerminalActive=false");
    // Shut down: after the last confirmation's page 0, the press at 50 s does nothing.
    for (const LogLine& l : Between(47.6, 52.0)) {
        EXPECT_EQ(l.text.find("Exchange.Audio"), std::string::npos) << l.text;
        EXPECT_EQ(l.text.find("WidgetController"), std::string::npos) << l.text;
    }
}

// At 9 s and at 27 s the overseer is active: each press plays the warning cue, changes no page and,
// the sales being below the cheat target of 5, plays the punishment line and locks the screen.
TEST_F(ExchangeRoomPlayTest, ASaleWhileTheOverseerIsActiveIsRefusedAndPunished) {
    ASSERT_EQ(exitCode_, 0) << log_;
    const auto warnings = With("sound: play /Game/Assets/Audio/SFX/VE_SFX_UserInterface_NotEnoughCredits_Cue");
    ASSERT_EQ(warnings.size(), 2u) << log_;
    for (const LogLine& warning : warnings) {
        SCOPED_TRACE(warning.time);
        bool line = false, subtitle = false;
        for (const LogLine& l : Between(warning.time, warning.time)) {
            EXPECT_EQ(l.text.find("WidgetController"), std::string::npos) << "no page change: " << l.text;
            line |= l.text.find("sound: play /Temp/ExchangeRoom.ExchangeRoom:VESKA_Punishment") != std::string::npos;
            subtitle |= l.text == "text: HUD_C.SubtitleDisplay: \"Citizen. That exchange is not permitted.\"";
        }
        EXPECT_TRUE(line) << "the punishment line";
        EXPECT_TRUE(subtitle) << "and its subtitle";
    }
    EXPECT_NEAR(warnings[0].time, 9.067, 0.001);
    EXPECT_NEAR(warnings[1].time, 27.067, 0.001);
    ExpectResult(9.5, "VESKA.CurrentState: CurrentState=VESKA_PowerState::NewEnumerator0");
    ExpectResult(9.5, "Exchange.CheatTerminalUI.TerminalActive: TerminalActive=false");  // the cooldown
    ExpectResult(27.3, "Exchange.CheatTerminalUI.TerminalActive: TerminalActive=false");
    ExpectResult(51.0, "Achievements.TimesCheated: TimesCheated=3");  // sales only: being caught is not counted
    EXPECT_EQ(log_.find("LogObject: Warning"), std::string::npos) << "every call by name reaches its function\n" << log_;
}

TEST_F(ExchangeRoomPlayTest, TheScreenIsPhotographedOnThePagesThePlayerSees) {
    ASSERT_EQ(exitCode_, 0) << log_;
    for (const auto& [time, name] : Shots()) ExpectPictureWritten(ShotPath(name));
}

}  // namespace
}  // namespace veska::test
