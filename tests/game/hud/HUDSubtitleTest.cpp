#include <cmath>

#include "tests/game/hud/HudFixture.h"

namespace veska::test {
namespace {

// One line of the subtitle's history: what it read from when.
struct Shown {
    float at;
    std::string text;
};

class HudSubtitleTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        PlaceSystems();
        ShowHud();
    }
    void Send(const std::string& text, float seconds) { hud->ShowSubtitle(Text::FromString(text), seconds); }
    // Runs frames of 10 ms for `seconds`, recording every change of the line after `from`.
    std::vector<Shown> Run(float seconds, float from = 0.f) {
        std::vector<Shown> history{{from, hud->SubtitleText.ToString()}};
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 1; i <= frames; ++i) {
            Step(kFrame);
            if (hud->SubtitleText.ToString() != history.back().text) history.push_back({from + static_cast<float>(i) * kFrame, hud->SubtitleText.ToString()});
        }
        return history;
    }
    static void ExpectHistory(const std::vector<Shown>& got, const std::vector<Shown>& expected) {
        ASSERT_EQ(got.size(), expected.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].text, expected[i].text) << i;
            EXPECT_NEAR(got[i].at, expected[i].at, 0.025f) << i << " " << got[i].text;  // a chunk started by a resume counts from the next frame
        }
    }
    static constexpr float kFrame = 0.01f;
};

TEST_F(HudSubtitleTest, ChunksShowInQuotesForTheirShareOfTheTime) {
    // 16 characters over 4.0 s: 6 of them for 1.5 s, 8 for 2.0 s; the separator's share is never shown.
    Send("Hello./nGoodbye.", 4.01f);
    EXPECT_EQ(hud->_SubtitleLength, 16);
    EXPECT_EQ(hud->_StoredSubtitles, (std::vector<std::string>{"Hello.", "Goodbye."}));
    EXPECT_FLOAT_EQ(hud->_SubtitleDuration, 4.0f);
    ExpectHistory(Run(4.5f), {{0.f, "\"Hello.\""}, {1.5f, "\"Goodbye.\""}, {3.5f, ""}});
}

TEST_F(HudSubtitleTest, SplittingCasesAndTheirTimes) {
    struct Case { const char* text; float seconds; std::vector<Shown> expected; };
    const Case cases[] = {
        {"Hello.", 2.01f, {{0.f, "\"Hello.\""}, {2.f, ""}}},
        {"A/nB", 4.01f, {{0.f, "\"A\""}, {1.f, "\"B\""}, {2.f, ""}}},
        {"A/n/nB", 6.01f, {{0.f, "\"A\""}, {1.f, "\"B\""}, {2.f, ""}}},  // two chunks, 1/6 each
        {"A/NB\nC", 1.01f, {{0.f, "\"A/NB\nC\""}, {1.f, ""}}},           // neither is a separator
        {"   ", 1.01f, {{0.f, "\"   \""}, {1.f, ""}}},                     // spaces are not empty
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Send(c.text, c.seconds);
        ExpectHistory(Run(c.seconds + 0.5f), c.expected);
    }
}

TEST_F(HudSubtitleTest, AnEmptyTextEmptiesTheLineAndStartsNothing) {
    Send("Hello./nGoodbye.", 4.01f);
    Step(0.5f);
    Send("", 3.f);
    EXPECT_EQ(hud->SubtitleText.ToString(), "");
    EXPECT_EQ(hud->_StoredSubtitles.size(), 2u);  // the running subtitle goes on
    ExpectHistory(Run(3.5f, 0.5f), {{0.5f, ""}, {1.5f, "\"Goodbye.\""}, {3.5f, ""}});
}

TEST_F(HudSubtitleTest, SeparatorsOnlyEndAtOnceWithAnEmptyLine) {
    for (const char* text : {"/n", "/n/n"}) {
        Send(text, 2.f);
        EXPECT_EQ(hud->SubtitleText.ToString(), "") << text;
        EXPECT_TRUE(hud->_StoredSubtitles.empty());
        EXPECT_TRUE(CapturedScriptMessages().empty());
        EXPECT_FALSE(world->GetLatentActionManager(LatentOwner::Widget).IsPending(hud, 1));
    }
    // Called by name before any subtitle: the same.
    hud->CallFunctionByName("ProcessSubtitles");
    EXPECT_EQ(hud->SubtitleText.ToString(), "");
}

