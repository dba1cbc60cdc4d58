#pragma once
// The glyph atlas: FreeType coverage bitmaps (FontFace::Rasterise, the CPU renderer's own) packed
// in shelves into one single-channel texture, each with a clear border of one texel so that
// bilinear sampling fades out at its edges as the CPU renderer's lookup does. When it is full it
// starts over; the caller draws what it batched before (Full()).
#include <cstdint>
#include <map>
#include <tuple>

#include "engine/render/Font.h"

namespace veska::gl {

class GlyphAtlas {
public:
    static constexpr int kSize = 2048;

    GlyphAtlas() = default;
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    struct Slot {
        int x = 0, y = 0;  // the bitmap's first texel (inside the border)
    };
    // The slot of a bitmap, placed when new; false when the atlas is full (call Reset and retry).
    bool Place(const FontFace* face, uint32_t glyph, long size64, const FontFace::Bitmap& bitmap, Slot& out);
    void Reset();
    unsigned Texture();

private:
    std::map<std::tuple<const FontFace*, uint32_t, long>, Slot> slots_;
    unsigned texture_ = 0;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace veska::gl
