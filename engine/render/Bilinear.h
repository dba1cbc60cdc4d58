#pragma once
// A bilinear sample at normalised (u, v) of a width x height grid of colours, texel centres at +0.5.
// `at(x, y)` gives the texel, for x and y one beyond the grid on either side too: the caller
// clamps or wraps them.
#include <cmath>

#include "engine/core/Math.h"

namespace veska {

template <class At>
LinearColor SampleBilinear(int width, int height, float u, float v, At&& at) {
    const float x = u * static_cast<float>(width) - 0.5f, y = v * static_cast<float>(height) - 0.5f;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    const LinearColor c00 = at(x0, y0), c10 = at(x0 + 1, y0), c01 = at(x0, y0 + 1), c11 = at(x0 + 1, y0 + 1);
    auto mix = [&](float a, float b, float c, float d) { return (a * (1 - fx) + b * fx) * (1 - fy) + (c * (1 - fx) + d * fx) * fy; };
    return {mix(c00.R, c10.R, c01.R, c11.R), mix(c00.G, c10.G, c01.G, c11.G), mix(c00.B, c10.B, c01.B, c11.B),
            mix(c00.A, c10.A, c01.A, c11.A)};
}

}  // namespace veska
