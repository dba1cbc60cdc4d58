#include "game/hud/FirstPersonHUD.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(FirstPersonHUD, "/Game/Blueprints/FirstPersonBP/Blueprints/FirstPersonHUD", "FirstPersonHUD_C", "Game",
                           ClassFlags::Config | ClassFlags::Transient | ClassFlags::NotPlaceable | ClassFlags::HasInstancedReference)

void FirstPersonHUD::RegisterReflection(ClassBuilder<FirstPersonHUD>&) {}
void FirstPersonHUD::GetDependencyList(std::vector<DependencyRecord>&) {}
void FirstPersonHUD::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void FirstPersonHUD::InitializeClass(DynamicClass&) {}

}  // namespace veska::game
