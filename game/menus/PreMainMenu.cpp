#include "game/menus/PreMainMenu.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(PreMainMenu, "/Game/UI/Menus/PreMainMenu")

void PreMainMenu::RegisterReflection(ClassBuilder<PreMainMenu>&) {}

}  // namespace veska::game
