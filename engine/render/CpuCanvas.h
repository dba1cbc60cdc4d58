#pragma once
// The CPU renderer: draws a draw list into an RGBA image. Blending happens on linear colours; the
// image is converted to sRGB for display when read out or written as PNG.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace veska {

class CpuCanvas {
public:
    CpuCanvas(int width, int height, LinearColor clearColor = {0.f, 0.f, 0.f, 1.f});

    int Width() const { return width_; }
    int Height() const { return height_; }
    void Clear(LinearColor color);
    void Draw(const DrawList& list);

    LinearColor LinearAt(int x, int y) const { return pixels_[Index(x, y)]; }
    // For renderers that work out a pixel themselves (the world under the widgets).
    void SetLinear(int x, int y, LinearColor c) { pixels_[Index(x, y)] = c; }
    // The displayed (sRGB8) pixel.
    Color At(int x, int y) const;
    std::vector<Color> ToSrgb8() const;
    // Writes the image as an RGBA PNG; false (and a log warning naming the file) on failure.
    bool WritePng(const std::string& path) const;

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x); }
    void DrawRect(const DrawList& list, const DrawElement& e);
    void DrawText(const DrawList& list, const DrawElement& e);
    void DrawBlur(const DrawList& list, const DrawElement& e);
    void Blend(int x, int y, LinearColor c);
    int width_, height_;
    std::vector<LinearColor> pixels_;
};

// Writes sRGB8 pixels (rows from the top) as an RGBA PNG; false (and a log warning naming the file)
// on failure.
bool WritePng(const std::string& path, int width, int height, const std::vector<Color>& pixels);
// Reads a PNG into sRGB8 pixels; false when the file cannot be read.
bool ReadPng(const std::string& path, int& width, int& height, std::vector<Color>& pixels);

}  // namespace veska
