#pragma once
// What the window's tests share: whether a display is there (without one they skip, never fail),
// a hidden window with a GL 3.3 core context for in-process rendering, a fixture that draws
// draw lists with it, and picture comparison.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/gl/GlDrawListRenderer.h"

namespace veska {
class Material;
class Object;
}  // namespace veska

namespace veska::windowtest {

// True when an X11 or Wayland display is named in the environment.
bool HasDisplay();

class GlContext {
public:
    GlContext() = default;
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;
    // False with the reason (no display, no GL 3.3 core).
    bool Open(std::string& why);

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

// A GL context and a draw-list renderer (the test skips without a display), a package of the test
// suite's name for the test's objects and the radial ring material in it (filled to 0.62).
class DrawListFixture : public ::testing::Test {
protected:
    void SetUp() override;
    GlContext context;
    gl::DrawListRenderer renderer;
    Object* outer = nullptr;
    Material* ring = nullptr;
};

struct PictureDifference {
    int largest = 0;          // the largest difference of one colour channel, 0-255
    double fractionOver = 0;  // the fraction of pixels with a channel differing by more than the tolerance
    std::string Describe() const;
};
// Colour channels only (alpha is where the pictures' backgrounds differ); the sizes must match.
PictureDifference Compare(const std::vector<Color>& a, const std::vector<Color>& b, int tolerance);

// A folder of this test's own under the test temporary folder.
std::string OwnFolder(const std::string& name);

}  // namespace veska::windowtest
