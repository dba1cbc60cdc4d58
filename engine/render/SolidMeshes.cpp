/*
 * Builds the box and the ball as plain triangle lists without an index buffer, so shared corners
 * are repeated. Each mesh is made on first request and kept for the rest of the program.
 */
#include "engine/render/SolidMeshes.h"

#include <cmath>

namespace veska {

namespace {

std::vector<SolidVertex> MakeBox() {
    struct Face {
        Vector n, u, v;
    };
    const Face faces[6] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, -1}},  {{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}}, {{0, 1, 0}, {-1, 0, 0}, {0, 0, -1}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},  {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    };
    std::vector<SolidVertex> out;
    for (const Face& f : faces) {
        // A corner is the face's normal plus or minus its two in-plane axes; -1 and 1 map to
        // texture coordinates 0 and 1.
        auto corner = [&](float a, float b) { out.push_back({f.n + f.u * a + f.v * b, (a + 1.f) * 0.5f, (b + 1.f) * 0.5f}); };
        corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, -1), corner(1, 1), corner(-1, 1);
    }
    return out;
}

std::vector<SolidVertex> MakeSphere() {
    constexpr int kRings = 12, kSegments = 20;
    std::vector<SolidVertex> out;
    auto point = [&](int ring, int segment) {
        const float theta = kPi * static_cast<float>(ring) / kRings, phi = 2.f * kPi * static_cast<float>(segment) / kSegments;
        out.push_back({{std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta)},
                       static_cast<float>(segment) / kSegments,
                       static_cast<float>(ring) / kRings});
    };
    for (int r = 0; r < kRings; ++r)
        for (int s = 0; s < kSegments; ++s) {
            // Two triangles a cell; at each pole one of them collapses to practically no area. The
            // last segment reaches u = 1 instead of returning to 0, so a picture does not run
            // backwards across the seam.
            point(r, s), point(r + 1, s), point(r + 1, s + 1);
            point(r, s), point(r + 1, s + 1), point(r, s + 1);
        }
    return out;
}

}  // namespace

const std::vector<SolidVertex>& UnitBoxTriangles() {
    static const std::vector<SolidVertex> box = MakeBox();
    return box;
}

const std::vector<SolidVertex>& UnitSphereTriangles() {
    static const std::vector<SolidVertex> sphere = MakeSphere();
    return sphere;
}

}  // namespace veska
