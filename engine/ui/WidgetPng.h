#pragma once
// Screenshots of widgets: paints a widget (or the viewport) into a CPU canvas and writes a PNG.
#include <string>

#include "engine/core/Math.h"

namespace veska {

class CpuCanvas;
class GameViewport;
class Widget;

// Paints the widget filling a width x height area (one layout unit per pixel) over opaque black.
void RenderWidget(Widget& widget, CpuCanvas& canvas);
bool RenderWidgetToPng(Widget& widget, int width, int height, const std::string& path);
// The viewport at its window size and DPI scale.
bool RenderViewportToPng(GameViewport& viewport, const std::string& path);

}  // namespace veska
