/*
 * Draws a DrawList in software onto a grid of linear float colours, and reads and writes PNG
 * files. Draw takes the elements in list order; for each one, the pixel centres in a bounding box
 * are mapped through the inverse transform into local units to find what the element shows there.
 * Rects and glyphs are composited by Blend, while a blur replaces pixels with a filtered copy of
 * what is already on the canvas, so it affects only earlier elements. Colours become 8-bit sRGB
 * only on the way out, in At and ToSrgb8.
 */
#include "engine/render/CpuCanvas.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace veska {

namespace {

// Walks from the innermost clip to its outermost parent, and the point must lie inside all of
// them. A negative index ends the chain, so an element with clip -1 is unclipped. The point is in
// window pixels, and each clip maps it into its own local space, which lets rotated clips work.
bool InsideClips(const DrawList& list, int clip, Vector2D p) {
    for (int c = clip; c >= 0; c = list.Clips()[static_cast<size_t>(c)].parent) {
        const DrawClip& dc = list.Clips()[static_cast<size_t>(c)];
        const Vector2D local = dc.toLocal.Apply(p);
        if (local.X < 0.f || local.Y < 0.f || local.X >= dc.size.X || local.Y >= dc.size.Y) return false;
    }
    return true;
}

// Nine-slice mapping of one axis: the local position in a box of `boxSize` -> the texture fraction,
// the edges (NineSliceEdges) mapped onto the texture margins `ma`/`mb`.
float NineSliceAxis(float local, float boxSize, float imageSize, float ma, float mb) {
    // With both edges 10 units, a box of 100 and margins of 0.25, local 5 gives 0.125, local 50
    // gives 0.25 + 0.5 * 40/80 = 0.5, and local 95 gives 1 - 0.25 * 5/10 = 0.875. The 1e-6 floors
    // keep an empty edge or middle from dividing by zero.
    float a = 0.f, b = 0.f;
    // When there are no edges to map, the whole texture stretches evenly over the box.
    if (!NineSliceEdges(boxSize, imageSize, ma, mb, a, b)) return local / std::max(boxSize, 1e-6f);
    if (local < a) return ma * (local / std::max(a, 1e-6f));
    if (local > boxSize - b) return 1.f - mb * ((boxSize - local) / std::max(b, 1e-6f));
    const float mid = boxSize - a - b;
    return ma + (1.f - ma - mb) * ((local - a) / std::max(mid, 1e-6f));
}

}  // namespace

// Negative sizes become 0 and give an empty canvas. The pixel count is computed from the clamped
// members, so width_ and height_ must stay declared before pixels_.
CpuCanvas::CpuCanvas(int width, int height, LinearColor clearColor)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), clearColor) {}

void CpuCanvas::Clear(LinearColor color) { std::fill(pixels_.begin(), pixels_.end(), color); }

// Source-over blending of a colour whose RGB is not yet multiplied by its alpha. White at alpha
// 0.5 over opaque black gives 0.5 in each colour channel, and alpha stays 0.5 + 1 * 0.5 = 1.
void CpuCanvas::Blend(int x, int y, LinearColor c) {
    const float a = std::clamp(c.A, 0.f, 1.f);
    if (a <= 0.f) return;
    LinearColor& d = pixels_[Index(x, y)];
    d.R = c.R * a + d.R * (1.f - a);
    d.G = c.G * a + d.G * (1.f - a);
    d.B = c.B * a + d.B * (1.f - a);
    d.A = a + d.A * (1.f - a);
}

void CpuCanvas::Draw(const DrawList& list) {
    for (const DrawElement& e : list.Elements()) {
        switch (e.kind) {
            case DrawKind::Rect: DrawRect(list, e); break;
            case DrawKind::Text: DrawText(list, e); break;
            case DrawKind::Blur: DrawBlur(list, e); break;
        }
    }
}

