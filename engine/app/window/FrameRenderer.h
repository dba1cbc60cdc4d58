#pragma once
// Draws the engine's last frame with OpenGL: each in-world screen's draw list into a picture of its
// draw size (kept from frame to frame, drawn again where its list changed), the world from the
// player's camera (scene list) with those pictures on their quads, then the viewport's draw list
// (HUD canvas and widgets) on top. Without a camera (menus) the
// widgets lie over black, as in the CPU renderer's screenshots. Needs a current GL 3.3 context.
#include <memory>
#include <string>
#include <vector>

#include "engine/app/window/FrameStats.h"
#include "engine/render/SceneList.h"
#include "engine/render/gl/GlDrawListRenderer.h"
#include "engine/render/gl/GlListPicture.h"
#include "engine/render/gl/GlPresent.h"
#include "engine/render/gl/GlSceneRenderer.h"
#include "engine/render/gl/GlTarget.h"

namespace veska {

class Engine;
class WidgetComponent;

class FrameRenderer {
public:
    bool Init(std::string& error);
    // `stats` (optional): when it splits, the stages are timed into it, each finished first.
    void Render(Engine& engine, int width, int height, FrameStats* stats = nullptr);
    // Shows the last rendered frame in the bound window framebuffer.
    void Present(int width, int height);
    // Gives the time since the last mark of `stats` to `stage`, having waited for the GL work so far
    // when it splits.
    static void EndStage(FrameStats* stats, FrameStage stage);
    const gl::Target& Frame() const { return frame_; }
    // The picture of a widget component's screen rendered with the last frame, or nullptr.
    const gl::Target* ScreenOf(const WidgetComponent* component) const;
    const SceneList& Scene() const { return scene_; }

private:
    gl::DrawListRenderer ui_;
    gl::SceneRenderer world_;
    gl::Presenter presenter_;
    gl::Target frame_{gl::Encoding::Srgb};
    std::vector<std::unique_ptr<gl::ListPicture>> screens_;
    std::vector<const WidgetComponent*> screenComponents_;
    SceneList scene_;
};

}  // namespace veska
