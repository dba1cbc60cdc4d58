/*
 * Builds a frame's draw lists: the HUD canvas and then the widgets share the viewport list, and
 * each visible widget component gets a list of its own. Those lists sit in a pool that never
 * shrinks, so screenCount_, not the vector's size, tells how many belong to the current frame.
 */
#include "engine/app/FramePaint.h"

#include "engine/ui/GameViewport.h"
#include "engine/world/Actor.h"
#include "engine/ui/WidgetComponent.h"
#include "engine/world/Canvas.h"
#include "engine/world/HUD.h"
#include "engine/world/PlayerController.h"
#include "engine/world/World.h"

namespace veska {

void FramePaint::Paint(GameViewport& viewport, World* world) {
    viewport_.Clear();
    PlayerController* player = world ? world->GetFirstPlayerController() : nullptr;
    if (HUD* hud = player ? player->GetHUD() : nullptr; hud && !hud->IsPendingKill()) {
        const IntPoint size = viewport.GetSize();
        hud->DrawHUD(size.X, size.Y);
        if (const Canvas* canvas = hud->GetCanvas()) {
            for (const DrawElement& element : canvas->Draws().Elements())
                viewport_.Add(element).clip = -1;  // canvas draws are in window pixels, unclipped
        }
    }
    viewport.Paint(viewport_);
    // Reset before the early return, so that a frame without a world reports no screens instead of
    // the previous frame's.
    screenCount_ = 0;
    if (!world) return;
    for (const ObjectRef<Actor>& actor : world->GetActors()) {
        if (!actor || actor->IsPendingKill()) continue;
        for (const ObjectRef<ActorComponent>& c : actor->GetComponents()) {
            auto* component = Cast<WidgetComponent>(c.Get());
            // A hidden component's screen is not drawn, as it is not ticked.
            if (!component || !component->GetUserWidgetObject() || !component->IsVisibleInGame()) continue;
            // Both vectors grow together, so one index serves both. With 2 pooled lists a third
            // component appends to each; a later frame with 1 component reuses entry 0.
            if (screenCount_ == screens_.size()) {
                screens_.emplace_back();
                screenComponents_.emplace_back();
            }
            screenComponents_[screenCount_] = ObjectHandle(component);
            DrawList& list = screens_[screenCount_++];
            list.Clear();
            component->PaintWidgetTo(list);
        }
    }
}

}  // namespace veska
