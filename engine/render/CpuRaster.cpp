/*
 * Turns world-space triangles and lines into depth-tested fragments for a caller's shader. Points
 * go to camera space, are clipped there against six planes, and only then are divided by their
 * depth to give pixels, which keeps points behind the near plane out of the division. A covered
 * pixel goes through one depth test, which updates the shared depth buffer before the shader runs.
 * The visibility query walks the same path with a flag set, so asking and drawing agree on
 * coverage. Flags and buffer are plain members, so calls on one object must not overlap.
 */
#include "engine/render/CpuRaster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace veska {

namespace {

// The side planes sit a little outside the picture, so that clipping never cuts a pixel a
// triangle covers; what lies between them and the picture's edge is left out by the pixel bounds.
constexpr float kGuard = 1.05f;

// A template because ViewPoint is private to CpuRaster and cannot be named here. It runs before
// the perspective division, where position and texture coordinates still vary linearly along an
// edge.
template <typename P>
P Lerp(const P& a, const P& b, float t) {
    P out = a;
    out.x = a.x + (b.x - a.x) * t;
    out.y = a.y + (b.y - a.y) * t;
    out.w = a.w + (b.w - a.w) * t;
    out.at.world = a.at.world + (b.at.world - a.at.world) * t;
    out.at.u = a.at.u + (b.at.u - a.at.u) * t;
    out.at.v = a.at.v + (b.at.v - a.at.v) * t;
    return out;
}

}  // namespace

// Sizes are raised to at least 1 so that the aspect division and the depth buffer stay valid. A 90
// degree view gives tanX_ = 1, and at 1600x900 tanY_ = 0.5625. planes_ reads both, so they must
// stay declared before it.
CpuRaster::CpuRaster(const SceneCamera& camera, int width, int height)
    : camera_(camera), width_(std::max(width, 1)), height_(std::max(height, 1)),
      tanX_(std::tan(std::clamp(camera.fieldOfView, 5.f, 170.f) * kPi / 360.f)),
      tanY_(tanX_ * static_cast<float>(height_) / static_cast<float>(width_)),
      planes_{{{0.f, 0.f, 1.f, -camera.nearPlane},
               {0.f, 0.f, -1.f, camera.farPlane},
               {1.f, 0.f, kGuard * tanX_, 0.f},
               {-1.f, 0.f, kGuard * tanX_, 0.f},
               {0.f, 1.f, kGuard * tanY_, 0.f},
               {0.f, -1.f, kGuard * tanY_, 0.f}}},
      depth_(static_cast<size_t>(width_) * static_cast<size_t>(height_), std::numeric_limits<float>::infinity()) {}

// Resets depth only, not the picture: whatever is drawn next covers earlier drawing regardless of
// distance.
void CpuRaster::ClearDepth() { std::fill(depth_.begin(), depth_.end(), std::numeric_limits<float>::infinity()); }

bool CpuRaster::ViewPoint::Finite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(w); }

CpuRaster::ViewPoint CpuRaster::ToView(const RasterPoint& p) const {
    const Vector d = p.world - camera_.location;
    return {Vector::DotProduct(d, camera_.right), Vector::DotProduct(d, camera_.up), Vector::DotProduct(d, camera_.forward), p};
}

// Needs w above zero, which clipping to a positive near plane ensures. At width 800, x = 0 lands
// on 400, and a point on the left guard plane lands on -20. The y term is subtracted because rows
// count downwards.
void CpuRaster::Project(const ViewPoint& v, double& sx, double& sy) const {
    sx = (1.0 + v.x / (static_cast<double>(v.w) * tanX_)) * 0.5 * width_;
    sy = (1.0 - v.y / (static_cast<double>(v.w) * tanY_)) * 0.5 * height_;
}

// Works in view space without dividing, so corners behind the camera are handled too. The answer
// is conservative: corners outside different planes still give true. An empty list gives false.
bool CpuRaster::MayBeSeen(std::initializer_list<Vector> corners) const {
    for (const Plane& p : planes_) {
        bool allOut = true;
        for (const Vector& c : corners) allOut = allOut && p.Side(ToView({c})) < 0.f;
        if (allOut) return false;
    }
    return true;
}

bool CpuRaster::Test(int x, int y, float w) {
    float& stored = depth_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
    // Written as a negation so that a NaN depth is refused along with an equal or farther one.
    if (!(w < stored)) return false;
    // Returning false here keeps both the buffer and the shader untouched while the pass is noted.
    if (probing_) {
        passed_ = true;
        return false;
    }
    stored = w;
    return true;
}

