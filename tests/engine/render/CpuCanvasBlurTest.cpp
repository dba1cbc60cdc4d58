/*
 * Compares the canvas's blur bit for bit with a plain reference that works on copies, then checks
 * clipping and, separately, how a texture mixes its texels. Each blur case starts from the same
 * seeded noise. The expected picture is computed before the canvas draws, because Draw overwrites
 * the pixels that the reference reads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "engine/object/Class.h"
#include "engine/render/CpuCanvas.h"
#include "engine/render/Texture2D.h"

using namespace veska;

namespace {

// A canvas of random colours, so that any tap taken from the wrong row or column shows.
CpuCanvas NoisyCanvas(int w, int h, unsigned seed) {
    CpuCanvas canvas(w, h);
    // The same seed and size give the same canvas again, so a second call can serve as the picture
    // before drawing.
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    DrawList list;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            DrawElement& e = list.Add(DrawElement{});
            e.position = {static_cast<float>(x), static_cast<float>(y)};
            e.size = {1.f, 1.f};
            // Red runs up to 2, so a blur that clamped its input to 1 would give different sums.
            e.color = {unit(rng) * 2.f, unit(rng), unit(rng), 1.f};
            e.opaque = true;
        }
    canvas.Draw(list);
    return canvas;
}

// The blur as a pass over a copy of its whole pixel box: horizontally, then vertically, each sum
// clamped at the box's edges, darkened by 0.8 where the element covers the pixel centre.
std::vector<LinearColor> BlurredByCopy(const CpuCanvas& canvas, const DrawElement& e, PixelBox box) {
    // Starts as the whole canvas, so pixels that the element does not cover keep their colour.
    std::vector<LinearColor> out(static_cast<size_t>(canvas.Width() * canvas.Height()));
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) out[static_cast<size_t>(y * canvas.Width() + x)] = canvas.LinearAt(x, y);
    // The strength is cut to a whole radius and limited: 4.5 gives 4, 500 gives 64, and 0 leaves a
    // single tap.
    const int r = std::clamp(static_cast<int>(e.blurStrength), 0, 64);
    const int w = box.x1 - box.x0, h = box.y1 - box.y0;
    std::vector<LinearColor> src(static_cast<size_t>(w * h)), tmp(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) src[static_cast<size_t>(y * w + x)] = canvas.LinearAt(box.x0 + x, box.y0 + y);
    auto pass = [&](const std::vector<LinearColor>& in, std::vector<LinearColor>& to, bool horizontal) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                LinearColor s{};
                // The comparison is exact and float sums depend on their order, so adding the taps
                // in another order, or dividing instead of scaling by inv, could change the last
                // bits.
                for (int k = -r; k <= r; ++k) {
                    // Taps past an edge repeat the edge pixel, which keeps the divisor at 2r + 1.
                    // With r = 3 and x = 0 in a wide box, column 0 counts four times and columns 1
                    // to 3 once each: seven taps.
                    const int sx = horizontal ? std::clamp(x + k, 0, w - 1) : x;
                    const int sy = horizontal ? y : std::clamp(y + k, 0, h - 1);
                    const LinearColor& c = in[static_cast<size_t>(sy * w + sx)];
                    s.R += c.R;
                    s.G += c.G;
                    s.B += c.B;
                    s.A += c.A;
                }
                const float inv = 1.f / static_cast<float>(2 * r + 1);
                to[static_cast<size_t>(y * w + x)] = {s.R * inv, s.G * inv, s.B * inv, s.A * inv};
            }
    };
    // The second pass reads the finished rows from tmp and writes back into src, which then holds
    // the result.
    pass(src, tmp, true);
    pass(tmp, src, false);
    const Affine2D toLocal = e.transform.Inverse();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The box encloses the element, so when turned it has corners outside it. Those pixels
            // feed the sums but are left unchanged in the output. The test uses pixel centres,
            // with the right and bottom edges excluded.
            const Vector2D l = toLocal.Apply({static_cast<float>(box.x0 + x) + 0.5f, static_cast<float>(box.y0 + y) + 0.5f}) - e.position;
            if (l.X < 0.f || l.Y < 0.f || l.X >= e.size.X || l.Y >= e.size.Y) continue;
            const LinearColor& b = src[static_cast<size_t>(y * w + x)];
            // Alpha is blurred but not darkened.
            out[static_cast<size_t>((box.y0 + y) * canvas.Width() + box.x0 + x)] = {b.R * 0.8f, b.G * 0.8f, b.B * 0.8f, b.A};
        }
    return out;
}

struct BlurCase {
    const char* name;
    Affine2D transform;
    Vector2D position, size;
    float strength;
};

TEST(CpuCanvasBlurTest, GivesTheSameFloatsAsAPassOverACopy) {
    // Radius 64 over 5 rows makes 129 vertical taps out of just five rows, while a single row has
    // nothing to mix vertically.
    const BlurCase cases[] = {
        {"whole canvas", Affine2D{}, {0, 0}, {48, 40}, 6.f},
        {"no blur, only darkened", Affine2D{}, {0, 0}, {48, 40}, 0.f},
        {"radius one", Affine2D{}, {3, 5}, {20, 11}, 1.f},
        {"inside, off the edges", Affine2D{}, {7, 4}, {30, 25}, 4.5f},
        {"hanging over the edges", Affine2D::Translation({-10, -6}), {0, 0}, {40, 30}, 3.f},
        {"kernel taller than the box", Affine2D{}, {2, 10}, {40, 5}, 64.f},
        {"strength beyond the largest", Affine2D{}, {0, 0}, {48, 40}, 500.f},
        {"one row", Affine2D{}, {0, 20}, {48, 1}, 2.f},
        {"turned: the box is wider than the element", Affine2D::Translation({24, 2}) * Affine2D::Rotation(30.f), {0, 0}, {25, 18}, 3.f},
    };
    for (const BlurCase& c : cases) {
        SCOPED_TRACE(c.name);
        CpuCanvas canvas = NoisyCanvas(48, 40, 7);
        DrawList list;
        DrawElement& e = list.Add(DrawElement{});
        e.kind = DrawKind::Blur;
        e.transform = c.transform;
        e.position = c.position;
        e.size = c.size;
        e.blurStrength = c.strength;
        // The sums clamp at this box's edges, so a box of another size would change the colours
        // near its border.
        const std::vector<LinearColor> expected = BlurredByCopy(canvas, e, PixelBoundsOf(list, e, e.position, e.size, 48, 40));
        canvas.Draw(list);
        int mismatches = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 48; ++x) {
                const LinearColor got = canvas.LinearAt(x, y);
                // Every differing pixel is counted, but just the first three are printed.
                if (std::memcmp(&got, &expected[static_cast<size_t>(y * 48 + x)], sizeof got) != 0 && ++mismatches <= 3)
                    ADD_FAILURE() << "pixel " << x << ", " << y;
            }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST(CpuCanvasBlurTest, StaysInsideItsClip) {
    CpuCanvas canvas = NoisyCanvas(30, 30, 3);
    const CpuCanvas before = NoisyCanvas(30, 30, 3);
    DrawList list;
    list.PushClip(Affine2D::Translation({5, 8}), {12, 10});
    DrawElement& e = list.Add(DrawElement{});
    e.kind = DrawKind::Blur;
    // Read while the clip is still pushed; after PopClip it would no longer be the current one.
    e.clip = list.CurrentClip();
    e.size = {30, 30};
    e.blurStrength = 5.f;
    list.PopClip();
    canvas.Draw(list);
    int changed = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            // The 12 x 10 clip at (5, 8) holds columns 5 to 16 and rows 8 to 17.
            const bool inside = x >= 5 && x < 17 && y >= 8 && y < 18;
            const bool same = canvas.LinearAt(x, y).R == before.LinearAt(x, y).R;
            if (!inside) {
                EXPECT_TRUE(same) << x << ", " << y;
            }
            changed += inside && !same;
        }
    // All 120 pixels inside must change, so a blur that stopped short of the clip's border fails
    // too.
    EXPECT_EQ(changed, 12 * 10);
}

TEST(Texture2DSampleTest, TexelCentresGiveTheDecodedColourAndNeighboursMix) {
    ProcessDeferredRegistrations();
    Texture2D& texture = *NewObject<Texture2D>(FindOrCreatePackage("/Temp/Texture2DSampleTest"));
    texture.SetPixels(2, 1, {Color{255, 0, 188, 255}, Color{0, 255, 0, 51}});
    // With two texels across, the centres lie at 0.25 and 0.75, where one texel counts alone.
    const LinearColor left = texture.Sample(0.25f, 0.5f);
    EXPECT_EQ(left.R, 1.f);
    EXPECT_EQ(left.G, 0.f);
    EXPECT_NEAR(left.B, 0.5f, 5e-3f);  // sRGB 188 is linear one half
    EXPECT_EQ(left.A, 1.f);
    const LinearColor right = texture.Sample(0.75f, 0.5f);
    EXPECT_EQ(right.G, 1.f);
    // Alpha is not sRGB-decoded: 51 reads as 0.2.
    EXPECT_EQ(right.A, 51.f / 255.f);
    // Halfway the taps mix in linear colour; clamped, the edge stretches; tiled, it wraps round.
    const LinearColor middle = texture.Sample(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(middle.R, 0.5f);
    EXPECT_FLOAT_EQ(middle.A, 0.5f * (1.f + 0.2f));
    EXPECT_EQ(texture.Sample(0.f, 0.5f).R, 1.f);
    // Position 0 is half a texel left of the first centre: tiled, red 1 mixes equally with the
    // last texel's 0.
    EXPECT_FLOAT_EQ(texture.Sample(0.f, 0.5f, true).R, 0.5f);
    // New pixels are sampled at once.
    texture.Fill(1, 1, Color{0, 0, 0, 255});
    // The same position gave 0.5 before the fill, so stale pixels would show.
    EXPECT_EQ(texture.Sample(0.5f, 0.5f).R, 0.f);
}

}  // namespace
