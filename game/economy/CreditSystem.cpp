#include "game/economy/CreditSystem.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(CreditSystem, "/Game/Blueprints/BaseSystems/CreditSystem", "CreditSystem_C", "Engine",
                           ClassFlags::HasInstancedReference)

void CreditSystem::RegisterReflection(ClassBuilder<CreditSystem>&) {}
void CreditSystem::GetDependencyList(std::vector<DependencyRecord>&) {}
void CreditSystem::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void CreditSystem::InitializeClass(DynamicClass&) {}

}  // namespace veska::game