void CpuCanvas::DrawRect(const DrawList& list, const DrawElement& e) {
    if (e.size.X <= 0.f || e.size.Y <= 0.f || e.color.A <= 0.f) return;
    // A degenerate transform has an inverse that sends every point to about 1e30, so the extent
    // test below rejects each pixel and nothing is drawn.
    const Affine2D toLocal = e.transform.Inverse();
    const PixelBox box = PixelBoundsOf(list, e, e.position, e.size, width_, height_);
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            const Vector2D p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const Vector2D l = toLocal.Apply(p) - e.position;
            // The near edges are inclusive and the far ones exclusive, so a pixel centre on the
            // border shared by two adjoining rects is painted once.
            if (l.X < 0.f || l.Y < 0.f || l.X >= e.size.X || l.Y >= e.size.Y) continue;
            if (!InsideClips(list, e.clip, p)) continue;
            LinearColor c = e.color;
            if (e.texture || e.material) {
                float fu = l.X / e.size.X, fv = l.Y / e.size.Y;
                if (e.nineSlice) {
                    fu = NineSliceAxis(l.X, e.size.X, e.imageSize.X, e.marginLeft, e.marginRight);
                    fv = NineSliceAxis(l.Y, e.size.Y, e.imageSize.Y, e.marginTop, e.marginBottom);
                }
                // The 0..1 fraction is placed within the element's UV range: from 0.25 to 0.75, a
                // fraction of 0.5 samples at 0.5.
                const float u = e.uvMin.X + (e.uvMax.X - e.uvMin.X) * fu;
                const float v = e.uvMin.Y + (e.uvMax.Y - e.uvMin.Y) * fv;
                // A texture takes precedence when a material is set too.
                const LinearColor s = e.texture ? e.texture->Sample(u, v, e.tile) : e.material->Shade(u, v);
                // The tint's alpha is clamped before the multiplication, so a tint alpha of 2
                // leaves a sample alpha of 0.4 unchanged.
                c = {c.R * s.R, c.G * s.G, c.B * s.B, std::clamp(c.A, 0.f, 1.f) * s.A};
            }
            // Comes after sampling so that it also overrides the alpha of the texture or material.
            if (e.opaque) c.A = 1.f;
            Blend(x, y, c);
        }
    }
}

void CpuCanvas::DrawText(const DrawList& list, const DrawElement& e) {
    if (e.text.empty() || e.pixelSize <= 0.f || e.color.A <= 0.f) return;
    FontFace* face = FontLibrary::Get().Find(e.typeface);
    if (!face) return;
    const float scale = e.transform.UniformScale();
    if (scale <= 0.f) return;
    const Affine2D toLocal = e.transform.Inverse();
    std::vector<PlacedGlyph> glyphs;
    face->Layout(e.text, e.pixelSize, glyphs);
    glyphs.pop_back();
    const float baseline = e.position.Y + face->Ascender(e.pixelSize);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const PlacedGlyph& g = glyphs[i];
        // Rasterising at the on-screen size keeps scaled text sharp; the bitmap's measures are
        // then divided by scale to get back to local units. At scale 2, a bitmap 20 pixels wide
        // covers 10 units.
        const FontFace::Bitmap& bm = face->Rasterise(g.glyphIndex, e.pixelSize * scale);
        if (bm.width == 0 || bm.height == 0) continue;
        // The glyph's bitmap as a quad in local units: one bitmap pixel is 1/scale units.
        const float spacing = e.letterSpacing * static_cast<float>(i);
        // The spacing grows with the glyph index, and glyphs skipped for an empty bitmap still
        // count. The first glyph is not shifted.
        const Vector2D origin{e.position.X + g.x + spacing + static_cast<float>(bm.left) / scale,
                              baseline - static_cast<float>(bm.top) / scale};
        const Vector2D size{static_cast<float>(bm.width) / scale, static_cast<float>(bm.height) / scale};
        const PixelBox box = PixelBoundsOf(list, e, origin, size, width_, height_);
        for (int y = box.y0; y < box.y1; ++y) {
            for (int x = box.x0; x < box.x1; ++x) {
                const Vector2D p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                const Vector2D l = toLocal.Apply(p) - origin;
                // Bilinear coverage lookup in bitmap pixels.
                const float bx = l.X * scale - 0.5f, by = l.Y * scale - 0.5f;
                // Floor rather than a plain cast, because bx and by are negative just outside the
                // near edges and truncation would pick the wrong neighbour. A bitmap position of
                // 3.0 gives bx 2.5, an even mix of columns 2 and 3.
                const int ix = static_cast<int>(std::floor(bx)), iy = static_cast<int>(std::floor(by));
                const float fx = bx - static_cast<float>(ix), fy = by - static_cast<float>(iy);
                auto cov = [&](int cx, int cy) -> float {
                    // Texels beyond the bitmap count as empty, so the glyph fades out at its
                    // border and needs no separate extent test.
                    if (cx < 0 || cy < 0 || cx >= bm.width || cy >= bm.height) return 0.f;
                    return static_cast<float>(bm.coverage[static_cast<size_t>(cy * bm.width + cx)]) / 255.f;
                };
                const float coverage = (cov(ix, iy) * (1 - fx) + cov(ix + 1, iy) * fx) * (1 - fy) +
                                       (cov(ix, iy + 1) * (1 - fx) + cov(ix + 1, iy + 1) * fx) * fy;
                if (coverage <= 0.f || !InsideClips(list, e.clip, p)) continue;
                LinearColor c = e.color;
                c.A = std::clamp(c.A, 0.f, 1.f) * coverage;
                Blend(x, y, c);
            }
        }
    }
}

