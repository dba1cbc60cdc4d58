#pragma once
// The paint step of a frame: what a window would draw, built every frame whether or not anything
// rasterises it. Painting re-reads every binding and lays every widget out, and bindings are game
// behaviour (a getter may count, a member may be read at that moment), so a headless run paints
// the same frames as a window; only the rasterising is left to screenshots and the window.
#include <vector>

#include "engine/object/Object.h"
#include "engine/render/DrawList.h"

namespace veska {

class GameViewport;
class World;

class FramePaint {
public:
    // The player's HUD actor draws on a canvas of the viewport's pixel size, under the viewport's
    // widgets; then the screen of every widget component shown in the world (in actor and
    // component order, at its draw size). The lists are kept and reused frame to frame.
    void Paint(GameViewport& viewport, World* world);

    const DrawList& Viewport() const { return viewport_; }
    // One list per widget component painted this frame.
    size_t ScreenCount() const { return screenCount_; }
    const DrawList& Screen(size_t index) const { return screens_[index]; }
    // The widget component whose screen list `index` is (a handle: it may have gone since).
    ObjectHandle ScreenComponent(size_t index) const { return screenComponents_[index]; }

private:
    DrawList viewport_;
    std::vector<DrawList> screens_;
    std::vector<ObjectHandle> screenComponents_;
    size_t screenCount_ = 0;
};

}  // namespace veska
