#include "game/overseer/VESKAHead.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(VESKAHead, "/Game/Blueprints/VESKA/VESKAHead", "VESKAHead_C", "Engine",
                           ClassFlags::HasInstancedReference)

void VESKAHead::RegisterReflection(ClassBuilder<VESKAHead>&) {}
void VESKAHead::GetDependencyList(std::vector<DependencyRecord>&) {}
void VESKAHead::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void VESKAHead::InitializeClass(DynamicClass&) {}

}  // namespace veska::game
