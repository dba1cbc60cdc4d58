#pragma once
// Triangles and lines seen through a scene camera, rasterised on the CPU with a depth buffer, as a
// GPU takes them: clipped to the view (near and far planes included), pixel centres at +0.5, a
// shared edge drawn once (top-left rule), a nearer fragment wins (strictly: a second draw at the
// same depth is refused). Each fragment gets its world position and texture coordinates
// interpolated in perspective, so that a picture on a slanted quad stays straight.
#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/SceneList.h"

namespace veska {

struct RasterPoint {
    Vector world;
    float u = 0.f, v = 0.f;
};

struct Fragment {
    int x = 0, y = 0;  // pixel, rows from the top
    Vector world;
    float u = 0.f, v = 0.f;
};

class CpuRaster {
public:
    using Shader = std::function<void(const Fragment&)>;

    // The camera's horizontal field of view spans the width; the aspect is the picture's.
    CpuRaster(const SceneCamera& camera, int width, int height);

    void ClearDepth();
    // Shades every pixel of the triangle nearer than what was drawn there, and keeps its depth.
    void Triangle(const RasterPoint& a, const RasterPoint& b, const RasterPoint& c, const Shader& shade);
    // A line one pixel wide, depth-tested like a triangle.
    void Line(const Vector& a, const Vector& b, const Shader& shade);

    // Whether any pixel of the triangle would be drawn (is nearer than what is there); nothing is
    // drawn or kept. A screen hidden behind a wall need not have its picture made.
    bool AnyVisible(const RasterPoint& a, const RasterPoint& b, const RasterPoint& c);

    // False when the points (a solid's or a quad's corners) all lie beyond one side of the view:
    // nothing they bound can be seen.
    bool MayBeSeen(std::initializer_list<Vector> corners) const;

    // The distance along the view of what is drawn at the pixel (infinity where nothing is).
    float DepthAt(int x, int y) const { return depth_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)]; }

private:
    // A point in view space (right, up, forward) with what is interpolated along with it.
    struct ViewPoint {
        float x, y, w;
        RasterPoint at;
        bool Finite() const;
    };
    // A plane of view space: x * right + y * up + w * forward + c >= 0 inside.
    struct Plane {
        float x, y, w, c;
        float Side(const ViewPoint& v) const { return x * v.x + y * v.y + w * v.w + c; }
    };
    ViewPoint ToView(const RasterPoint& p) const;
    void Project(const ViewPoint& v, double& sx, double& sy) const;
    bool Test(int x, int y, float w);
    void ScreenTriangle(const ViewPoint& a, const ViewPoint& b, const ViewPoint& c, const Shader& shade);

    SceneCamera camera_;
    int width_, height_;
    float tanX_, tanY_;
    std::array<Plane, 6> planes_;  // the view's: near, far and the four sides
    std::vector<float> depth_;
    bool probing_ = false;  // AnyVisible: depth tests only note a pass
    bool passed_ = false;
};

}  // namespace veska
