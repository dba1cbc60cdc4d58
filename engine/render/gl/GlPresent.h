#pragma once
// Shows a target in the window. An sRGB target already holds the window's pixels: it is copied as
// it is. A linear one is clamped and sRGB-encoded in a shader, as the CPU renderer encodes its
// pixels, so the window and the PNGs agree whatever the window's framebuffer is.
#include <string>

#include "engine/render/gl/GlProgram.h"

namespace veska::gl {

class Target;

class Presenter {
public:
    Presenter() = default;
    ~Presenter();
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    bool Init(std::string& error);
    // Draws the target over the window's framebuffer of this size (the target's size: a pixel
    // for a pixel).
    void Present(const Target& target, int width, int height);

private:
    Program program_;
    unsigned vao_ = 0;
};

}  // namespace veska::gl
