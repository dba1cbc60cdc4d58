// Each page of the exchange screen painted at its draw size, written to the test's temporary
// folder (exchange_<pid>_<page>.png) for a look, and compared by region.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <unistd.h>

#include "engine/render/CpuCanvas.h"
#include "engine/ui/WidgetPng.h"
#include "tests/game/PaintedPixels.h"
#include "tests/game/exchange/ExchangeFixture.h"

namespace veska::test {
namespace {

using game::ExchangePage;

// Counters are filled only after the base SetUp, which has to provide the objects behind credit
// and citizens. Each test then changes screen or counter state and paints again. Nothing resets
// between two paints within a test, so a setting stays in force for every later picture.
class ExchangeScreenPagesTest : public ExchangeWorldTest {
protected:
    void SetUp() override {
        ExchangeWorldTest::SetUp();
        credit->DisplayedCredit = 1050;
        citizens->IndependentCitizenPoints = 2;
    }
    // Paints whatever page is active, so a test can change one property and compare against an
    // earlier canvas. A failed write is reported with EXPECT, because gtest's ASSERT macros cannot
    // be used in a function that returns a value; the canvas is still returned for the region
    // checks.
    std::unique_ptr<CpuCanvas> Paint(const std::string& name) {
        auto canvas = std::make_unique<CpuCanvas>(1000, 500);
        RenderWidget(*screen, *canvas);
        const std::string path = ::testing::TempDir() + "exchange_" + std::to_string(getpid()) + "_" + name + ".png";
        EXPECT_TRUE(canvas->WritePng(path)) << path;
        return canvas;
    }
    std::unique_ptr<CpuCanvas> PaintPage(ExchangePage page, const std::string& name) {
        screen->WidgetController->SetActiveWidgetIndex(static_cast<int32_t>(page));
        return Paint(name);
    }
};

TEST_F(ExchangeScreenPagesTest, EveryPageDrawsItsOwnContentUnderTheCounters) {
    screen->CreateCreditText(100);
    const char* names[] = {"0_activate", "1_illegal_action", "2_offer", "3_not_enough_credit",
                           "4_order_complete", "5_birthday", "6_splash", "7_move_on"};
    std::unique_ptr<CpuCanvas> pages[8];
    // The index doubles as the ExchangePage value, so names must stay in the order of that enum.
    for (int i = 0; i < 8; ++i) pages[i] = PaintPage(static_cast<ExchangePage>(i), names[i]);
    // Each unordered pair is compared once, 28 in all. Rows 40 to 460 leave out the counters,
    // which sit at rows 472 to 490 and would be no proof of differing pages.
    for (int a = 0; a < 8; ++a)
        for (int b = a + 1; b < 8; ++b)
            EXPECT_GT(Differing(*pages[a], *pages[b], 0, 40, 1000, 460), 5000) << names[a] << " and " << names[b];
    // The counters lie over every page, the move-on page too: a new balance changes their corner only.
    credit->DisplayedCredit = 99999;
    citizens->IndependentCitizenPoints = 88;
    // The loop left page 7 active, so only the two counters differ between this picture and
    // pages[7].
    const auto moveOn = Paint("7_move_on_new_counters");
    EXPECT_GT(Differing(*pages[7], *moveOn, 880, 472, 1000, 490), 20) << "CR";
    EXPECT_GT(Differing(*pages[7], *moveOn, 436, 472, 559, 490), 20) << "CP";
    EXPECT_EQ(Differing(*pages[7], *moveOn, 0, 0, 1000, 470), 0);
}

TEST_F(ExchangeScreenPagesTest, TheBannerCoversTheOfferAndTheCursorShowsOverIt) {
    screen->CreateCreditText(100);
    const auto offer = PaintPage(ExchangePage::Purchase, "2_offer_plain");
    screen->NotEnoughCreditsDisplay = ESlateVisibility::Visible;
    screen->CursorVisibility = ESlateVisibility::HitTestInvisible;
    const auto banner = Paint("2_offer_not_enough");
    EXPECT_GT(Differing(*offer, *banner, 0, 40, 1000, 460), 100000) << "the banner covers the whole offer";
    EXPECT_GT(Differing(*offer, *banner, 0, 0, 36, 57), 100) << "the cursor at the origin";
}

TEST_F(ExchangeScreenPagesTest, TheDisabledButtonsDrawTheirDisabledLook) {
    const auto enabled = PaintPage(ExchangePage::Splash, "6_splash_enabled");
    screen->TerminalActive = false;
    const auto disabled = Paint("6_splash_disabled");
    EXPECT_GT(Differing(*enabled, *disabled, 404, 188, 604, 388), 10000) << "its own disabled brush";
    EXPECT_EQ(Differing(*enabled, *disabled, 0, 0, 400, 460), 0);
    // TerminalActive is still false here, so this first picture is the disabled look, as its file
    // name says; the enabled one follows.
    const auto activateEnabled = PaintPage(ExchangePage::Activate, "0_activate_disabled");
    screen->TerminalActive = true;
    const auto activate = Paint("0_activate_enabled");
    // The region is the button's own box, rounded: 376.06 x 379.73 centred in 1000 x 500 runs from
    // about (312, 60) to (688, 440).
    EXPECT_GT(Differing(*activate, *activateEnabled, 312, 60, 688, 440), 10000) << "the engine's default disabled look";
}

// The activate button has no content: centred by its overlay slot, it takes its Normal brush's size.
TEST_F(ExchangeScreenPagesTest, TheActivateButtonSitsInTheMiddleAtItsBrushSize) {
    // The painting is needed for its layout: the cached geometry read below is what this pass
    // leaves behind.
    PaintPage(ExchangePage::Activate, "0_activate_layout");
    const Geometry& placed = screen->ActivateTerminal->GetCachedGeometry();
    EXPECT_NEAR(placed.Size.X, 376.06f, 0.01f);
    EXPECT_NEAR(placed.Size.Y, 379.73f, 0.01f);
    const Vector2D corner = placed.LocalToAbsolute({0.f, 0.f});
    EXPECT_NEAR(corner.X, (1000.f - 376.06f) / 2.f, 0.01f);
    EXPECT_NEAR(corner.Y, (500.f - 379.73f) / 2.f, 0.01f);
}

}  // namespace
}  // namespace veska::test
