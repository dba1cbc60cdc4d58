#include "game/hud/FirstPersonHUD.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(FirstPersonHUD, "/Game/Blueprints/FirstPersonBP/Blueprints/FirstPersonHUD")

void FirstPersonHUD::RegisterReflection(ClassBuilder<FirstPersonHUD>&) {}

}  // namespace veska::game
