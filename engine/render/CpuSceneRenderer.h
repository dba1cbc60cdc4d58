#pragma once
// The CPU back-end of the scene list, for pictures taken without a window: the sky, the stand-in
// solids lit as the OpenGL renderer lights them (flat facets under a sun and a sky light, a little
// darker with distance, a face material's glow on top), a solid's own texture self-lit, the in-world
// screens self-lit on their quads (their pictures premultiplied over black, or opaque), debug lines,
// and the solids in view (arms, gun) over everything else. It draws over the whole canvas; the
// viewport's widgets go on top afterwards.
#include <functional>

#include "engine/render/SceneList.h"

namespace veska {

class CpuCanvas;

// The picture of the scene's screen i (rows from the top), or nullptr when that screen is not
// drawn. Asked only for the screens in view, so that the others need not be rasterised.
using ScreenPictures = std::function<const CpuCanvas*(int screen)>;

// A scene without a camera leaves the canvas as it is.
void DrawScene(const SceneList& scene, const ScreenPictures& screens, CpuCanvas& canvas);

}  // namespace veska
