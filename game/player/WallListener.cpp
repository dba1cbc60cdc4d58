#include "game/player/WallListener.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(WallListener, "/Game/Blueprints/WallListener")

void WallListener::RegisterReflection(ClassBuilder<WallListener>&) {}

}  // namespace veska::game
