// Where the screens' trees put their widgets, in window pixels, at 1920 x 1080 and on a wider
// window of the same height (one layout unit per pixel in both): bands that follow the width,
// content that stays centred, columns that keep their place.
#include "game/menus/Credits.h"
#include "game/menus/Credits_MainMenu.h"
#include "game/menus/MainMenu.h"
#include "game/menus/PreMainMenu.h"
#include "game/menus/SubtitleRequest.h"
#include "engine/world/World.h"
#include "tests/game/menus/MenuFixture.h"

namespace veska::test {
namespace {

// A rectangle by its top-left corner and size, in window pixels.
struct Rect {
    float x, y, w, h;
};

class MenuLayoutTest : public MenuTest {
protected:
    void SetUp() override { Start("MainMenu"); }
    // Shows a fresh Screen alone at the given width and returns where the named widget landed. The
    // size is set before the screen is made, and one frame runs before the geometry is read,
    // because the cached geometry comes from a layout pass. An unknown name fails the check and
    // returns a zero rectangle.
    template <class Screen>
    Rect Place(int windowWidth, const char* widget) {
        engine.Viewport().SetSize({windowWidth, 1080});
        engine.RemoveAllWidgets();
        UserWidget* screen = veska::CreateWidget<Screen>(engine.GetWorld());
        screen->AddToViewport(0);
        Frames(1);
        Widget* w = screen->GetWidgetFromName(Name(widget));
        EXPECT_NE(w, nullptr) << widget;
        if (!w) return {};
        const Geometry& g = w->GetCachedGeometry();
        // Both corners are transformed, so scale as well as position is counted in the width and
        // height.
        const Vector2D a = g.LocalToAbsolute({0, 0}), b = g.LocalToAbsolute(g.Size);
        return {a.X, a.Y, b.X - a.X, b.Y - a.Y};
    }
};

void ExpectRect(const Rect& got, const Rect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    EXPECT_NEAR(got.w, want.w, 0.01f) << what;
    EXPECT_NEAR(got.h, want.h, 0.01f) << what;
}

TEST_F(MenuLayoutTest, TheMainMenuRowSharesItsWidthAndStaysCentred) {
    for (int width : {1920, 2560}) {
        // Half the added width, 0 at 1920 and 320 at 2560, is how far centred content moves.
        const float shift = (width - 1920) / 2.f;
        const std::string at = " at width " + std::to_string(width);
        ExpectRect(Place<game::MainMenu>(width, "Image_29"), {0, 0, float(width), 1080}, "background" + at);
        ExpectRect(Place<game::MainMenu>(width, "Header"), {30, 0, width - 60.f, 164.5966f}, "header band" + at);
        ExpectRect(Place<game::MainMenu>(width, "Footer"), {30, 1080 - 124.95243f, width - 60.f, 124.95243f}, "footer band" + at);
        // 1250.6667 wide around x 960, 77 high around 540 + 86.17193; four equal slots, padding 10.
        const float row = 960 + shift - 1250.6667f / 2, slot = 1250.6667f / 4, top = 540 + 86.17193f - 38.5f;
        // At width 1920 the row starts at 334.67 and a slot is 312.67 wide, so NewGame spans
        // 344.67 to 637.33. Its centre, 491, is the x the fixture clicks at, so a layout change
        // here also needs kNewGame and its neighbours moved.
        const char* buttons[] = {"NewGame", "Settings", "Credits", "Quit"};
        for (int i = 0; i < 4; ++i)
            ExpectRect(Place<game::MainMenu>(width, buttons[i]), {row + i * slot + 10, top + 10, slot - 20, 57}, buttons[i] + at);
        // The logo at its own size around 131 above the middle, drawn 34 to the right.
        ExpectRect(Place<game::MainMenu>(width, "Image_3"), {960 + shift - 696 + 34, 409 - 141, 1392, 282}, "logo" + at);
    }
}

TEST_F(MenuLayoutTest, TheNoticeAndTheQuestionStayCentred) {
    for (int width : {1920, 2560}) {
        const float middle = width / 2.f;
        const std::string at = " at width " + std::to_string(width);
        ExpectRect(Place<game::PreMainMenu>(width, "TextBlock_2"), {middle - 750, 490, 1500, 100}, "notice" + at);
        // Yes ends 10 left of the middle and No begins 10 right of it, which leaves a gap of 20.
        ExpectRect(Place<game::SubtitleRequest>(width, "SubtitlesYes"), {middle - 290, 540 + 59.189613f - 28.5f, 280, 57}, "Yes" + at);
        ExpectRect(Place<game::SubtitleRequest>(width, "SubtitlesNo"), {middle + 10, 540 + 59.189613f - 28.5f, 280, 57}, "No" + at);
        // The question's exact size is left open: only its centre, to half a pixel, and a width
        // limit of 700 are checked.
        const Rect question = Place<game::SubtitleRequest>(width, "TextBlock_0");
        EXPECT_NEAR(question.x + question.w / 2, middle, 0.5f) << at;
        EXPECT_NEAR(question.y + question.h / 2, 540 - 66.439354f, 0.5f) << at;
        EXPECT_LE(question.w, 700.f) << at;
    }
}

TEST_F(MenuLayoutTest, TheCreditsColumnsKeepTheirPlaceAndTheCornersFollowTheWidth) {
    for (int width : {1920, 2560}) {
        const std::string at = " at width " + std::to_string(width);
        // No window width enters the three columns' expected places, so a wider window leaves more
        // free space to their right.
        ExpectRect(Place<game::Credits>(width, "VerticalBox_0"), {50, 100, 612.75275f, 850}, "left column" + at);
        ExpectRect(Place<game::Credits>(width, "VerticalBox_1"), {688, 224, 572.4725f, 735.2052f}, "middle column" + at);
        ExpectRect(Place<game::Credits_MainMenu>(width, "VerticalBox_2"), {1285, 224, 572.4725f, 735.2052f}, "right column" + at);
        // Both corner widgets keep their right edge 50 from the window's: 350 - 300 and 399 - 349.
        // The logo's top lies 10 above the window.
        ExpectRect(Place<game::Credits>(width, "PellaxLogo"), {width - 350.f, -10, 300, 300}, "logo" + at);
        ExpectRect(Place<game::Credits_MainMenu>(width, "Back"), {width - 399.f, 1080 - 153.06177f - 67, 349, 67}, "Main Menu" + at);
    }
}

}  // namespace
}  // namespace veska::test
