#include "game/player/LockedDoor.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(LockedDoor, "/Game/Blueprints/LockedDoor")

void LockedDoor::RegisterReflection(ClassBuilder<LockedDoor>&) {}

}  // namespace veska::game
