// The CPU scene renderer on small scenes: where the camera puts things, which solid is in front,
// the in-world screens' pictures on their quads (upright, in perspective, see-through where clear).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/render/CpuCanvas.h"
#include "engine/render/CpuSceneRenderer.h"
#include "engine/render/SceneList.h"

using namespace veska;

namespace {

// 80 x 60 pixels: with the default 90 degrees across, one unit of depth spans 80 pixels across
// and the view rises 0.75 units per unit of depth.
constexpr int kW = 80, kH = 60;

SceneList Scene() {
    SceneList scene;
    scene.hasCamera = true;  // at the origin, looking along +X, +Y to the right, +Z up
    return scene;
}

SceneShape Box(Vector center, float extent, LinearColor color) {
    SceneShape s;
    s.center = center;
    s.axisX = {extent, 0.f, 0.f};
    s.axisY = {0.f, extent, 0.f};
    s.axisZ = {0.f, 0.f, extent};
    s.color = color;
    return s;
}

const LinearColor kRed{1.f, 0.f, 0.f, 1.f}, kGreen{0.f, 1.f, 0.f, 1.f}, kBlue{0.f, 0.f, 1.f, 1.f}, kWhite{1.f, 1.f, 1.f, 1.f};

// A lit solid of a pure colour keeps the other channels at zero; the sky and the ground below the
// horizon have all three.
bool Only(const LinearColor& c, char channel) {
    const float r = channel == 'R' ? c.R : -c.R, g = channel == 'G' ? c.G : -c.G, b = channel == 'B' ? c.B : -c.B;
    return r >= 0.f && g >= 0.f && b >= 0.f && c.R + c.G + c.B > 0.05f;
}
bool IsBackdrop(const LinearColor& c) { return c.R > 0.f && c.G > 0.f && c.B > 0.f && (c.R != c.G || c.G != c.B); }

// `screens[i]` is the picture of screen i.
CpuCanvas Render(const SceneList& scene, const std::vector<const CpuCanvas*>& screens = {}) {
    CpuCanvas canvas(kW, kH);
    DrawScene(scene, [&](int i) { return i >= 0 && static_cast<size_t>(i) < screens.size() ? screens[static_cast<size_t>(i)] : nullptr; }, canvas);
    return canvas;
}

TEST(CpuSceneRendererTest, TheCameraFramesTheViewByItsAxesAndFieldOfView) {
    struct Case {
        const char* what;
        Vector forward, right;
        float fieldOfView;
        Vector box;
        int x, y;  // the pixel its centre falls on
    } cases[] = {
        {"ahead", {1, 0, 0}, {0, 1, 0}, 90.f, {100, 0, 0}, 40, 30},
        {"right", {1, 0, 0}, {0, 1, 0}, 90.f, {100, 50, 0}, 60, 30},
        {"up", {1, 0, 0}, {0, 1, 0}, 90.f, {100, 0, 37.5f}, 40, 15},
        {"down and left", {1, 0, 0}, {0, 1, 0}, 90.f, {100, -80, -60}, 8, 54},
        {"a narrower view spreads it out", {1, 0, 0}, {0, 1, 0}, 60.f, {100, 25, 0}, 57, 30},
        {"turned to +Y, -X is on the right", {0, 1, 0}, {-1, 0, 0}, 90.f, {-50, 100, 0}, 60, 30},
    };
    for (const Case& c : cases) {
        SceneList scene = Scene();
        scene.camera.forward = c.forward;
        scene.camera.right = c.right;
        scene.camera.fieldOfView = c.fieldOfView;
        scene.shapes.push_back(Box(c.box, 3.f, kRed));
        const CpuCanvas canvas = Render(scene);
        EXPECT_TRUE(Only(canvas.LinearAt(c.x, c.y), 'R')) << c.what;
        // Nothing where a flipped axis would have put it, or a few pixels off.
        EXPECT_TRUE(IsBackdrop(canvas.LinearAt(kW - 1 - c.x, c.y)) || c.x == kW / 2) << c.what;
        EXPECT_TRUE(IsBackdrop(canvas.LinearAt(c.x, kH - 1 - c.y)) || c.y == kH / 2) << c.what;
        EXPECT_TRUE(IsBackdrop(canvas.LinearAt(c.x, c.y < kH / 2 ? c.y + 5 : c.y - 5))) << c.what;
    }
}

TEST(CpuSceneRendererTest, TheNearerSolidHidesTheFartherInEitherOrderAndLinesAreDepthTested) {
    for (const bool nearFirst : {true, false}) {
        SceneList scene = Scene();
        const SceneShape nearBox = Box({100, 0, 0}, 10.f, kGreen), farBox = Box({200, 0, 0}, 40.f, kRed);
        scene.shapes = nearFirst ? std::vector<SceneShape>{nearBox, farBox} : std::vector<SceneShape>{farBox, nearBox};
        // A line across the view between them: behind the near box, in front of the far one.
        scene.lines.push_back({{150, -100, -5}, {150, 100, -5}, kBlue});
        const CpuCanvas canvas = Render(scene);
        EXPECT_TRUE(Only(canvas.LinearAt(40, 30), 'G')) << nearFirst;
        EXPECT_TRUE(Only(canvas.LinearAt(47, 25), 'R')) << "the far box beside the near one " << nearFirst;
        EXPECT_TRUE(IsBackdrop(canvas.LinearAt(55, 25))) << nearFirst;
        // The line's row: (z -5 at depth 150) 2 pixels below the centre row.
        int lineRow = -1;
        for (int y = 0; y < kH; ++y)
            if (canvas.LinearAt(47, y) == kBlue) lineRow = y;
        EXPECT_EQ(lineRow, 31) << nearFirst;
        EXPECT_TRUE(Only(canvas.LinearAt(40, 31), 'G')) << "the line passes behind the near box " << nearFirst;
        EXPECT_EQ(canvas.LinearAt(60, 31), kBlue) << "and over the sky " << nearFirst;
    }
}

TEST(CpuSceneRendererTest, WhatThePlayerHoldsIsDrawnOverTheRoom) {
    SceneList scene = Scene();
    SceneShape held = Box({300, 0, 0}, 20.f, kBlue);
    held.inView = true;
    scene.shapes = {held, Box({100, 0, 0}, 30.f, kGreen)};
    const CpuCanvas canvas = Render(scene);
    EXPECT_TRUE(Only(canvas.LinearAt(40, 30), 'B'));
    EXPECT_TRUE(Only(canvas.LinearAt(30, 30), 'G'));
}

TEST(CpuSceneRendererTest, FromInsideARoomEveryPixelIsWall) {
    // The walls pass behind the camera and through the near plane: clipped, they still cover the view.
    SceneList scene = Scene();
    scene.camera.forward = Vector{1.f, 1.f, -0.3f}.GetSafeNormal();
    scene.camera.right = Vector::CrossProduct({0.f, 0.f, 1.f}, scene.camera.forward).GetSafeNormal();
    scene.camera.up = Vector::CrossProduct(scene.camera.forward, scene.camera.right);
    scene.shapes.push_back(Box({30, -20, 10}, 200.f, kWhite));
    const CpuCanvas canvas = Render(scene);
    int holes = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const LinearColor c = canvas.LinearAt(x, y);
            holes += !(c.R > 0.f && c.R == c.G && c.G == c.B);  // lit white
        }
    EXPECT_EQ(holes, 0);
}

