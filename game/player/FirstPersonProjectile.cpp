#include "game/player/FirstPersonProjectile.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(FirstPersonProjectile, "/Game/Blueprints/FirstPersonBP/Blueprints/FirstPersonProjectile", "FirstPersonProjectile_C", "Engine",
                           ClassFlags::HasInstancedReference)

void FirstPersonProjectile::RegisterReflection(ClassBuilder<FirstPersonProjectile>&) {}
void FirstPersonProjectile::GetDependencyList(std::vector<DependencyRecord>&) {}
void FirstPersonProjectile::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void FirstPersonProjectile::InitializeClass(DynamicClass&) {}

}  // namespace veska::game
