#pragma once
// What the window's tests share: whether a display is there (without one they skip, never fail),
// a hidden window with a GL 3.3 core context for in-process rendering, and picture comparison.
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/Math.h"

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