// Walks the whole triangle even after a first hit. probing_ must be false again afterwards, or
// later draws would shade nothing.
bool CpuRaster::AnyVisible(const RasterPoint& a, const RasterPoint& b, const RasterPoint& c) {
    probing_ = true;
    passed_ = false;
    Triangle(a, b, c, [](const Fragment&) {});
    probing_ = false;
    return passed_;
}

void CpuRaster::Triangle(const RasterPoint& a, const RasterPoint& b, const RasterPoint& c, const Shader& shade) {
    // Each plane adds at most one corner to the polygon.
    std::array<ViewPoint, 9> polygon{ToView(a), ToView(b), ToView(c)}, next{};
    // A solid thrown to infinity (or NaN) by a broken transform is not drawn rather than drawn wrong.
    if (!polygon[0].Finite() || !polygon[1].Finite() || !polygon[2].Finite()) return;
    size_t count = 3;
    // Clips the polygon against one plane at a time, each pass feeding the next. A corner exactly
    // on a plane counts as inside.
    for (const Plane& p : planes_) {
        size_t kept = 0;
        for (size_t i = 0; i < count; ++i) {
            const ViewPoint &from = polygon[i], &to = polygon[(i + 1) % count];
            const float sf = p.Side(from), st = p.Side(to);
            if (sf >= 0.f) next[kept++] = from;
            // The signs differ here, so the divisor is never zero. With sf = 3 and st = -1 the cut
            // lies at 3 / 4 = 0.75 of the way.
            if ((sf >= 0.f) != (st >= 0.f)) next[kept++] = Lerp(from, to, sf / (sf - st));
        }
        polygon = next;
        count = kept;
        if (count < 3) return;
    }
    // The clipped polygon is convex, so a fan from its first corner covers it: five corners give
    // three triangles.
    for (size_t i = 1; i + 1 < count; ++i) ScreenTriangle(polygon[0], polygon[i], polygon[i + 1], shade);
}

