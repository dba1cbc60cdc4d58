/*
 * Owns a framebuffer with a colour texture and a depth renderbuffer, and reads its picture back as
 * sRGB bytes. Resize makes the GL objects, so it must run before the first Bind or Clear; Clear
 * binds by itself. These calls leave the GL state they change as it is, so drawing elsewhere needs
 * its own bind, such as BindWindow.
 */
#include "engine/render/gl/GlTarget.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace veska::gl {

// The GL context that made the objects must still be current. A target that was never resized
// holds zeros and deletes nothing.
Target::~Target() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (color_) glDeleteTextures(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
}

void Target::Resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (framebuffer_ && width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    // The names are made once and later sizes only replace their storage, so Texture() keeps its
    // value. The picture is undefined until it is cleared or drawn.
    if (!framebuffer_) {
        glGenFramebuffers(1, &framebuffer_);
        glGenTextures(1, &color_);
        glGenRenderbuffers(1, &depth_);
    }
    glBindTexture(GL_TEXTURE_2D, color_);
    const bool srgb = encoding_ == Encoding::Srgb;
    glTexImage2D(GL_TEXTURE_2D, 0, srgb ? GL_SRGB8_ALPHA8 : GL_RGBA16F, width, height, 0, GL_RGBA, srgb ? GL_UNSIGNED_BYTE : GL_FLOAT, nullptr);
    // Only level 0 exists, and GL's default minifying filter expects mipmaps, without which the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
    if (encoding_ == Encoding::Srgb) glEnable(GL_FRAMEBUFFER_SRGB);
    else glDisable(GL_FRAMEBUFFER_SRGB);
}

void Target::Clear(LinearColor c) const {
    Bind();
    // glClear obeys the scissor box and the depth mask, so leftovers from earlier drawing could
    // keep old pixels or depth.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(c.R, c.G, c.B, c.A);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

std::vector<Color> Target::ReadSrgb8() const {
    const size_t w = static_cast<size_t>(width_), h = static_cast<size_t>(height_);
    std::vector<Color> out(w * h);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL keeps the bottom row first.
    auto row = [&](size_t y) { return (h - 1 - y) * w; };
    if (encoding_ == Encoding::Srgb) {
        // The bytes as they are: without sRGB writes on, reading converts nothing.
        glDisable(GL_FRAMEBUFFER_SRGB);
        std::vector<Color> raw(w * h);
        glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
        for (size_t y = 0; y < h; ++y) std::copy_n(raw.begin() + static_cast<std::ptrdiff_t>(row(y)), w, out.begin() + static_cast<std::ptrdiff_t>(y * w));
        return out;
    }
    std::vector<float> raw(w * h * 4);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_FLOAT, raw.data());
    for (size_t y = 0; y < h; ++y)
        for (size_t x = 0; x < w; ++x) {
            // With w = 4 and h = 3, pixel x = 1 of the top row is raw pixel 8 + 1 = 9, so its
            // floats start at 36.
            const float* p = &raw[(row(y) + x) * 4];
            out[y * w + x] = LinearColor{p[0], p[1], p[2], p[3]}.ToSRGB8();
        }
    return out;
}

void BindWindow(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_FRAMEBUFFER_SRGB);
}

}  // namespace veska::gl
