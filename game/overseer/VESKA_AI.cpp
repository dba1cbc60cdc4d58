#include "game/overseer/VESKA_AI.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(VESKA_AI, "/Game/Blueprints/VESKA/VESKA_AI", "VESKA_AI_C", "Engine",
                           ClassFlags::HasInstancedReference)

void VESKA_AI::RegisterReflection(ClassBuilder<VESKA_AI>&) {}
void VESKA_AI::GetDependencyList(std::vector<DependencyRecord>&) {}
void VESKA_AI::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void VESKA_AI::InitializeClass(DynamicClass&) {}

}  // namespace veska::game
