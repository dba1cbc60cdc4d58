#include "game/economy/CheatActor.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(CheatActor, "/Game/Blueprints/CheatActor", "CheatActor_C", "Engine",
                           ClassFlags::HasInstancedReference)

void CheatActor::RegisterReflection(ClassBuilder<CheatActor>&) {}
void CheatActor::GetDependencyList(std::vector<DependencyRecord>&) {}
void CheatActor::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void CheatActor::InitializeClass(DynamicClass&) {}

}  // namespace veska::game
