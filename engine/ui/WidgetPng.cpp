/*
 * Paints widgets into a draw list, rasterises the list on a CPU canvas and writes the canvas out
 * as a PNG.
 */
#include "engine/ui/WidgetPng.h"

#include "engine/render/CpuCanvas.h"
#include "engine/ui/GameViewport.h"
#include "engine/ui/Widget.h"

namespace veska {

void RenderWidget(Widget& widget, CpuCanvas& canvas) {
    DrawList list;
    // The root geometry has the canvas size and an identity transform, so a 640 x 360 canvas lays
    // the widget out in 640 x 360 units.
    const Geometry root{{static_cast<float>(canvas.Width()), static_cast<float>(canvas.Height())}, Affine2D{}};
    PaintContext ctx{list};
    PaintWidget(widget, root, ctx);
    canvas.Draw(list);
}

bool RenderWidgetToPng(Widget& widget, int width, int height, const std::string& path) {
    CpuCanvas canvas(width, height);
    RenderWidget(widget, canvas);
    return canvas.WritePng(path);
}

bool RenderViewportToPng(GameViewport& viewport, const std::string& path) {
    CpuCanvas canvas(viewport.GetSize().X, viewport.GetSize().Y);
    DrawList list;
    viewport.Paint(list);
    canvas.Draw(list);
    return canvas.WritePng(path);
}

}  // namespace veska