TEST_F(HudSubtitleTest, ANewSubtitleTakesOverThePendingWait) {
    Send("First./nRest.", 3.31f);  // "First." holds 6/13 of 3.3 s = 1.523 s
    Step(0.5f);
    Send("Second.", 10.01f);       // its own 10 s wait is dropped: it ends with the old chunk's
    EXPECT_EQ(hud->SubtitleText.ToString(), "\"Second.\"");
    const auto history = Run(2.f, 0.5f);
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[1].text, "");
    EXPECT_NEAR(history[1].at, 6.f / 13.f * 3.3f, 0.02f);
    EXPECT_EQ(hud->_SubtitleIndex, 1);
}

TEST_F(HudSubtitleTest, ALongerNewSubtitleShowsItsLaterChunksForTheirOwnShare) {
    Send("Wait./nMore.", 2.01f);  // "Wait." holds 5/12 of 2 s
    Step(0.25f);
    Send("X/nYY", 5.01f);         // 5 characters over 5 s: "YY" shows for 2 s
    ExpectHistory(Run(4.f, 0.25f), {{0.25f, "\"X\""}, {5.f / 12.f * 2.f, "\"YY\""}, {5.f / 12.f * 2.f + 2.f, ""}});
}

TEST_F(HudSubtitleTest, ATinyTimeShowsEachChunkForAboutAFrame) {
    Send("A/nB", 0.01f);
    ExpectHistory(Run(0.1f), {{0.f, "\"A\""}, {0.01f, "\"B\""}, {0.02f, ""}});
}

TEST_F(HudSubtitleTest, SubtitlesOffStillRunAndTurningThemOnShowsTheRest) {
    instance->ShowSubtitles = true;
    hud->SetSubtitleVisibility(false);
    hud->ShowSubtitles = false;
    Send("A/nB", 4.01f);
    Step(0.5f);
    EXPECT_EQ(hud->SubtitleVisibility, ESlateVisibility::Hidden);
    EXPECT_EQ(hud->SubtitleText.ToString(), "\"A\"");
    hud->ToggleSubtitles();
    EXPECT_EQ(hud->SubtitleVisibility, ESlateVisibility::Visible);
    EXPECT_TRUE(hud->ShowSubtitles);
    ExpectHistory(Run(2.f, 0.5f), {{0.5f, "\"A\""}, {1.f, "\"B\""}, {2.f, ""}});
    hud->ToggleSubtitles();
    hud->ToggleSubtitles();
    EXPECT_EQ(hud->SubtitleVisibility, ESlateVisibility::Visible);
    EXPECT_TRUE(instance->ShowSubtitles);  // the game instance's option is never written
}

TEST_F(HudSubtitleTest, SubtitlesRunWhileTheGameIsPaused) {
    world->SetGamePaused(true);
    Send("Paused.", 1.01f);
    ExpectHistory(Run(1.5f), {{0.f, "\"Paused.\""}, {1.f, ""}});
}

TEST_F(HudSubtitleTest, ZeroLengthIsADivideByZeroAndAZeroWait) {
    hud->_StoredSubtitles = {"Hi"};
    hud->_SubtitleLength = 0;
    hud->_SubtitleIndex = 0;
    hud->_SubtitleDuration = 5.f;
    hud->ProcessSubtitles();
    EXPECT_TRUE(WasScriptMessageReported("Divide by zero"));
    ExpectHistory(Run(0.1f), {{0.f, "\"Hi\""}, {0.02f, ""}});
}

TEST_F(HudSubtitleTest, LengthCountsCodeUnitsOfTheEngineString) {
    Send("\xC3\xA9t\xC3\xA9/n\xF0\x9F\x98\x80", 1.f);  // été, then an emoji (a surrogate pair)
    EXPECT_EQ(hud->_SubtitleLength, 7);
}

}  // namespace
}  // namespace veska::test
