/*
 * Packs single-channel glyph bitmaps into rows of one square texture and remembers where each
 * went, keyed by face, glyph and size. Place makes the texture on first use, answers repeats from
 * the map and otherwise uploads into the current row. Reset empties the map and the texture
 * together, so slots handed out before it no longer hold.
 */
#include "engine/render/gl/GlGlyphAtlas.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

namespace veska::gl {

GlyphAtlas::~GlyphAtlas() {
    if (texture_) glDeleteTextures(1, &texture_);
}

unsigned GlyphAtlas::Texture() {
    if (!texture_) {
        glGenTextures(1, &texture_);
        Reset();
    }
    return texture_;
}

void GlyphAtlas::Reset() {
    slots_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    if (!texture_) glGenTextures(1, &texture_);
    const std::vector<unsigned char> zeros(static_cast<size_t>(kSize) * kSize, 0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, zeros.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

bool GlyphAtlas::Place(const FontFace* face, uint32_t glyph, long size64, const FontFace::Bitmap& bitmap, Slot& out) {
    Texture();
    const auto key = std::make_tuple(face, glyph, size64);
    if (auto it = slots_.find(key); it != slots_.end()) {
        out = it->second;
        return true;
    }
    // Two texels more each way for the border: a 10 x 12 bitmap takes 12 x 14, and at shelfX_ 2040
    // it would end at 2052, past 2048, so a new row starts.
    const int w = bitmap.width + 2, h = bitmap.height + 2;
    if (w > kSize || h > kSize) return false;
    if (shelfX_ + w > kSize) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h > kSize) return false;
    out = {shelfX_ + 1, shelfY_ + 1};
    shelfX_ += w;
    shelfHeight_ = std::max(shelfHeight_, h);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Bitmap rows are uploaded without padding; at GL's default alignment of 4, a row 5 wide would
    // be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, out.x, out.y, bitmap.width, bitmap.height, GL_RED, GL_UNSIGNED_BYTE, bitmap.coverage.data());
    slots_[key] = out;
    return true;
}

}  // namespace veska::gl
