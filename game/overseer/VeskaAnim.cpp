#include "game/overseer/VeskaAnim.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(VeskaAnim, "/Game/Blueprints/VESKA/VeskaAnim", "VeskaAnim_C", "Engine",
                           ClassFlags::Transient | ClassFlags::HasInstancedReference)

void VeskaAnim::RegisterReflection(ClassBuilder<VeskaAnim>&) {}
void VeskaAnim::GetDependencyList(std::vector<DependencyRecord>&) {}
void VeskaAnim::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void VeskaAnim::InitializeClass(DynamicClass&) {}

}  // namespace veska::game
