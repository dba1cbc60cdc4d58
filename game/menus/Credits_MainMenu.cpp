#include "game/menus/Credits_MainMenu.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(Credits_MainMenu, "/Game/UI/Menus/Credits_MainMenu")

void Credits_MainMenu::RegisterReflection(ClassBuilder<Credits_MainMenu>&) {}

}  // namespace veska::game
