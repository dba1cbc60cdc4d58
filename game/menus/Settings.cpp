#include "game/menus/Settings.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(Settings, "/Game/UI/Menus/Settings")

void Settings::RegisterReflection(ClassBuilder<Settings>&) {}

}  // namespace veska::game
