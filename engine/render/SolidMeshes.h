#pragma once
// The stand-in solids as triangles, shared by the OpenGL and CPU scene renderers so that both draw
// the same facets: the unit cube and the unit ball in [-1, 1]^3 (a scene shape's axes map them into
// the world), each corner with the texture coordinates a picture on the solid uses.
#include <vector>

#include "engine/core/Math.h"

namespace veska {

struct SolidVertex {
    Vector position;
    float u = 0.f, v = 0.f;
};

// 12 triangles; each face shows a whole picture upright: u across, v from the top (+Z) down, the
// top and bottom faces with v along X.
const std::vector<SolidVertex>& UnitBoxTriangles();
// 12 rings of 20 segments, u around and v from the north pole (+Z) down.
const std::vector<SolidVertex>& UnitSphereTriangles();

}  // namespace veska
