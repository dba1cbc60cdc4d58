/*
 * Parses screenshot requests and carries them out, either as the player's full view or as the
 * widget of one actor. TakeDueScreenshots picks the requests whose time has come and TakeOne
 * chooses the path: the full view draws the scene list on a CPU canvas with the viewport's paint
 * on top, while an actor request renders its widget straight to a PNG. Failures travel back as one
 * line of text in `error`.
 */
#include "engine/app/Screenshots.h"

#include <memory>

#include "engine/app/CommandLineValues.h"
#include "engine/content/ContentError.h"

#include "engine/app/Engine.h"
#include "engine/app/SceneBuilder.h"
#include "engine/render/CpuCanvas.h"
#include "engine/render/CpuSceneRenderer.h"
#include "engine/render/SceneList.h"
#include "engine/ui/GameViewport.h"
#include "engine/ui/WidgetComponent.h"
#include "engine/ui/WidgetPng.h"
#include "engine/world/World.h"

namespace veska {

// Cuts the value at its first colons, so the file name may contain colons while the actor name may
// not: "Console:2.5:shop.png" gives the actor "Console", the time 2.5 and the file "shop.png". On
// failure `out` may be partly filled.
bool ParseScreenshotRequest(const std::string& value, bool inWorldScreen, ScreenshotRequest& out, std::string& error) {
    const std::string form = inWorldScreen ? "ACTOR:TIME:FILE" : "TIME:FILE";
    std::string rest = value;
    out = ScreenshotRequest();
    if (inWorldScreen) {
        const size_t colon = rest.find(':');
        // An empty actor name is refused here because TakeOne reads an empty actor as a request
        // for the viewport.
        if (colon == std::string::npos || colon == 0) {
            error = "expected " + form + ", got " + Quote(value);
            return false;
        }
        out.actor = rest.substr(0, colon);
        rest = rest.substr(colon + 1);
    }
    const size_t colon = rest.find(':');
    if (colon == std::string::npos || colon + 1 == rest.size()) {
        error = "expected " + form + ", got " + Quote(value);
        return false;
    }
    if (!ParseSeconds(rest.substr(0, colon), out.time)) {
        error = "expected " + form + " with TIME in seconds, got " + Quote(value);
        return false;
    }
    out.file = rest.substr(colon + 1);
    return true;
}

bool RenderWidgetComponentToPng(WidgetComponent& component, const std::string& path) {
    UserWidget* widget = component.GetUserWidgetObject().Get();
    // The draw size comes from content: a picture larger than a window could be is refused.
    if (!widget || component.DrawSize.X <= 0 || component.DrawSize.Y <= 0 || component.DrawSize.X > kLargestPictureSide ||
        component.DrawSize.Y > kLargestPictureSide)
        return false;
    return RenderWidgetToPng(*widget, component.DrawSize.X, component.DrawSize.Y, path);
}

// Matches the exact actor name and does not stop at a match, so among duplicates the last one
// counts. A missing actor, a missing widget component and a component without a widget each get
// their own message.
WidgetComponent* FindScreenshotComponent(Engine& engine, const std::string& actorName, std::string& error) {
    World* world = engine.GetWorld();
    Actor* actor = nullptr;
    if (world)
        for (const ObjectRef<Actor>& a : world->GetActors())
            if (a && a->GetName() == actorName) actor = a.Get();
    if (!actor) {
        error = "--screenshot-widget: no actor \"" + actorName + "\" in level " + engine.CurrentLevelName();
        return nullptr;
    }
    WidgetComponent* component = nullptr;
    // The assignment inside the condition leaves `component` null when no cast succeeds, which the
    // check after the loop relies on.
    for (const ObjectRef<ActorComponent>& c : actor->GetComponents())
        if ((component = Cast<WidgetComponent>(c.Get()))) break;
    if (!component) {
        error = "--screenshot-widget: actor \"" + actorName + "\" has no widget component";
        return nullptr;
    }
    if (!component->GetUserWidgetObject()) {
        error = "--screenshot-widget: the widget component \"" + component->GetName() + "\" of \"" + actorName + "\" has no widget";
        return nullptr;
    }
    return component;
}

void RenderWorld(const World* world, const FramePaint& paint, CpuCanvas& canvas) {
    SceneList scene;
    BuildSceneList(world, paint, scene);
    if (!scene.hasCamera) return;
    // Only the screens in view are rasterised, each at its draw size as the window's targets are:
    // an opaque one over black, the others keeping their coverage in alpha.
    std::vector<std::unique_ptr<CpuCanvas>> pictures(paint.ScreenCount());
    // Looks up the picture for a screen index of the scene list; its canvas is made on first use
    // and reused after that. Null comes back for an index out of range (a negative one becomes
    // huge in the cast), a component that is gone, or a draw size outside 1 to
    // kLargestPictureSide. `pictures` owns the canvases, so the pointers hold until DrawScene is
    // done.
    auto picture = [&](int screen) -> const CpuCanvas* {
        const auto index = static_cast<size_t>(screen);
        const auto* component = index < pictures.size() ? static_cast<const WidgetComponent*>(paint.ScreenComponent(index).Get()) : nullptr;
        if (!component) return nullptr;
        if (!pictures[index]) {
            const IntPoint size = component->DrawSize;
            if (size.X <= 0 || size.Y <= 0 || size.X > kLargestPictureSide || size.Y > kLargestPictureSide) return nullptr;
            const bool opaque = component->BlendMode == EWidgetBlendMode::Opaque;
            pictures[index] = std::make_unique<CpuCanvas>(size.X, size.Y, LinearColor{0.f, 0.f, 0.f, opaque ? 1.f : 0.f});
            pictures[index]->Draw(paint.Screen(index));
        }
        return pictures[index].get();
    };
    DrawScene(scene, picture, canvas);
}

namespace {
// The frame's view: the world under what the frame painted (the player's HUD canvas under the
// widgets). Before the first frame there is no paint yet, so the viewport is painted for the
// picture (and the world shows no screens).
std::unique_ptr<CpuCanvas> RenderView(Engine& engine) {
    const IntPoint size = engine.Viewport().GetSize();
    auto canvas = std::make_unique<CpuCanvas>(size.X, size.Y);
    RenderWorld(engine.GetWorld(), engine.LastPaint(), *canvas);
    // Painted under the opposite of the test that selects it below, so an empty `fresh` is not
    // drawn by mistake once frames have run.
    DrawList fresh;
    if (engine.TimeSeconds() <= 0.0) engine.Viewport().Paint(fresh);
    canvas->Draw(engine.TimeSeconds() > 0.0 ? engine.LastPaint().Viewport() : fresh);
    return canvas;
}

// `view` comes in by reference so that the first viewport request fills it for the later ones; an
// actor request leaves it alone.
bool TakeOne(Engine& engine, const ScreenshotRequest& request, std::unique_ptr<CpuCanvas>& view, std::string& error) {
    if (request.actor.empty()) {
        if (!view) view = RenderView(engine);
        if (view->WritePng(request.file)) return true;
        error = request.file + ": the viewport screenshot cannot be written";
        return false;
    }
    WidgetComponent* component = FindScreenshotComponent(engine, request.actor, error);
    if (!component) return false;
    if (RenderWidgetComponentToPng(*component, request.file)) return true;
    error = request.file + ": the screenshot of \"" + request.actor + "\" cannot be written";
    return false;
}
}  // namespace

bool TakeDueScreenshots(Engine& engine, std::vector<ScreenshotRequest>& requests, std::string& error) {
    std::unique_ptr<CpuCanvas> view;  // one frame, one view, however many files show it
    for (ScreenshotRequest& request : requests) {
        // The tolerance absorbs rounding in the summed clock: a request for 0.1 is due at
        // 0.09999999999, where a plain comparison would put it off by a whole frame.
        if (request.taken || request.time > engine.TimeSeconds() + 1e-9) continue;
        // Marked before the attempt, so a request that fails is not tried again on the next frame
        // and EndRun does not report it as never taken.
        request.taken = true;
        // The first failure ends the call; due requests after it keep `taken` false.
        if (!TakeOne(engine, request, view, error)) return false;
    }
    return true;
}

}  // namespace veska
