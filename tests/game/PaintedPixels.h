#pragma once
// Comparing two paintings of a screen by region.
#include <cstdlib>

#include "engine/render/CpuCanvas.h"

namespace veska::test {

// Pixels of the rectangle [x0, x1) x [y0, y1) that differ clearly between two paintings.
inline int Differing(const CpuCanvas& a, const CpuCanvas& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Color p = a.At(x, y), q = b.At(x, y);
            n += std::abs(p.R - q.R) + std::abs(p.G - q.G) + std::abs(p.B - q.B) > 6;
        }
    return n;
}

}  // namespace veska::test
