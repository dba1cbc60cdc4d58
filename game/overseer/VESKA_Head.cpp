#include "game/overseer/VESKA_Head.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(VESKA_Head, "/Game/Blueprints/VESKA/VESKA_Head", "VESKA_Head_C", "Engine",
                           ClassFlags::HasInstancedReference)

void VESKA_Head::RegisterReflection(ClassBuilder<VESKA_Head>&) {}
void VESKA_Head::GetDependencyList(std::vector<DependencyRecord>&) {}
void VESKA_Head::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void VESKA_Head::InitializeClass(DynamicClass&) {}

}  // namespace veska::game
