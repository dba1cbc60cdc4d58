#pragma once
// An off-screen picture with a depth buffer. The viewport, the world and each in-world screen are
// drawn into one, blending in linear colour as the CPU renderer does. Two encodings:
// - Linear: a half-float RGBA texture holding linear colour (the in-world screens, sampled by
//   the world with filtering, keep their full precision).
// - Srgb: an sRGB8 texture; GL decodes to linear to blend and encodes each written pixel, so the
//   picture already holds what the window shows (the frame). Under a software rasteriser that
//   halves what each pass reads and writes, and the window gets the frame by a plain copy.
// Both read back as the CPU renderer's PNGs hold their pixels.
#include <vector>

#include "engine/core/Math.h"

namespace veska::gl {

enum class Encoding : unsigned char { Linear, Srgb };

class Target {
public:
    explicit Target(Encoding encoding = Encoding::Linear) : encoding_(encoding) {}
    ~Target();
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    // (Re)allocates at this size when it differs; sizes below 1 become 1.
    void Resize(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    Encoding GetEncoding() const { return encoding_; }
    // Draws into this target from now on (and sets the viewport to it, and sRGB writes for an
    // sRGB target).
    void Bind() const;
    void Clear(LinearColor color) const;
    unsigned Texture() const { return color_; }
    unsigned Framebuffer() const { return framebuffer_; }
    // The picture as the CPU renderer's PNGs hold it: clamped, sRGB-encoded, rows from the top.
    std::vector<Color> ReadSrgb8() const;

private:
    Encoding encoding_;
    unsigned framebuffer_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

// Binds the window's own framebuffer at this size (its pixels written as they come).
void BindWindow(int width, int height);

}  // namespace veska::gl
