/*
 * Turns text into placed glyphs and glyph pictures through FreeType. The library singleton maps a
 * typeface name to a file, opens it on first request and keeps the face until the program ends.
 * Layout works in font units and scales to pixels as it stores each position, while rasterising
 * sets a size on the shared FreeType face and caches the picture. Nothing here takes a lock, so
 * two threads must not use the faces at once.
 */
#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "engine/core/Log.h"

namespace veska {

struct FontFace::Impl {
    FT_Face face = nullptr;
    // Map nodes do not move, so a bitmap reference handed out stays valid while the cache grows.
    std::map<std::pair<uint32_t, long>, Bitmap> bitmaps;
    // The size last set on the face, in 1/64 pixel; -1 matches no size that is rasterised, so the
    // first glyph sets it.
    long currentSize = -1;
};

struct FontLibrary::Impl {
    FT_Library library = nullptr;
    std::map<std::string, std::unique_ptr<FontFace>> faces;  // by file name
    std::set<std::string> warned;
};

std::vector<uint32_t> DecodeUtf8(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the number of bytes that follow; -1 marks a byte that
        // cannot start a sequence, such as a stray continuation byte.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        // A sequence cut off by the end of the string loses only its lead byte here, so the bytes
        // E2 82 at the end give two replacement characters.
        if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
            out.push_back(0xFFFD);  // a broken byte shows as the replacement character
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload and each following byte adds six bits: E2 82 AC
        // starts as 2, becomes 130, then 8364, which is U+20AC.
        uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

FontLibrary& FontLibrary::Get() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() : impl_(new Impl) {
    if (FT_Init_FreeType(&impl_->library) != 0) {
        log::Write(log::Level::Error, "Font", "FreeType could not be initialised; texts will not be drawn");
        impl_->library = nullptr;
    }
}

// Faces are closed before the library because FT_Done_FreeType would destroy them too. FontFace
// has no destructor that frees its Impl, so it is deleted here.
FontLibrary::~FontLibrary() {
    for (auto& [file, face] : impl_->faces) {
        if (face->impl_->face) FT_Done_Face(face->impl_->face);
        delete face->impl_;
    }
    impl_->faces.clear();
    if (impl_->library) FT_Done_FreeType(impl_->library);
    delete impl_;
}

std::string FontLibrary::FontDirectory() { return "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/"; }

namespace {
const char* FileForTypeface(const std::string& typeface) {
    static const std::map<std::string, const char*> files = {
        {"Regular", "Roboto-Regular.ttf"}, {"Bold", "Roboto-Bold.ttf"},       {"Light", "Roboto-Light.ttf"},
        {"Italic", "Roboto-Italic.ttf"},   {"BoldItalic", "Roboto-BoldItalic.ttf"}, {"Bold Italic", "Roboto-BoldItalic.ttf"},
        {"LightItalic", "Roboto-LightItalic.ttf"}, {"Light Italic", "Roboto-LightItalic.ttf"},
        {"Medium", "Roboto-Medium.ttf"},   {"MediumItalic", "Roboto-MediumItalic.ttf"}, {"Thin", "Roboto-Thin.ttf"},
        {"ThinItalic", "Roboto-ThinItalic.ttf"}, {"Black", "Roboto-Black.ttf"}, {"BlackItalic", "Roboto-BlackItalic.ttf"},
    };
    auto it = files.find(typeface);
    return it == files.end() ? nullptr : it->second;
}
}  // namespace

// Faces are shared by file, so "BoldItalic" and "Bold Italic" give the same pointer. Only an
// unknown name falls back to Regular; a file that does not open gives nullptr.
FontFace* FontLibrary::Find(const std::string& typeface) {
    if (!impl_->library) return nullptr;
    const char* file = FileForTypeface(typeface);
    if (!file) {
        if (impl_->warned.insert(typeface).second)
            log::Write(log::Level::Warning, "Font", "Unknown typeface \"" + typeface + "\" of Roboto; using \"Regular\"");
        file = "Roboto-Regular.ttf";
    }
    auto it = impl_->faces.find(file);
    // A failed open is kept as an entry without a face, so it is neither retried nor logged again.
    if (it != impl_->faces.end()) return it->second->impl_->face ? it->second.get() : nullptr;
    const std::string path = FontDirectory() + file;
    auto* faceImpl = new FontFace::Impl;
    if (FT_New_Face(impl_->library, path.c_str(), 0, &faceImpl->face) != 0) {
        log::Write(log::Level::Error, "Font", "Cannot open the font file " + path + " (package fonts-roboto)");
        faceImpl->face = nullptr;
    }
    auto& slot = impl_->faces[file];
    slot.reset(new FontFace(faceImpl, path));
    return faceImpl->face ? slot.get() : nullptr;
}

float FontFace::LineHeight(float pixelSize) const {
    FT_Face f = impl_->face;
    // The descender is negative below the baseline, so subtracting it adds its depth: 1900 and
    // -500 at 2048 units per em and 16 pixels give 18.75.
    return static_cast<float>(f->ascender - f->descender) * pixelSize / static_cast<float>(f->units_per_EM);
}

float FontFace::Ascender(float pixelSize) const {
    FT_Face f = impl_->face;
    return static_cast<float>(f->ascender) * pixelSize / static_cast<float>(f->units_per_EM);
}

// Appends to `out` without clearing it, ending with one extra entry of glyph 0 that holds the
// line's width. Callers that draw must drop that entry.
void FontFace::Layout(const std::string& utf8, float pixelSize, std::vector<PlacedGlyph>& out) const {
    FT_Face f = impl_->face;
    const float unitsToPixels = pixelSize / static_cast<float>(f->units_per_EM);
    const bool kerning = FT_HAS_KERNING(f);
    FT_UInt previous = 0;
    FT_Pos pen = 0;  // font units, summed exactly before scaling
    for (uint32_t cp : DecodeUtf8(utf8)) {
        const FT_UInt glyph = FT_Get_Char_Index(f, cp);
        // Index 0 is the missing glyph, so no kerning is applied on either side of it.
        if (kerning && previous && glyph) {
            FT_Vector delta;
            if (FT_Get_Kerning(f, previous, glyph, FT_KERNING_UNSCALED, &delta) == 0) pen += delta.x;
        }
        out.push_back({glyph, static_cast<float>(pen) * unitsToPixels});
        FT_Fixed advance = 0;
        // Unscaled loading gives the advance in font units, the same unit as the pen; on failure
        // it stays 0.
        FT_Get_Advance(f, glyph, FT_LOAD_NO_SCALE, &advance);
        pen += advance;
        previous = glyph;
    }
    out.push_back({0, static_cast<float>(pen) * unitsToPixels});  // the end of the line
}

float FontFace::MeasureWidth(const std::string& utf8, float pixelSize) const {
    std::vector<PlacedGlyph> glyphs;
    Layout(utf8, pixelSize, glyphs);
    // The end entry is there even for empty text, so back() is valid and gives 0.
    return glyphs.back().x;
}

const FontFace::Bitmap& FontFace::Rasterise(uint32_t glyphIndex, float pixelSize) {
    const long size64 = std::lround(pixelSize * 64.f);
    auto key = std::make_pair(glyphIndex, size64);
    auto it = impl_->bitmaps.find(key);
    if (it != impl_->bitmaps.end()) return it->second;
    // The entry exists before rendering, so a size of zero or a failed load is cached as an empty
    // bitmap.
    Bitmap& bitmap = impl_->bitmaps[key];
    FT_Face f = impl_->face;
    if (size64 <= 0) return bitmap;
    if (impl_->currentSize != size64) {
        // At 72 dpi a point is a pixel, so 13.5 pixels is passed as 864. The size is state of the
        // face and must be current before the glyph loads.
        FT_Set_Char_Size(f, 0, size64, 72, 72);
        impl_->currentSize = size64;
    }
    if (FT_Load_Glyph(f, glyphIndex, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) return bitmap;
    const FT_Bitmap& src = f->glyph->bitmap;
    bitmap.width = static_cast<int>(src.width);
    bitmap.height = static_cast<int>(src.rows);
    bitmap.left = f->glyph->bitmap_left;
    bitmap.top = f->glyph->bitmap_top;
    // The face's glyph slot is overwritten by the next load, so the pixels are copied, row by row
    // because the source pitch can exceed the width.
    bitmap.coverage.resize(static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height));
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            bitmap.coverage[static_cast<size_t>(y * bitmap.width + x)] = src.buffer[y * src.pitch + x];
    return bitmap;
}

}  // namespace veska
