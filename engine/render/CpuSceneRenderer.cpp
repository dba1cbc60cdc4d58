#include "engine/render/CpuSceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "engine/render/Bilinear.h"
#include "engine/render/CpuCanvas.h"
#include "engine/render/CpuRaster.h"
#include "engine/render/SolidMeshes.h"
#include "engine/render/Texture2D.h"

namespace veska {

namespace {

LinearColor Mix(const LinearColor& a, const LinearColor& b, float t) {
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, 1.f};
}

// A sample of a screen's picture at (u, v), bilinear and clamped to its edges.
LinearColor SamplePicture(const CpuCanvas& picture, float u, float v) {
    const int w = picture.Width(), h = picture.Height();
    return SampleBilinear(w, h, u, v, [&](int px, int py) { return picture.LinearAt(std::clamp(px, 0, w - 1), std::clamp(py, 0, h - 1)); });
}

class SceneDraw {
public:
    SceneDraw(const SceneList& scene, CpuCanvas& canvas) : scene_(scene), canvas_(canvas), raster_(scene.camera, canvas.Width(), canvas.Height()) {}

    // The sky where no solid is, by the direction through each pixel: the horizon blending up into
    // the zenith, and down into the ground within a few degrees below it.
    void Sky() {
        const SceneCamera& cam = scene_.camera;
        const float width = static_cast<float>(canvas_.Width()), height = static_cast<float>(canvas_.Height());
        const float tanX = std::tan(std::clamp(cam.fieldOfView, 5.f, 170.f) * kPi / 360.f), tanY = tanX * height / width;
        for (int y = 0; y < canvas_.Height(); ++y) {
            const float ndcY = 1.f - 2.f * (static_cast<float>(y) + 0.5f) / height;
            for (int x = 0; x < canvas_.Width(); ++x) {
                if (raster_.DepthAt(x, y) != std::numeric_limits<float>::infinity()) continue;
                const float ndcX = 2.f * (static_cast<float>(x) + 0.5f) / width - 1.f;
                const Vector d = cam.forward + cam.right * (ndcX * tanX) + cam.up * (ndcY * tanY);
                const float up = d.Z / std::sqrt(d.SizeSquared());
                canvas_.SetLinear(x, y,
                                  up >= 0.f ? Mix(scene_.skyHorizon, scene_.skyZenith, std::pow(up, 0.55f))
                                            : Mix(scene_.skyHorizon, scene_.ground, std::clamp(-up * 6.f, 0.f, 1.f)));
            }
        }
    }

    // The solids in view, nearest first: each pixel is then mostly shaded once, by what hides the
    // rest. (The order only matters where two surfaces meet at one depth, where either may win.)
    void Shapes(bool inView) {
        std::vector<std::pair<float, const SceneShape*>> order;
        for (const SceneShape& s : scene_.shapes) {
            if (s.inView != inView) continue;
            const Vector x = s.axisX, y = s.axisY, z = s.axisZ, c = s.center;
            if (!raster_.MayBeSeen({c - x - y - z, c + x - y - z, c - x + y - z, c + x + y - z, c - x - y + z, c + x - y + z, c - x + y + z,
                                    c + x + y + z}))
                continue;
            const float radius = std::sqrt(x.SizeSquared() + y.SizeSquared() + z.SizeSquared());  // to a corner of the box
            const float nearest = std::sqrt((c - scene_.camera.location).SizeSquared()) - radius;
            order.push_back({std::isnan(nearest) ? std::numeric_limits<float>::infinity() : nearest, &s});  // NaN cannot be sorted
        }
        std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [distance, s] : order) Shape(*s);
    }

