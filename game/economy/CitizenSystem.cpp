#include "game/economy/CitizenSystem.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(CitizenSystem, "/Game/Blueprints/BaseSystems/CitizenSystem", "CitizenSystem_C", "Engine",
                           ClassFlags::HasInstancedReference)

void CitizenSystem::RegisterReflection(ClassBuilder<CitizenSystem>&) {}
void CitizenSystem::GetDependencyList(std::vector<DependencyRecord>&) {}
void CitizenSystem::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void CitizenSystem::InitializeClass(DynamicClass&) {}

}  // namespace veska::game
