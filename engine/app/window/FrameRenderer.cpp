/*
 * Turns the engine's last paint into a finished frame, which Present then shows. Render first
 * brings the in-world screens' pictures up to date, because the world pass samples their textures,
 * and draws the viewport list last so that it lies on top. Pictures, textures and component
 * pointers share the paint's screen index, and ScreenOf relies on that after Render.
 */
#include "engine/app/window/FrameRenderer.h"

#include <epoxy/gl.h>

#include "engine/app/Engine.h"
#include "engine/app/SceneBuilder.h"
#include "engine/ui/WidgetComponent.h"

namespace veska {

bool FrameRenderer::Init(std::string& error) { return ui_.Init(error) && world_.Init(error) && presenter_.Init(error); }

void FrameRenderer::EndStage(FrameStats* stats, FrameStage stage) {
    if (!stats || !stats->Running()) return;
    // GL calls only queue work, so without this wait a stage's cost would be charged to a later
    // one.
    if (stats->Splits()) glFinish();
    stats->Mark(stage);
}

void FrameRenderer::Render(Engine& engine, int width, int height, FrameStats* stats) {
    const FramePaint& paint = engine.LastPaint();
    std::vector<unsigned> pictures;
    screenComponents_.clear();
    for (size_t i = 0; i < paint.ScreenCount(); ++i) {
        const auto* component = static_cast<const WidgetComponent*>(paint.ScreenComponent(i).Get());
        if (i == screens_.size()) screens_.push_back(std::make_unique<gl::ListPicture>());
        gl::ListPicture& picture = *screens_[i];
        const IntPoint size = component ? component->DrawSize : IntPoint{1, 1};
        // An opaque screen covers black, as its PNG does; the others keep their coverage in alpha.
        const bool opaque = component && component->BlendMode == EWidgetBlendMode::Opaque;
        // A screen whose component is gone still gets a 1x1 picture, which keeps the indices
        // aligned.
        picture.Update(ui_, paint.Screen(i), size.X, size.Y, {0.f, 0.f, 0.f, opaque ? 1.f : 0.f});
        pictures.push_back(picture.Picture().Texture());
        screenComponents_.push_back(component);
    }
    EndStage(stats, FrameStage::Screens);
    BuildSceneList(engine.GetWorld(), paint, scene_);
    EndStage(stats, FrameStage::Scene);
    frame_.Resize(width, height);
    frame_.Clear({0.f, 0.f, 0.f, 1.f});
    // Without a camera the black clear stays as the background.
    if (scene_.hasCamera) world_.Draw(scene_, pictures, frame_.Width(), frame_.Height(), ui_.Textures());
    EndStage(stats, FrameStage::World);
    ui_.Draw(paint.Viewport(), frame_.Width(), frame_.Height());
    EndStage(stats, FrameStage::Viewport);
}

void FrameRenderer::Present(int width, int height) { presenter_.Present(frame_, width, height); }

const gl::Target* FrameRenderer::ScreenOf(const WidgetComponent* component) const {
    // Bounded by this frame's components, since screens_ never shrinks: after five screens and
    // then two, slots 2 to 4 hold old pictures.
    for (size_t i = 0; i < screenComponents_.size(); ++i)
        if (component && screenComponents_[i] == component) return &screens_[i]->Picture();
    return nullptr;
}

}  // namespace veska
