/*
 * Forwards small menu requests to the engine's sound, viewport and player-input calls, and skips
 * the viewport step where no viewport is found.
 */
#include "game/menus/MenuCalls.h"

#include "engine/audio/SoundBase.h"
#include "engine/ui/GameViewport.h"
#include "engine/world/GameplayStatics.h"
#include "engine/world/PlayerController.h"

namespace veska::game {

void PlayUsedSound(const Object* screen, const Class* cls, int usedAsset) {
    PlaySound2D(screen, GetUsedAsset<SoundBase>(cls, usedAsset), 1.f, 1.f, 0.f, nullptr);
}

void RemoveAllWidgets(const Object* worldContextObject) {
    if (GameViewport* viewport = GameViewportOf(worldContextObject)) viewport->RemoveAllWidgets();
}

void SetInputModeGameOnly(PlayerController* player) {
    if (!player) return;
    player->SetInputMode(EInputMode::GameOnly);
    // The player's own mode has been set by now, so it changes even when there is no viewport to
    // follow it.
    if (GameViewport* viewport = GameViewportOf(player)) viewport->SetInputMode(EInputMode::GameOnly);
}

}  // namespace veska::game
