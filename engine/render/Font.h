#pragma once
// The engine font: Roboto through FreeType. Sizes are the engine's points; size N is drawn N * 96/72
// pixels tall at a layout scale of 1. Layout measures with unscaled glyph advances (no hinting), so
// a text measures the same at every display scale; the renderer rasterises at the final pixel size.
#include <cstdint>
#include <string>
#include <vector>

namespace veska {

// Pixels (layout units) per em for a font size in the engine's points.
inline float FontPointsToPixels(float points) { return points * 96.f / 72.f; }

struct PlacedGlyph {
    uint32_t glyphIndex;
    float x;  // pen position of the glyph's origin, from the line start, in layout units
};

class FontFace;

class FontLibrary {
public:
    static FontLibrary& Get();
    // The Roboto face for a typeface name ("Regular", "Bold", "Light", "Italic", "BoldItalic", ...).
    // An unknown name logs a warning once and falls back to "Regular"; nullptr only when no Roboto
    // file can be opened at all.
    FontFace* Find(const std::string& typeface);
    // Where the Roboto files are looked for.
    static std::string FontDirectory();

private:
    FontLibrary();
    ~FontLibrary();
    struct Impl;
    Impl* impl_;
};

class FontFace {
public:
    // The face's line height (ascender - descender) and ascender for a pixel size.
    float LineHeight(float pixelSize) const;
    float Ascender(float pixelSize) const;
    // The advance width of one line of UTF-8 text (kerning applied where the font has it).
    float MeasureWidth(const std::string& utf8, float pixelSize) const;
    void Layout(const std::string& utf8, float pixelSize, std::vector<PlacedGlyph>& out) const;

    // A rasterised glyph: 8-bit coverage, `left`/`top` from the pen position (top is upwards).
    struct Bitmap {
        int width = 0, height = 0, left = 0, top = 0;
        std::vector<uint8_t> coverage;
    };
    // Cached per (glyph, size in 1/64 pixels).
    const Bitmap& Rasterise(uint32_t glyphIndex, float pixelSize);

    const std::string& Path() const { return path_; }

private:
    friend class FontLibrary;
    struct Impl;
    FontFace(Impl* impl, std::string path) : impl_(impl), path_(std::move(path)) {}
    Impl* impl_;
    std::string path_;
};

// Splits a UTF-8 string into code points.
std::vector<uint32_t> DecodeUtf8(const std::string& utf8);

}  // namespace veska