void CpuCanvas::DrawBlur(const DrawList& list, const DrawElement& e) {
    const PixelBox box = PixelBoundsOf(list, e, e.position, e.size, width_, height_);
    if (box.x1 <= box.x0 || box.y1 <= box.y0) return;
    // The strength is cut to a whole number of pixels. A radius of 2 averages 5 samples per axis;
    // a radius of 0 averages only the pixel itself, which leaves just the darkening below.
    const int radius = std::clamp(static_cast<int>(e.blurStrength), 0, 64);
    const int w = box.x1 - box.x0, h = box.y1 - box.y0;
    std::vector<LinearColor> src(static_cast<size_t>(w) * static_cast<size_t>(h)), tmp(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) src[static_cast<size_t>(y * w + x)] = pixels_[Index(box.x0 + x, box.y0 + y)];
    // A separable box blur, horizontally then vertically, clamped at the region's edges.
    auto pass = [&](const std::vector<LinearColor>& in, std::vector<LinearColor>& out, bool horizontal) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                LinearColor sum{};
                int n = 0;
                for (int k = -radius; k <= radius; ++k) {
                    // Samples past the edge repeat the edge pixel: with radius 2, column 0 of a
                    // wide region reads columns 0, 0, 0, 1 and 2.
                    const int sx = horizontal ? std::clamp(x + k, 0, w - 1) : x;
                    const int sy = horizontal ? y : std::clamp(y + k, 0, h - 1);
                    const LinearColor& c = in[static_cast<size_t>(sy * w + sx)];
                    sum.R += c.R;
                    sum.G += c.G;
                    sum.B += c.B;
                    sum.A += c.A;
                    ++n;
                }
                const float inv = 1.f / static_cast<float>(n);
                out[static_cast<size_t>(y * w + x)] = {sum.R * inv, sum.G * inv, sum.B * inv, sum.A * inv};
            }
    };
    // Each pass needs separate input and output, since it still reads neighbours of the pixels it
    // has written. The second pass puts the finished result back in src.
    pass(src, tmp, true);
    pass(tmp, src, false);
    const Affine2D toLocal = e.transform.Inverse();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Vector2D p{static_cast<float>(box.x0 + x) + 0.5f, static_cast<float>(box.y0 + y) + 0.5f};
            const Vector2D l = toLocal.Apply(p) - e.position;
            // The blur ran over the whole window-aligned box, but only pixels inside the possibly
            // rotated element and its clips are replaced.
            if (l.X < 0.f || l.Y < 0.f || l.X >= e.size.X || l.Y >= e.size.Y || !InsideClips(list, e.clip, p)) continue;
            const LinearColor& b = src[static_cast<size_t>(y * w + x)];
            // Darkened a little so that a blurred backdrop reads as one.
            pixels_[Index(box.x0 + x, box.y0 + y)] = {b.R * 0.8f, b.G * 0.8f, b.B * 0.8f, b.A};
        }
}

Color CpuCanvas::At(int x, int y) const {
    Color c = pixels_[Index(x, y)].ToSRGB8();
    return c;
}

std::vector<Color> CpuCanvas::ToSrgb8() const {
    std::vector<Color> out(pixels_.size());
    // Pictures are mostly runs of one colour: a pixel with the same bits as the one before it takes
    // its conversion (three powers per pixel were a third of a run that writes pictures).
    for (size_t i = 0; i < pixels_.size(); ++i) {
        // Comparing bits can only miss a reuse, as with 0 and -0, and then the pixel is simply
        // converted.
        if (i > 0 && std::memcmp(&pixels_[i], &pixels_[i - 1], sizeof(LinearColor)) == 0) out[i] = out[i - 1];
        else out[i] = pixels_[i].ToSRGB8();
    }
    return out;
}

// The qualifier is needed because the method hides the free function of the same name.
bool CpuCanvas::WritePng(const std::string& path) const { return veska::WritePng(path, width_, height_, ToSrgb8()); }

// Expects width * height pixels, row by row from the top. The stride of 0 tells libpng that the
// rows are tightly packed.
bool WritePng(const std::string& path, int width, int height, const std::vector<Color>& pixels) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // Screenshots are for tests and people looking at them, not for shipping: speed over size.
    image.flags = PNG_IMAGE_FLAG_FAST;
    if (!png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr)) {
        log::Write(log::Level::Warning, "Render", "Cannot write the image " + path + ": " + image.message);
        return false;
    }
    return true;
}

bool ReadPng(const std::string& path, int& width, int& height, std::vector<Color>& pixels) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    // Set between the two read steps: the first fills in the file's own format, and the second
    // converts to the one requested here.
    image.format = PNG_FORMAT_RGBA;
    pixels.assign(static_cast<size_t>(image.width) * image.height, Color{});
    // On this failure pixels has already been resized, while width and height keep the caller's
    // values.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return true;
}

}  // namespace veska
