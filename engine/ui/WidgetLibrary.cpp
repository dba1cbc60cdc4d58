/*
 * Free functions that create a widget from a context object, clear the viewport and switch a
 * player's input mode. The three input mode functions differ only in the mode they pass to
 * ApplyInputMode, which updates the controller first and then, where it applies, the viewport.
 */
#include "engine/ui/WidgetLibrary.h"

#include "engine/ui/GameViewport.h"
#include "engine/ui/UserWidget.h"
#include "engine/world/GameplayStatics.h"
#include "engine/world/PlayerController.h"
#include "engine/world/World.h"

namespace veska {

UserWidget* CreateWidgetFor(const Object* worldContextObject, Class* widgetType, PlayerController* /*owningPlayer*/) {
    World* world = GetWorldFromContext(worldContextObject);
    return world ? CreateWidget(world, widgetType) : nullptr;
}

void RemoveAllWidgets(const Object* worldContextObject) {
    if (GameViewport* viewport = GameViewportOf(worldContextObject)) viewport->RemoveAllWidgets();
}

namespace {
void ApplyInputMode(PlayerController* player, EInputMode mode) {
    if (!player) return;
    player->SetInputMode(mode);
    // The viewport of the player's world follows this player from now on, if it did not already.
    if (GameViewport* viewport = GameViewportOf(player)) {
        // Only the first player controller of its world may take over the viewport. Another
        // controller keeps its own new mode, but the viewport goes on following the player it had.
        if (viewport->GetPlayer() != player && player->GetWorld() && player->GetWorld()->GetFirstPlayerController() == player)
            viewport->SetPlayer(player);
        // Tested again after the possible takeover, so a player the viewport does not follow
        // cannot change the viewport's mode.
        if (viewport->GetPlayer() == player) viewport->SetInputMode(mode);
    }
}
}  // namespace

void SetInputMode_GameOnly(PlayerController* playerController) { ApplyInputMode(playerController, EInputMode::GameOnly); }

void SetInputMode_UIOnlyEx(PlayerController* playerController, Widget* /*inWidgetToFocus*/, EMouseLockMode /*inMouseLockMode*/) {
    ApplyInputMode(playerController, EInputMode::UIOnly);
}

void SetInputMode_GameAndUIEx(PlayerController* playerController, Widget* /*inWidgetToFocus*/, EMouseLockMode /*inMouseLockMode*/,
                              bool /*bHideCursorDuringCapture*/) {
    ApplyInputMode(playerController, EInputMode::GameAndUI);
}

}  // namespace veska
