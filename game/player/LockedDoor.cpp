#include "game/player/LockedDoor.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(LockedDoor, "/Game/Blueprints/LockedDoor", "LockedDoor_C", "Engine",
                           ClassFlags::HasInstancedReference)

void LockedDoor::RegisterReflection(ClassBuilder<LockedDoor>&) {}
void LockedDoor::GetDependencyList(std::vector<DependencyRecord>&) {}
void LockedDoor::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void LockedDoor::InitializeClass(DynamicClass&) {}

}  // namespace veska::game
