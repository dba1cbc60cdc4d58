#include "game/overseer/VESKA_AI.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(VESKA_AI, "/Game/Blueprints/VESKA/VESKA_AI")

void VESKA_AI::RegisterReflection(ClassBuilder<VESKA_AI>&) {}

}  // namespace veska::game
