#include "game/economy/VESKA_GameInstance.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(VESKA_GameInstance, "/Game/UI/VESKA_GameInstance", "VESKA_GameInstance_C", "Game",
                           ClassFlags::Transient)

void VESKA_GameInstance::RegisterReflection(ClassBuilder<VESKA_GameInstance>&) {}
void VESKA_GameInstance::GetDependencyList(std::vector<DependencyRecord>&) {}
void VESKA_GameInstance::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void VESKA_GameInstance::InitializeClass(DynamicClass&) {}

}  // namespace veska::game
