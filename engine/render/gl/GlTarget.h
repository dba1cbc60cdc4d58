#pragma once
// An off-screen picture in linear colour: a half-float RGBA texture with a depth buffer. The
// viewport, the world and each in-world screen are drawn into one; the window shows it through
// Present (sRGB-encoded, as the CPU renderer encodes its PNGs), and tests read it back the same way.
#include <vector>

#include "engine/core/Math.h"

namespace veska::gl {

class Target {
public:
    Target() = default;
    ~Target();
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    // (Re)allocates at this size when it differs; sizes below 1 become 1.
    void Resize(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Draws into this target from now on (and sets the viewport to it).
    void Bind() const;
    void Clear(LinearColor color) const;
    unsigned Texture() const { return color_; }
    // The picture as the CPU renderer's PNGs hold it: clamped, sRGB-encoded, rows from the top.
    std::vector<Color> ReadSrgb8() const;

private:
    unsigned framebuffer_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

// Binds the window's own framebuffer at this size.
void BindWindow(int width, int height);

}  // namespace veska::gl