void CpuRaster::ScreenTriangle(const ViewPoint& a, const ViewPoint& b, const ViewPoint& c, const Shader& shade) {
    struct Corner {
        double x, y;
        float invW;
        const RasterPoint* at;
    };
    auto project = [&](const ViewPoint& v) {
        Corner out{0.0, 0.0, 1.f / v.w, &v.at};
        Project(v, out.x, out.y);
        return out;
    };
    Corner p[3] = {project(a), project(b), project(c)};
    auto edge = [](const Corner& from, const Corner& to, double x, double y) { return (to.x - from.x) * (y - from.y) - (to.y - from.y) * (x - from.x); };
    // Twice the signed area. Corners (0,0), (4,0), (0,4) give 16; the swap below makes the other
    // winding positive too, so inside means non-negative for the three edges.
    double area = edge(p[0], p[1], p[2].x, p[2].y);
    if (area == 0.0) return;
    if (area < 0.0) {
        std::swap(p[1], p[2]);
        area = -area;
    }
    const double invArea = 1.0 / area;
    // With this winding (rows down) a top edge runs right along a row and a left edge runs up; a pixel
    // centre exactly on an edge belongs to the triangle only on those, so neighbours draw it once.
    auto topLeft = [](const Corner& from, const Corner& to) { return (to.y == from.y && to.x > from.x) || to.y < from.y; };
    const bool tl[3] = {topLeft(p[1], p[2]), topLeft(p[2], p[0]), topLeft(p[0], p[1])};
    // Bounds are the first and last pixel centres within the extent: 2.3 to 5.4 gives columns 2 to
    // 4, centres 2.5 to 4.5. Clamping to the picture drops what the guard band let through.
    const int x0 = std::max(0, static_cast<int>(std::ceil(std::min({p[0].x, p[1].x, p[2].x}) - 0.5)));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::floor(std::max({p[0].x, p[1].x, p[2].x}) - 0.5)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(std::min({p[0].y, p[1].y, p[2].y}) - 0.5)));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::floor(std::max({p[0].y, p[1].y, p[2].y}) - 0.5)));
    Fragment f;
    for (int y = y0; y <= y1; ++y) {
        const double py = y + 0.5;
        // The row's span from where each edge crosses it (a pixel wider each side: the test below is exact).
        int from = x0, to = x1;
        // Clamps while still a double, since a nearly level edge can cross far beyond the range of
        // int.
        auto column = [&](double x) { return static_cast<int>(std::clamp(x, x0 - 1.0, x1 + 1.0)); };
        for (int i = 0; i < 3 && from <= to; ++i) {
            const Corner &s = p[(i + 1) % 3], &t = p[(i + 2) % 3];
            const double slope = -(t.y - s.y), at = (t.x - s.x) * (py - s.y) + (t.y - s.y) * s.x;  // edge = slope * px + at
            // A level edge has one value for the whole row: negative empties the row, zero is left
            // to the top-left rule.
            if (slope == 0.0) {
                if (at < 0.0) from = to + 1;
                continue;
            }
            const double cross = -at / slope - 0.5;
            // A positive slope has its inside to the right. A crossing at 5.2 gives cross = 4.7
            // and a start at column 4, one before the first centre inside.
            if (slope > 0.0) from = std::max(from, column(std::ceil(cross) - 1.0));
            else to = std::min(to, column(std::floor(cross) + 1.0));
        }
        for (int x = from; x <= to; ++x) {
            const double px = x + 0.5;
            // Value i belongs to the edge opposite corner i, so it doubles as that corner's weight
            // and matches tl[i].
            const double e[3] = {edge(p[1], p[2], px, py), edge(p[2], p[0], px, py), edge(p[0], p[1], px, py)};
            bool inside = true;
            for (int i = 0; i < 3 && inside; ++i) inside = e[i] > 0.0 || (e[i] == 0.0 && tl[i]);
            if (!inside) continue;
            // Screen-space weights turned into perspective-correct ones through 1/w.
            float weight[3], invW = 0.f;
            // Depth is not linear on screen but 1/w is. Halfway between w = 1 and w = 3, invW is
            // 2/3, so w is 1.5 and the final weights are 0.75 and 0.25.
            for (int i = 0; i < 3; ++i) invW += (weight[i] = static_cast<float>(e[i] * invArea) * p[i].invW);
            if (!(invW > 0.f)) continue;
            const float w = 1.f / invW;
            if (!Test(x, y, w)) continue;
            for (float& k : weight) k *= w;
            f.x = x;
            f.y = y;
            f.world = p[0].at->world * weight[0] + p[1].at->world * weight[1] + p[2].at->world * weight[2];
            f.u = p[0].at->u * weight[0] + p[1].at->u * weight[1] + p[2].at->u * weight[2];
            f.v = p[0].at->v * weight[0] + p[1].at->v * weight[1] + p[2].at->v * weight[2];
            shade(f);
        }
    }
}

// Fragments carry a world position, but u and v stay 0.
void CpuRaster::Line(const Vector& a, const Vector& b, const Shader& shade) {
    ViewPoint from = ToView({a}), to = ToView({b});
    if (!from.Finite() || !to.Finite()) return;
    // Cut to the view, plane by plane.
    for (const Plane& p : planes_) {
        const float sf = p.Side(from), st = p.Side(to);
        if (sf < 0.f && st < 0.f) return;
        // At most one end is outside here, so one end moves and later planes see the shortened
        // line.
        if (sf < 0.f) from = Lerp(from, to, sf / (sf - st));
        else if (st < 0.f) to = Lerp(to, from, st / (st - sf));
    }
    double ax = 0.0, ay = 0.0, bx = 0.0, by = 0.0;
    Project(from, ax, ay);
    Project(to, bx, by);
    // One step per pixel along the longer axis: (10,10) to (14,12) takes 4 steps and visits 5
    // points. The minimum of 1 avoids dividing by zero for a line within one point.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::max(std::fabs(bx - ax), std::fabs(by - ay)))));
    const float invA = 1.f / from.w, invB = 1.f / to.w;
    Fragment f;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        f.x = static_cast<int>(std::floor(ax + (bx - ax) * t));
        f.y = static_cast<int>(std::floor(ay + (by - ay) * t));
        if (f.x < 0 || f.y < 0 || f.x >= width_ || f.y >= height_) continue;
        const float invW = invA + (invB - invA) * t;
        if (!Test(f.x, f.y, 1.f / invW)) continue;
        // The two weights add up to 1 after the division by invW, as in ScreenTriangle.
        f.world = (from.at.world * (invA * (1.f - t)) + to.at.world * (invB * t)) * (1.f / invW);
        shade(f);
    }
}

}  // namespace veska
