#include "game/overseer/VESKAHead.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(VESKAHead, "/Game/Blueprints/VESKA/VESKAHead")

void VESKAHead::RegisterReflection(ClassBuilder<VESKAHead>&) {}

}  // namespace veska::game
