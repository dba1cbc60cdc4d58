#include "engine/content/StandInPicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/render/Texture2D.h"

namespace veska {
namespace {

using Symbol = AssetLook::Symbol;

constexpr std::array<std::string_view, 13> kNames = {"tick", "cross", "plus",     "lock",  "clock",  "gift", "arrow",
                                                     "drop", "bowl",  "envelope", "cycle", "target", "eye"};

static_assert(kNames.size() == size_t(Symbol::Eye), "a name for every symbol, in the enum's order");

struct Point {
    float x, y;
};

float Length(float x, float y) { return std::sqrt(x * x + y * y); }
// Distance from p to the segment a-b.
float ToSegment(Point p, Point a, Point b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.f, 1.f);
    return Length(p.x - a.x - t * dx, p.y - a.y - t * dy);
}
bool Stroke(Point p, Point a, Point b, float width) { return ToSegment(p, a, b) <= width / 2.f; }
bool Box(Point p, float x0, float y0, float x1, float y1) { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
bool Disc(Point p, Point c, float r) { return Length(p.x - c.x, p.y - c.y) <= r; }
bool Ring(Point p, Point c, float r, float width) { return std::abs(Length(p.x - c.x, p.y - c.y) - r) <= width / 2.f; }
// Inside both discs of radius r centred d above and below c: an almond, wide and low.
bool Lens(Point p, float r, float d) { return Disc(p, {0.f, -d}, r) && Disc(p, {0.f, d}, r); }
bool Inside(Point p, const Point* poly, size_t n) {
    bool in = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++)
        if ((poly[i].y > p.y) != (poly[j].y > p.y) && p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
            in = !in;
    return in;
}

// Whether the symbol covers p: centred coordinates in units of the picture's shorter side (x to the
// right, y down, the square's edges at +-0.5), except the arrow, which fills the whole picture (the
// pointer's tip in the top left corner, as a cursor image has it).
bool Covers(Symbol symbol, Point p, Point uv) {
    constexpr float w = 0.075f;  // stroke width
    switch (symbol) {
        case Symbol::None: return false;
        case Symbol::Tick: return Stroke(p, {-0.22f, 0.f}, {-0.07f, 0.15f}, w) || Stroke(p, {-0.07f, 0.15f}, {0.23f, -0.17f}, w);
        case Symbol::Cross: return Stroke(p, {-0.18f, -0.18f}, {0.18f, 0.18f}, w) || Stroke(p, {-0.18f, 0.18f}, {0.18f, -0.18f}, w);
        case Symbol::Plus: return Stroke(p, {-0.2f, 0.f}, {0.2f, 0.f}, w) || Stroke(p, {0.f, -0.2f}, {0.f, 0.2f}, w);
        case Symbol::Lock: return Box(p, -0.17f, -0.02f, 0.17f, 0.23f) || (p.y <= -0.02f && Ring(p, {0.f, -0.04f}, 0.11f, 0.055f));
        case Symbol::Clock:
            return Ring(p, {0.f, 0.f}, 0.23f, 0.05f) || Stroke(p, {0.f, 0.f}, {0.f, -0.15f}, 0.05f) || Stroke(p, {0.f, 0.f}, {0.11f, 0.f}, 0.05f);
        case Symbol::Gift:  // a box under its lid, the ribbon down the middle left open, a bow on top
            return ((Box(p, -0.21f, -0.04f, 0.21f, 0.23f) || Box(p, -0.24f, -0.12f, 0.24f, -0.06f)) && std::abs(p.x) > 0.035f) ||
                   Ring(p, {-0.075f, -0.18f}, 0.05f, 0.035f) || Ring(p, {0.075f, -0.18f}, 0.05f, 0.035f);
        case Symbol::Arrow: {
            static constexpr Point kArrow[] = {{0.04f, 0.03f}, {0.04f, 0.8f}, {0.3f, 0.62f}, {0.52f, 0.97f}, {0.72f, 0.89f}, {0.5f, 0.56f}, {0.92f, 0.56f}};
            return Inside(uv, kArrow, std::size(kArrow));
        }
        case Symbol::Drop: {  // a drop of water: a disc drawn up to a point
            const float t = (p.y + 0.25f) / 0.3f;
            return Disc(p, {0.f, 0.07f}, 0.15f) || (t >= 0.f && t <= 1.f && std::abs(p.x) <= 0.14f * t);
        }
        case Symbol::Bowl:  // a bowl on its foot, steam rising
            return (p.y >= 0.f && Disc(p, {0.f, 0.f}, 0.22f)) || Box(p, -0.24f, -0.02f, 0.24f, 0.02f) || Box(p, -0.08f, 0.2f, 0.08f, 0.25f) ||
                   Stroke(p, {-0.06f, -0.08f}, {-0.03f, -0.2f}, 0.04f) || Stroke(p, {0.06f, -0.08f}, {0.09f, -0.2f}, 0.04f);
        case Symbol::Envelope:
            return (Box(p, -0.25f, -0.16f, 0.25f, 0.16f) && !Box(p, -0.21f, -0.12f, 0.21f, 0.12f)) ||
                   Stroke(p, {-0.23f, -0.14f}, {0.f, 0.04f}, 0.04f) || Stroke(p, {0.f, 0.04f}, {0.23f, -0.14f}, 0.04f);
        case Symbol::Cycle: {  // a ring broken at the top right, an arrowhead at the break
            static constexpr Point kHead[] = {{0.06f, -0.3f}, {0.2f, -0.2f}, {0.06f, -0.1f}};
            return (Ring(p, {0.f, 0.f}, 0.2f, w) && !(p.x > 0.f && p.y < 0.f && p.x < -p.y * 1.6f)) || Inside(p, kHead, std::size(kHead));
        }
        case Symbol::Target:
            return Ring(p, {0.f, 0.f}, 0.2f, 0.05f) || Disc(p, {0.f, 0.f}, 0.06f) || (std::abs(p.x) <= 0.02f && std::abs(p.y) <= 0.28f && std::abs(p.y) >= 0.12f) ||
                   (std::abs(p.y) <= 0.02f && std::abs(p.x) <= 0.28f && std::abs(p.x) >= 0.12f);
        case Symbol::Eye:  // the overseer's eye: the lids' outline, the iris, a pupil of the face's colour
            return (Lens(p, 0.5f, 0.38f) && !Lens(p, 0.46f, 0.38f)) || (Disc(p, {0.f, 0.f}, 0.1f) && !Disc(p, {0.f, 0.f}, 0.035f));
    }
    return false;
}

}  // namespace

int FindStandInSymbol(const std::string& name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<int>(i) + 1;
    return -1;
}

const char* StandInSymbolNames() {
    static const std::string names = [] {
        std::string all;
        for (std::string_view name : kNames) all += (all.empty() ? "" : ", ") + std::string(name);
        return all;
    }();
    return names.c_str();
}

void MakeStandInPixels(const AssetInfo& info, Texture2D& texture) {
    // At most as many pixels as 256 x 256, whatever the aspect: a long, low plate keeps enough rows
    // for the symbol on it.
    constexpr float kMaxPixels = 256.f * 256.f;
    const AssetLook& look = info.look;
    const float pixelCount = float(info.sizeX) * float(info.sizeY);
    const float shrink = pixelCount > kMaxPixels ? std::sqrt(kMaxPixels / pixelCount) : 1.f;
    const int32_t w = std::max(1, int32_t(float(info.sizeX) * shrink));
    const int32_t h = std::max(1, int32_t(float(info.sizeY) * shrink));
    const Color a = look.colour.ToSRGB8();
    if (look.pattern == AssetLook::Pattern::Flat && look.symbol == Symbol::None) {
        texture.Fill(w, h, a);
        return;
    }
    const Color b = look.colour2.ToSRGB8();
    const int32_t cell = std::max(1, std::min(w, h) / 4);
    const int32_t border = std::max(1, std::min(w, h) / 16);
    const float unit = float(std::min(w, h));
    std::vector<Color> pixels(size_t(w) * size_t(h));
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            bool first = true;
            switch (look.pattern) {
                case AssetLook::Pattern::Flat: break;
                case AssetLook::Pattern::Checker: first = (x / cell + y / cell) % 2 == 0; break;
                case AssetLook::Pattern::Stripes: first = (y / cell) % 2 == 0; break;
                case AssetLook::Pattern::Frame: first = x >= border && y >= border && x < w - border && y < h - border; break;
                case AssetLook::Pattern::Band:
                    first = float(y) + 0.5f < look.bandTop * float(h) || float(y) + 0.5f >= look.bandBottom * float(h);
                    break;
            }
            const Point centred{(float(x) + 0.5f - float(w) / 2.f) / unit, (float(y) + 0.5f - float(h) / 2.f) / unit};
            const Point uv{(float(x) + 0.5f) / float(w), (float(y) + 0.5f) / float(h)};
            if (Covers(look.symbol, centred, uv)) first = false;
            pixels[size_t(y) * size_t(w) + size_t(x)] = first ? a : b;
        }
    texture.SetPixels(w, h, std::move(pixels));
}

}  // namespace veska
