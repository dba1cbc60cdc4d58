#include "game/menus/PauseMenu.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(PauseMenu, "/Game/UI/PauseMenu")

void PauseMenu::RegisterReflection(ClassBuilder<PauseMenu>&) {}

}  // namespace veska::game