    void Shape(const SceneShape& s) {
        const std::vector<SolidVertex>& mesh = s.kind == SceneShapeKind::Sphere ? UnitSphereTriangles() : UnitBoxTriangles();
        auto place = [&](const SolidVertex& v) {
            return RasterPoint{s.center + s.axisX * v.position.X + s.axisY * v.position.Y + s.axisZ * v.position.Z, v.u, v.v};
        };
        for (size_t i = 0; i + 2 < mesh.size(); i += 3) {
            const RasterPoint a = place(mesh[i]), b = place(mesh[i + 1]), c = place(mesh[i + 2]);
            if (s.texture) {
                raster_.Triangle(a, b, c, [&](const Fragment& f) {
                    const LinearColor t = s.texture->Sample(f.u, f.v);
                    canvas_.SetLinear(f.x, f.y, {t.R, t.G, t.B, 1.f});
                });
                continue;
            }
            // One normal per facet, turned towards the eye, as the window's shader takes it from the surface.
            Vector n = Vector::CrossProduct(b.world - a.world, c.world - a.world).GetSafeNormal();
            if (Vector::DotProduct(n, scene_.camera.location - a.world) < 0.f) n = -n;
            const float light = 0.32f + 0.14f * n.Z + 0.62f * std::max(Vector::DotProduct(n, sun_), 0.f);
            raster_.Triangle(a, b, c, [&](const Fragment& f) {
                const float distance = std::sqrt((f.world - scene_.camera.location).SizeSquared());
                const float lit = light * (1.f - 0.25f * std::clamp(distance / 6000.f, 0.f, 1.f)) + s.emissive;
                canvas_.SetLinear(f.x, f.y, {s.color.R * lit, s.color.G * lit, s.color.B * lit, 1.f});
            });
        }
    }

    void Screens(const ScreenPictures& pictures) {
        for (const SceneScreen& s : scene_.screens) {
            const RasterPoint tl{s.topLeft, 0.f, 0.f}, tr{s.topLeft + s.across, 1.f, 0.f}, br{s.topLeft + s.across + s.down, 1.f, 1.f},
                bl{s.topLeft + s.down, 0.f, 1.f};
            // Out of the view, or hidden behind the solids: its picture need not be made.
            if (!raster_.MayBeSeen({tl.world, tr.world, br.world, bl.world}) || !(raster_.AnyVisible(tl, tr, br) || raster_.AnyVisible(tl, br, bl)))
                continue;
            const CpuCanvas* found = pictures ? pictures(s.screen) : nullptr;
            if (!found || found->Width() <= 0 || found->Height() <= 0) continue;
            const CpuCanvas& picture = *found;
            const float alpha = s.opaque ? 1.f : s.tint.A;
            const LinearColor tint{s.tint.R * alpha, s.tint.G * alpha, s.tint.B * alpha, alpha};
            auto shade = [&](const Fragment& f) {
                const LinearColor p = SamplePicture(picture, f.u, f.v);
                const LinearColor src{p.R * tint.R, p.G * tint.G, p.B * tint.B, p.A * tint.A};
                if (s.opaque) {
                    canvas_.SetLinear(f.x, f.y, {src.R, src.G, src.B, 1.f});
                    return;
                }
                const LinearColor d = canvas_.LinearAt(f.x, f.y);
                const float keep = 1.f - std::clamp(src.A, 0.f, 1.f);
                canvas_.SetLinear(f.x, f.y, {src.R + d.R * keep, src.G + d.G * keep, src.B + d.B * keep, 1.f});
            };
            raster_.Triangle(tl, tr, br, shade);
            raster_.Triangle(tl, br, bl, shade);
        }
    }

    void Lines() {
        for (const SceneLine& l : scene_.lines)
            raster_.Line(l.start, l.end, [&](const Fragment& f) { canvas_.SetLinear(f.x, f.y, {l.color.R, l.color.G, l.color.B, 1.f}); });
    }

    void ClearDepth() { raster_.ClearDepth(); }

private:
    const Vector sun_ = Vector{0.45f, 0.3f, 0.84f}.GetSafeNormal();
    const SceneList& scene_;
    CpuCanvas& canvas_;
    CpuRaster raster_;
};

}  // namespace

void DrawScene(const SceneList& scene, const ScreenPictures& screens, CpuCanvas& canvas) {
    if (!scene.hasCamera || canvas.Width() <= 0 || canvas.Height() <= 0) return;
    const SceneCamera& c = scene.camera;
    for (const Vector& v : {c.location, c.forward, c.right, c.up})
        if (!std::isfinite(v.X) || !std::isfinite(v.Y) || !std::isfinite(v.Z)) return;  // a broken view shows nothing
    SceneDraw draw(scene, canvas);
    draw.Shapes(false);
    draw.Sky();  // under the screens, which blend over it
    draw.Screens(screens);
    draw.Lines();
    // What the player holds, over the room.
    draw.ClearDepth();
    draw.Shapes(true);
}

}  // namespace veska
