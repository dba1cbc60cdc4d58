#include "game/overseer/VeskaAnim.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(VeskaAnim, "/Game/Blueprints/VESKA/VeskaAnim")

void VeskaAnim::RegisterReflection(ClassBuilder<VeskaAnim>&) {}

}  // namespace veska::game