TEST(CpuSceneRendererTest, NoCameraABrokenCameraOrABrokenSolidDrawsNothingWrong) {
    SceneList scene;
    scene.shapes.push_back(Box({100, 0, 0}, 50.f, kRed));
    const CpuCanvas canvas = Render(scene);
    EXPECT_EQ(canvas.LinearAt(40, 30), (LinearColor{0.f, 0.f, 0.f, 1.f}));
    // A camera or a solid thrown to NaN by a broken transform: nothing wrong is drawn.
    scene.hasCamera = true;
    scene.camera.location.X = std::nanf("");
    EXPECT_EQ(Render(scene).LinearAt(40, 30), (LinearColor{0.f, 0.f, 0.f, 1.f}));
    scene.camera.location.X = 0.f;
    scene.shapes[0].axisY.Y = std::numeric_limits<float>::infinity();
    scene.lines.push_back({{100, 0, 0}, {std::nanf(""), 0, 0}, kBlue});
    EXPECT_TRUE(IsBackdrop(Render(scene).LinearAt(40, 30)));
}

// A picture of four quadrants, 8 x 8: red and green on top, blue and white below.
CpuCanvas Quadrants(float rightAlpha = 1.f) {
    CpuCanvas picture(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            LinearColor c = y < 4 ? (x < 4 ? kRed : kGreen) : (x < 4 ? kBlue : kWhite);
            // Premultiplied, as a screen's picture over clear black is.
            if (x >= 4) c = {c.R * rightAlpha, c.G * rightAlpha, c.B * rightAlpha, rightAlpha};
            picture.SetLinear(x, y, c);
        }
    return picture;
}

