#include "game/player/FirstPersonProjectile.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(FirstPersonProjectile, "/Game/Blueprints/FirstPersonBP/Blueprints/FirstPersonProjectile")

void FirstPersonProjectile::RegisterReflection(ClassBuilder<FirstPersonProjectile>&) {}

}  // namespace veska::game
