// The game's own screens drawn by the OpenGL back-end agree with the CPU renderer's pictures: every
// in-world screen's texture, and the viewport (HUD canvas and widgets).
#include <gtest/gtest.h>

#include "WindowTestSupport.h"
#include "engine/app/Engine.h"
#include "engine/app/window/FrameRenderer.h"
#include "engine/render/CpuCanvas.h"
#include "engine/ui/GameViewport.h"
#include "engine/ui/WidgetComponent.h"
#include "engine/ui/WidgetPng.h"
#include "engine/world/World.h"

using namespace veska;

namespace {

class GlScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        if (!context.Open(why)) GTEST_SKIP() << why;
        ASSERT_TRUE(renderer.Init(why)) << why;
    }
    // Steps the level at a fixed 1/60 s until the asked time is reached, then renders once. The
    // screens kept by the renderer therefore show the state after the last tick, the same state
    // the tests hand to the CPU canvas.
    void Run(Engine& engine, const std::string& level, double seconds) {
        engine.PreInit({"", level});
        engine.Viewport().SetSize({1280, 720});
        std::string error;
        ASSERT_TRUE(engine.Init(error)) << error;
        while (engine.TimeSeconds() < seconds) engine.Tick(1.f / 60.f);
        renderer.Render(engine, 1280, 720);
    }
    // Declared before the renderer, so it is destroyed after it: the renderer goes while its GL
    // context still exists.
    windowtest::GlContext context;
    FrameRenderer renderer;
};

TEST_F(GlScreensTest, EveryInWorldScreenTextureMatchesItsCpuPicture) {
    const struct {
        const char* level;
        double seconds;
        // The least number of screens that must be compared. Without it a level whose screens were
        // all skipped would pass with nothing checked.
        size_t screens;
    } cases[] = {{"Screens", 1.0, 3}, {"Screens", 6.0, 3}, {"UpgradeRoom", 1.0, 1}, {"WorkstationA", 0.5, 1}};
    for (const auto& c : cases) {
        Engine engine;
        Run(engine, c.level, c.seconds);
        size_t compared = 0;
        for (const ObjectRef<Actor>& actor : engine.GetWorld()->GetActors())
            for (const ObjectRef<ActorComponent>& component : actor->GetComponents()) {
                auto* widget = Cast<WidgetComponent>(component.Get());
                // Components of other classes, those without a user widget and those hidden in
                // game are passed over; each one left must have a picture in the renderer.
                if (!widget || !widget->GetUserWidgetObject() || !widget->IsVisibleInGame()) continue;
                const gl::Target* picture = renderer.ScreenOf(widget);
                ASSERT_NE(picture, nullptr) << c.level << " " << actor->GetName();
                // The canvas takes the widget's own DrawSize. Compare treats pictures with
                // different pixel counts as wholly different, so a screen texture of another size
                // fails too.
                CpuCanvas canvas(widget->DrawSize.X, widget->DrawSize.Y);
                RenderWidget(*widget->GetUserWidgetObject(), canvas);
                const windowtest::PictureDifference d = windowtest::Compare(canvas.ToSrgb8(), picture->ReadSrgb8(), 4);
                EXPECT_LT(d.fractionOver, 0.002) << c.level << " at " << c.seconds << " s, " << actor->GetName() << ": " << d.Describe();
                ++compared;
            }
        EXPECT_GE(compared, c.screens) << c.level;
    }
}

TEST_F(GlScreensTest, TheViewportMatchesItsCpuPicture) {
    // The HUD revealing itself, an achievement popping up and a subtitle: canvas draws under widgets.
    for (const double seconds : {0.3, 1.2, 2.5}) {
        Engine engine;
        Run(engine, "HudRoom", seconds);
        gl::Target target;
        target.Resize(1280, 720);
        target.Clear({0.f, 0.f, 0.f, 1.f});
        gl::DrawListRenderer ui;
        std::string why;
        ASSERT_TRUE(ui.Init(why)) << why;
        // The viewport's paint list from the last tick is drawn straight into this target by a
        // second renderer, and the CPU canvas below gets the same list. The world behind the HUD
        // is in neither picture.
        ui.Draw(engine.LastPaint().Viewport(), 1280, 720);
        CpuCanvas canvas(1280, 720);
        canvas.Draw(engine.LastPaint().Viewport());
        const windowtest::PictureDifference d = windowtest::Compare(canvas.ToSrgb8(), target.ReadSrgb8(), 4);
        // Of 1280 * 720 = 921600 pixels, at most 1843 may differ by more than 4 in a channel.
        EXPECT_LT(d.fractionOver, 0.002) << "HudRoom at " << seconds << " s: " << d.Describe();
    }
}

}  // namespace