SceneScreen FacingScreen(bool opaque) {
    // 100 units ahead, spanning the middle half of the view both ways.
    SceneScreen s;
    s.topLeft = {100, -50, 37.5f};
    s.across = {0, 100, 0};
    s.down = {0, 0, -75};
    s.screen = 0;
    s.opaque = opaque;
    return s;
}

TEST(CpuSceneRendererTest, AScreenShowsItsPictureUprightAndUnmirrored) {
    SceneList scene = Scene();
    scene.screens.push_back(FacingScreen(true));
    const CpuCanvas picture = Quadrants();
    const CpuCanvas canvas = Render(scene, {&picture});
    EXPECT_EQ(canvas.LinearAt(28, 20), kRed);
    EXPECT_EQ(canvas.LinearAt(52, 20), kGreen);
    EXPECT_EQ(canvas.LinearAt(28, 40), kBlue);
    EXPECT_EQ(canvas.LinearAt(52, 40), kWhite);
    EXPECT_TRUE(IsBackdrop(canvas.LinearAt(15, 20)));
    EXPECT_TRUE(IsBackdrop(canvas.LinearAt(40, 10)));
}

TEST(CpuSceneRendererTest, AScreenIsTintedAndShowsTheWorldWhereItsPictureIsClear) {
    SceneList scene = Scene();
    scene.shapes.push_back(Box({300, 0, 0}, 200.f, kBlue));  // a wall behind the screen
    SceneScreen s = FacingScreen(false);
    s.tint = {1.f, 1.f, 1.f, 0.5f};
    scene.screens.push_back(s);
    const CpuCanvas picture = Quadrants(0.f);
    const CpuCanvas canvas = Render(scene, {&picture});
    const CpuCanvas wall = Render([&] {
        SceneList w = Scene();
        w.shapes = scene.shapes;
        return w;
    }());
    EXPECT_EQ(canvas.LinearAt(52, 20), wall.LinearAt(52, 20)) << "clear: the wall";
    const LinearColor half = canvas.LinearAt(28, 20), behind = wall.LinearAt(28, 20);
    EXPECT_FLOAT_EQ(half.R, 0.5f) << "half the red";
    EXPECT_FLOAT_EQ(half.B, behind.B * 0.5f) << "over half the wall";
    // A screen whose picture is missing is not drawn.
    const CpuCanvas none = Render(scene, {nullptr});
    EXPECT_EQ(none.LinearAt(28, 20), behind);
}

TEST(CpuSceneRendererTest, OnlyTheScreensInViewAreAskedForTheirPictures) {
    SceneList scene = Scene();
    scene.screens.push_back(FacingScreen(true));
    SceneScreen behind = FacingScreen(true);
    behind.topLeft.X = -100.f;  // behind the camera
    behind.screen = 1;
    scene.screens.push_back(behind);
    // Behind a wall that covers it: in the view, but not seen.
    SceneScreen walledOff = FacingScreen(true);
    walledOff.topLeft = {450, 150, 37.5f};
    walledOff.screen = 2;
    scene.screens.push_back(walledOff);
    scene.shapes.push_back(Box({300, 200, 0}, 100.f, kRed));
    const CpuCanvas picture = Quadrants();
    std::vector<int> asked;
    CpuCanvas canvas(kW, kH);
    DrawScene(scene, [&](int i) { return asked.push_back(i), &picture; }, canvas);
    EXPECT_EQ(asked, std::vector<int>{0});
}

TEST(CpuSceneRendererTest, APictureOnAQuadGoingAwayIsInPerspective) {
    // A floor 20 units below the eye from 200 ahead (the picture's top) to 50 ahead (its bottom):
    // its halves meet at 125 ahead, which the eye sees at row 36.4, not half-way down the quad
    // on screen (row 40), as an interpolation without perspective would put it.
    SceneList scene = Scene();
    SceneScreen floor;
    floor.topLeft = {200, -20, -20};
    floor.across = {0, 40, 0};
    floor.down = {-150, 0, 0};
    floor.screen = 0;
    floor.opaque = true;
    scene.screens.push_back(floor);
    CpuCanvas picture(4, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x) picture.SetLinear(x, y, y < 4 ? kGreen : kRed);
    const CpuCanvas canvas = Render(scene, {&picture});
    EXPECT_EQ(canvas.LinearAt(40, 35), kGreen);
    EXPECT_EQ(canvas.LinearAt(40, 38), kRed);
    EXPECT_EQ(canvas.LinearAt(40, 45), kRed);
    EXPECT_TRUE(IsBackdrop(canvas.LinearAt(40, 32)));
}

}  // namespace
