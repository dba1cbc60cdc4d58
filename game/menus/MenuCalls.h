#pragma once
// Engine calls the menu screens share: a used-asset sound played as a UI sound, emptying the
// viewport of the screen's world, and game-only input for a player.
#include "engine/object/Class.h"

namespace veska {
class PlayerController;
}

namespace veska::game {

// PlaySound2D of used asset `usedAsset` of `cls` (a sound, or the program stops), with the screen
// as world context, volume and pitch 1, from the start.
void PlayUsedSound(const Object* screen, const Class* cls, int usedAsset);
// Every widget leaves the viewport of the context's engine; nothing without one.
void RemoveAllWidgets(const Object* worldContextObject);
// The player's input goes to the game only (the viewport follows); nothing for no player.
void SetInputModeGameOnly(PlayerController* player);

}  // namespace veska::game
