/*
 * Holds a texture's pixels, reads them from PNG files and samples them in linear light. Every
 * change of pixels goes through SetPixels, which checks the size and assigns a new revision.
 * Sampling decodes texels through a shared table before they are blended.
 */
#include "engine/render/Texture2D.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Bilinear.h"

namespace veska {

VESKA_IMPLEMENT_CLASS(Texture2D, "/Script/Engine", "Texture2D", "Engine", 0)
void Texture2D::RegisterReflection(ClassBuilder<Texture2D>&) {}

namespace {
float DecodeSrgbExactly(uint8_t c) {
    const float f = static_cast<float>(c) / 255.f;
    // The sRGB curve is linear near black and a power above it: 128 decodes to about 0.216.
    return f <= 0.04045f ? f / 12.92f : std::pow((f + 0.055f) / 1.055f, 2.4f);
}
// The 256 values once, so that decoding a texel costs no std::pow.
struct SrgbTable {
    std::array<float, 256> values{};
    SrgbTable() {
        for (int c = 0; c < 256; ++c) values[size_t(c)] = DecodeSrgbExactly(static_cast<uint8_t>(c));
    }
};
const SrgbTable& Srgb() {
    static const SrgbTable table;
    return table;
}
}  // namespace

void Texture2D::SetPixels(int32_t width, int32_t height, std::vector<Color> pixels) {
    VESKA_CHECK_TEXT(width >= 0 && height >= 0 && pixels.size() == static_cast<size_t>(width) * static_cast<size_t>(height),
                     "texture pixel count matches its size");
    // One counter serves all textures and is raised before use, so revision 0 means that no pixels
    // were ever set.
    static uint64_t revisions = 0;
    revision_ = ++revisions;
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
}

void Texture2D::Fill(int32_t width, int32_t height, Color color) {
    SetPixels(width, height, std::vector<Color>(static_cast<size_t>(width) * static_cast<size_t>(height), color));
}

// The current pixels and revision stay untouched unless the whole file decodes.
bool Texture2D::LoadPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        log::Write(log::Level::Warning, "Texture", "Cannot read the texture file " + path + ": " + image.message);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<Color> pixels(static_cast<size_t>(image.width) * image.height);
    // The decoder writes straight into the Color array, so Color must be four bytes in the order
    // R, G, B, A; a stride of 0 means tightly packed rows.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        log::Write(log::Level::Warning, "Texture", "Cannot decode the texture file " + path + ": " + image.message);
        png_image_free(&image);
        return false;
    }
    SetPixels(static_cast<int32_t>(image.width), static_cast<int32_t>(image.height), std::move(pixels));
    return true;
}

LinearColor Texture2D::Sample(float u, float v, bool tile) const {
    // An empty texture samples as white, which also keeps a size of zero out of the modulo and
    // clamp below.
    if (width_ == 0 || height_ == 0) return {1.f, 1.f, 1.f, 1.f};
    // Each tap decodes its texel through the table: a float copy of every sampled texture would
    // take four times the memory of its pixels, for the same colours.
    const std::array<float, 256>& srgb = Srgb().values;
    // The second modulo handles negative indices: -1 of 4 tiles to 3, but clamps to 0.
    auto wrap = [tile](int i, int n) { return tile ? ((i % n) + n) % n : std::clamp(i, 0, n - 1); };
    return SampleBilinear(width_, height_, u, v, [&](int px, int py) -> LinearColor {
        const Color& c = pixels_[static_cast<size_t>(wrap(py, height_)) * static_cast<size_t>(width_) + static_cast<size_t>(wrap(px, width_))];
        // Alpha is stored linearly, so it is only scaled, not decoded.
        return {srgb[c.R], srgb[c.G], srgb[c.B], static_cast<float>(c.A) / 255.f};
    });
}

}  // namespace veska
