#include <gtest/gtest.h>

#include "UiTestWidgets.h"
#include "engine/object/Class.h"
#include "engine/ui/GameViewport.h"
#include "engine/world/TestEngineServices.h"
#include "engine/world/World.h"

using namespace veska;
using namespace veska::test;

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProcessDeferredRegistrations();
        world = World::CreateWorld("InputTest");
        services.Attach(world);
        services.Viewport().SetSize({1000, 500});  // not 1080 high: layout units are twice the pixels
        services.Viewport().SetInputMode(EInputMode::UIOnly);
        TestScreen::onClick = nullptr;
        outer = world;
        screen = CreateWidget<TestScreen>(outer);
        screen->AddToViewport(0);
    }
    void TearDown() override {
        services.Viewport().Reset();
        World::DestroyWorld(world);
    }
    // Window pixels for layout units (the DPI scale is 500 / 1080).
    Vector2D Px(float x, float y) {
        const float s = services.Viewport().GetDpiScale();
        return {x * s, y * s};
    }
    void Click(Vector2D at) {
        services.Viewport().MouseMove(at);
        services.Viewport().MouseButtonDown(at);
        services.Viewport().MouseButtonUp(at);
    }
    TestEngineServices services;
    World* world = nullptr;
    Object* outer = nullptr;
    TestScreen* screen = nullptr;
};

TEST_F(InputTest, InstanceBindsItsOwnCopyOfTheClassTree) {
    TestScreen* other = CreateWidget<TestScreen>(outer);
    ASSERT_TRUE(screen->OkButton && screen->Label && screen->Cursor && screen->Pages && screen->FadeIn);
    EXPECT_NE(screen->OkButton.Get(), other->OkButton.Get());
    EXPECT_EQ(screen->FadeIn.Get(), other->FadeIn.Get());  // animations are class data
    EXPECT_EQ(screen->OkButton->GetParent(), screen->GetRootWidget());
    EXPECT_EQ(screen->OkButton->OnClicked.Count(), 1u);  // the entry for a missing button was skipped
    EXPECT_EQ(screen->Constructs, 1);
    EXPECT_EQ(screen->PreConstructs, 1);
    EXPECT_EQ(other->Constructs, 0);  // not on screen yet
}

TEST_F(InputTest, HitTestInvisibleCursorLetsTheClickThrough) {
    // (160, 120) lies under both the button and the cursor image drawn above it.
    std::vector<Widget*> path = services.Viewport().HitTest(Px(160, 120));
    ASSERT_FALSE(path.empty());
    // The button, then the root: its label, laid out with its bound text "0", sits at the centre.
    EXPECT_EQ(path[0], screen->OkButton.Get());
    Click(Px(160, 120));
    EXPECT_EQ(screen->Clicks, 1);
    EXPECT_EQ(screen->Hovers, 1);

    screen->CursorVisibility = ESlateVisibility::Visible;  // bound: takes effect at the next hit test
    Click(Px(160, 120));
    EXPECT_EQ(screen->Clicks, 1);
    EXPECT_EQ(services.Viewport().HitTest(Px(160, 120))[0], screen->Cursor.Get());
}

TEST_F(InputTest, ClickNeedsPressAndReleaseOverTheSameButton) {
    GameViewport& vp = services.Viewport();
    vp.MouseButtonDown(Px(120, 105));
    EXPECT_TRUE(screen->OkButton->IsPressed());
    vp.MouseButtonUp(Px(600, 300));  // released elsewhere
    EXPECT_EQ(screen->Clicks, 0);
    EXPECT_FALSE(screen->OkButton->IsPressed());

    vp.MouseButtonDown(Px(600, 300));
    vp.MouseButtonUp(Px(120, 105));  // pressed elsewhere, released over the button
    EXPECT_EQ(screen->Clicks, 0);

    screen->OkButton->SetIsEnabled(false);
    Click(Px(120, 105));
    EXPECT_EQ(screen->Clicks, 0);
    EXPECT_EQ(&screen->OkButton->CurrentBrush(), &screen->OkButton->WidgetStyle.Disabled);
    screen->OkButton->SetIsEnabled(true);
    Click(Px(120, 105));
    EXPECT_EQ(screen->Clicks, 1);
}

TEST_F(InputTest, VisibleOverlayOnTopBlocksTheScreenBeneath) {
    auto* blocker = CreateWidget<BlockingScreen>(outer);
    blocker->AddToViewport(1);
    Click(Px(120, 105));
    EXPECT_EQ(screen->Clicks, 0);
    ASSERT_EQ(services.Viewport().HitTest(Px(120, 105)).size(), 2u);  // the image and its user widget only

    blocker->SetVisibility(ESlateVisibility::HitTestInvisible);
    Click(Px(120, 105));
    EXPECT_EQ(screen->Clicks, 1);

    // A lower z-order puts it beneath, whatever the order of adding.
    blocker->SetVisibility(ESlateVisibility::Visible);
    blocker->RemoveFromParent();
    blocker->AddToViewport(-1);
    Click(Px(120, 105));
    EXPECT_EQ(screen->Clicks, 2);
}

TEST_F(InputTest, HiddenAndInactiveWidgetsAreNotHit) {
    screen->OkButton->SetVisibility(ESlateVisibility::Hidden);
    EXPECT_EQ(services.Viewport().HitTest(Px(120, 105))[0], screen->GetRootWidget());
    // Page 0 holds the message; page 1 is an image.
    EXPECT_EQ(services.Viewport().HitTest(Px(410, 10))[0], screen->Message.Get());
    screen->Pages->SetActiveWidgetIndex(1);
    EXPECT_EQ(services.Viewport().HitTest(Px(410, 10))[0], screen->Pages->GetChildAt(1));
}

TEST_F(InputTest, GameOnlyInputModeKeepsThePointerFromWidgets) {
    services.Viewport().SetInputMode(EInputMode::GameOnly);
    Click(Px(120, 105));
    EXPECT_EQ(screen->Clicks, 0);
}

TEST_F(InputTest, RemoveAllWidgetsInsideAClickHandlerTakesEffectAtOnce) {
    static TestScreen* next = nullptr;
    static Object* nextOuter = nullptr;
    nextOuter = outer;
    TestScreen::onClick = [](TestScreen& self) {
        GameViewportOf(&self)->RemoveAllWidgets();  // the handler reaches the viewport through its world
        EXPECT_FALSE(self.IsInViewport());
        next = CreateWidget<TestScreen>(nextOuter);
        next->AddToViewport(0);
    };
    Click(Px(120, 105));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(services.Viewport().Widgets(), (std::vector<UserWidget*>{next}));
    EXPECT_TRUE(IsValid(screen));  // removed, not destroyed
    EXPECT_EQ(next->Clicks, 0);

    // Re-adding a removed widget builds it for display again.
    TestScreen::onClick = nullptr;
    screen->AddToViewport(0);
    EXPECT_EQ(screen->Constructs, 2);
}

TEST_F(InputTest, DpiScaleFollowsTheShortSide) {
    struct Case { IntPoint size; float scale; };
    for (const Case& c : {Case{{1920, 1080}, 1.f}, Case{{2560, 1080}, 1.f}, Case{{3840, 2160}, 2.f}, Case{{1280, 720}, 2.f / 3.f},
                          Case{{1080, 1920}, 1.f}}) {
        EXPECT_NEAR(GameViewport::DpiScaleForSize(c.size), c.scale, 1e-6f) << c.size.X << "x" << c.size.Y;
    }
}

}  // namespace
