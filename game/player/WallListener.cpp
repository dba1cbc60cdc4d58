#include "game/player/WallListener.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(WallListener, "/Game/Blueprints/WallListener", "WallListener_C", "Engine",
                           ClassFlags::HasInstancedReference)

void WallListener::RegisterReflection(ClassBuilder<WallListener>&) {}
void WallListener::GetDependencyList(std::vector<DependencyRecord>&) {}
void WallListener::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void WallListener::InitializeClass(DynamicClass&) {}

}  // namespace veska::game
