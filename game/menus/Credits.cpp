#include "game/menus/Credits.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(Credits, "/Game/UI/Menus/Credits")

void Credits::RegisterReflection(ClassBuilder<Credits>&) {}

}  // namespace veska::game
