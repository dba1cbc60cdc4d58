#include "game/menus/MainMenu.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(MainMenu, "/Game/UI/Menus/MainMenu")

void MainMenu::RegisterReflection(ClassBuilder<MainMenu>&) {}

}  // namespace veska::game
