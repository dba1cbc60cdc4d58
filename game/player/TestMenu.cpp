#include "game/player/TestMenu.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(TestMenu, "/Game/Blueprints/TestMenu")

void TestMenu::RegisterReflection(ClassBuilder<TestMenu>&) {}

}  // namespace veska::game
