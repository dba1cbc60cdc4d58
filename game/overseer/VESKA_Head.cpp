#include "game/overseer/VESKA_Head.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(VESKA_Head, "/Game/Blueprints/VESKA/VESKA_Head")

void VESKA_Head::RegisterReflection(ClassBuilder<VESKA_Head>&) {}

}  // namespace veska::game
