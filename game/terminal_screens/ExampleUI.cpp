#include "game/terminal_screens/ExampleUI.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(ExampleUI, "/Game/UI/Terminal/ExampleUI")

void ExampleUI::RegisterReflection(ClassBuilder<ExampleUI>&) {}

}  // namespace veska::game
