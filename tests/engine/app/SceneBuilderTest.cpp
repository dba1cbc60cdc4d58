// The scene list the world hands the renderer each frame: built from real levels, without GL.
#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/app/SceneBuilder.h"
#include "engine/render/SceneList.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/GameViewport.h"
#include "engine/ui/WidgetComponent.h"
#include "engine/world/World.h"

using namespace veska;

namespace {

class SceneBuilderTest : public ::testing::Test {
protected:
    void Start(const std::string& level, double seconds) {
        engine.PreInit({"", level});
        std::string error;
        ASSERT_TRUE(engine.Init(error)) << error;
        while (engine.TimeSeconds() < seconds) engine.Tick(1.f / 60.f);
        BuildSceneList(engine.GetWorld(), engine.LastPaint(), scene);
    }
    Engine engine;
    SceneList scene;
};

TEST_F(SceneBuilderTest, TheWorkstationRoomFromThePlayersCamera) {
    Start("WorkstationA", 0.2);
    ASSERT_TRUE(scene.hasCamera);
    // The first-person camera sits above the capsule and looks level along the control rotation.
    EXPECT_GT(scene.camera.location.Z, 100.f);
    EXPECT_NEAR(scene.camera.forward.Z, 0.f, 1e-3f);
    EXPECT_NEAR(scene.camera.up.Z, 1.f, 1e-3f);
    // Floor and workstation parts; the player's arms and gun are hidden by the game, so not drawn.
    EXPECT_EQ(scene.shapes.size(), 5u);
    for (const SceneShape& s : scene.shapes) EXPECT_FALSE(s.inView);
    const auto floor = std::find_if(scene.shapes.begin(), scene.shapes.end(), [](const SceneShape& s) { return s.center.Z == -50.f; });
    ASSERT_NE(floor, scene.shapes.end());
    EXPECT_FLOAT_EQ(floor->axisX.Size(), 400.f);  // the cube's 50 half-extent scaled by 8
    // The workstation's screen: its quad spans the draw size (scaled) and faces the camera.
    ASSERT_EQ(scene.screens.size(), 1u);
    const SceneScreen& screen = scene.screens[0];
    auto* component = static_cast<const WidgetComponent*>(engine.LastPaint().ScreenComponent(0).Get());
    ASSERT_NE(component, nullptr);
    const Vector scale = component->GetComponentTransform().Scale3D;
    EXPECT_NEAR(screen.across.Size(), static_cast<float>(component->DrawSize.X) * scale.Y, 1e-2f);
    EXPECT_NEAR(screen.down.Size(), static_cast<float>(component->DrawSize.Y) * scale.Z, 1e-2f);
    EXPECT_LT(screen.down.Z, 0.f);
    // Seen from the camera, "across" runs to the right.
    EXPECT_GT(Vector::DotProduct(screen.across, scene.camera.right), 0.f);
}

TEST_F(SceneBuilderTest, TheSkyBoxIsTheSkyAndARenderTargetShowsOnItsSolid) {
    Start("ObjectsRoom", 0.2);
    for (const SceneShape& s : scene.shapes) EXPECT_LT(s.axisX.Size(), 5000.f) << "the sky sphere is not a solid";
    const auto screens = std::find_if(scene.shapes.begin(), scene.shapes.end(), [](const SceneShape& s) { return s.texture != nullptr; });
    ASSERT_NE(screens, scene.shapes.end());
    EXPECT_GT(screens->texture->GetSizeX(), 0);
}

TEST_F(SceneBuilderTest, ADoorIsDrawnWhereItsTimelineMovedIt) {
    Start("ObjectsRoom", 0.2);
    auto gate = [&] {
        const auto door = std::find_if(scene.shapes.begin(), scene.shapes.end(), [](const SceneShape& s) { return s.center.X == 400.f; });
        return door == scene.shapes.end() ? -1e9f : door->center.Z;
    };
    const float closed = gate();
    ASSERT_GT(closed, -1e8f);
    while (engine.TimeSeconds() < 3.0) engine.Tick(1.f / 60.f);
    BuildSceneList(engine.GetWorld(), engine.LastPaint(), scene);
    EXPECT_GT(gate(), closed + 50.f);
}

TEST_F(SceneBuilderTest, TheOverseersHeadsGlow) {
    Start("OverseerRoom", 0.1);
    EXPECT_FALSE(scene.hasCamera);  // no player in this room
    size_t glowing = 0;
    for (const SceneShape& s : scene.shapes)
        if (s.kind == SceneShapeKind::Sphere && s.emissive > 0.f) ++glowing;
    EXPECT_EQ(glowing, 2u);
}

}  // namespace

namespace {

TEST_F(SceneBuilderTest, TheWatchingHeadsLineOfSightIsDrawnForItsFrame) {
    Start("HeadRoom", 1.0);
    ASSERT_FALSE(scene.lines.empty());
    const std::vector<DebugLine>& lines = engine.GetWorld()->GetDebugLines();
    ASSERT_EQ(scene.lines.size(), lines.size());
    EXPECT_EQ(scene.lines[0].start, lines[0].start);
    EXPECT_EQ(scene.lines[0].end, lines[0].end);
    EXPECT_EQ(scene.lines[0].color, lines[0].color);
}

}  // namespace
