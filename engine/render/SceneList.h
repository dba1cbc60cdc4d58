#pragma once
// The scene list: what the world hands the renderer each frame, as the widgets hand it a draw list.
// It knows no actors: shapes are stand-in solids with their placement and material parameters,
// screens are in-world quads showing a texture the front-end renders (a widget component's draw
// list), lines are debug lines of one frame. Positions are world units (X forward, Y right, Z up).
#include <vector>

#include "engine/core/Math.h"

namespace veska {

class Texture2D;

struct SceneCamera {
    Vector location;
    Vector forward{1.f, 0.f, 0.f}, right{0.f, 1.f, 0.f}, up{0.f, 0.f, 1.f};
    float fieldOfView = 90.f;  // horizontal, degrees
    float nearPlane = 4.f;
    float farPlane = 60000.f;
};

enum class SceneShapeKind : uint8_t { Box, Sphere };

struct SceneShape {
    SceneShapeKind kind = SceneShapeKind::Box;
    // The solid is the unit cube (or ball) [-1, 1]^3 mapped by p -> center + axisX*x + axisY*y + axisZ*z.
    Vector center, axisX{1.f, 0.f, 0.f}, axisY{0.f, 1.f, 0.f}, axisZ{0.f, 0.f, 1.f};
    LinearColor color{0.6f, 0.6f, 0.6f, 1.f};
    float emissive = 0.f;  // glow added on top of the lit colour, in units of the colour
    // A texture shown on every face (a render target's picture), self-lit like a display.
    const Texture2D* texture = nullptr;
    // Drawn over the world (arms and gun in view), so that walls never cut into them.
    bool inView = false;
};

struct SceneScreen {
    // The quad: the widget's top-left corner and the vectors along its width and its height (down).
    Vector topLeft, across, down;
    int screen = -1;  // which of the frame's screen pictures it shows
    LinearColor tint{1.f, 1.f, 1.f, 1.f};
    bool opaque = false;
};

struct SceneLine {
    Vector start, end;
    LinearColor color{1.f, 0.f, 0.f, 1.f};
};

struct SceneList {
    bool hasCamera = false;
    SceneCamera camera;
    LinearColor skyZenith{0.05f, 0.16f, 0.45f, 1.f};
    LinearColor skyHorizon{0.55f, 0.62f, 0.72f, 1.f};
    LinearColor ground{0.16f, 0.15f, 0.14f, 1.f};
    std::vector<SceneShape> shapes;
    std::vector<SceneScreen> screens;
    std::vector<SceneLine> lines;

    void Clear();
};

}  // namespace veska
