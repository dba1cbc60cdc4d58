#pragma once
// Screenshots requested on the command line: the viewport (the world from the player's camera,
// under what the frame painted: the player's HUD canvas and every widget added to it, at the window
// size and DPI scale) or one in-world screen (the widget of an actor's first widget
// component, at its draw size), taken at the end of the first frame that reaches the time.
#include <string>
#include <vector>

namespace veska {

class CpuCanvas;
class Engine;
class FramePaint;
class WidgetComponent;
class World;
struct IntPoint;

struct ScreenshotRequest {
    double time = 0.0;
    std::string file;
    std::string actor;  // empty: the viewport
    bool taken = false;
};

// "TIME:FILE" (viewport) or "ACTOR:TIME:FILE" (in-world screen); false with the problem.
bool ParseScreenshotRequest(const std::string& value, bool inWorldScreen, ScreenshotRequest& out, std::string& error);
// Takes the requests due at the engine's current time; false with the first problem.
bool TakeDueScreenshots(Engine& engine, std::vector<ScreenshotRequest>& requests, std::string& error);
// The first widget component of the named actor, when it has a widget; nullptr with the problem.
WidgetComponent* FindScreenshotComponent(Engine& engine, const std::string& actorName, std::string& error);
// The world as the frame's player sees it, with the frame's in-world screens on their quads, over
// the whole canvas (left as it is without a camera: menus lie over black).
void RenderWorld(const World* world, const FramePaint& paint, CpuCanvas& canvas);
// The widget of the component at its draw size; false when it has no widget or the file fails.
bool RenderWidgetComponentToPng(WidgetComponent& component, const std::string& path);

}  // namespace veska
