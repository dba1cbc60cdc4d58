#pragma once
// Shows a linear target in the window: clamped and sRGB-encoded in the shader, as the CPU renderer
// encodes its pixels, so the window and the PNGs agree whatever the window's framebuffer is.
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
    // Draws the target over the bound framebuffer of this size.
    void Present(const Target& target, int width, int height);

private:
    Program program_;
    unsigned vao_ = 0;
};

}  // namespace veska::gl
