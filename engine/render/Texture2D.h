#pragma once
// A texture asset: sRGB-encoded RGBA8 pixels, row by row from the top. Stand-in textures are
// generated from the asset manifest; tests make their own.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/Registration.h"

namespace veska {

class Texture2D : public Object {
    VESKA_CLASS(Texture2D, Object)

public:
    void SetPixels(int32_t width, int32_t height, std::vector<Color> pixels);
    // A texture of one colour (sRGB), the simplest stand-in.
    void Fill(int32_t width, int32_t height, Color color);
    // Reads a PNG; false (and a log warning naming the file) when it cannot.
    bool LoadPng(const std::string& path);

    int32_t GetSizeX() const { return width_; }
    int32_t GetSizeY() const { return height_; }
    const std::vector<Color>& Pixels() const { return pixels_; }
    // Changes whenever the pixels do, unique across textures: a GPU copy is current while its
    // revision matches.
    uint64_t Revision() const { return revision_; }
    // Bilinear sample at normalised (u, v); outside [0, 1] it wraps (tiling) or clamps to the edge.
    LinearColor Sample(float u, float v, bool tile = false) const;

private:
    int32_t width_ = 0, height_ = 0;
    std::vector<Color> pixels_;
    uint64_t revision_ = 0;
};

}  // namespace veska
