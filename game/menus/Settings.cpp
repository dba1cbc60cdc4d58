#include "game/menus/Settings.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(Settings, "/Game/UI/Menus/Settings", "Settings_C", "Engine",
                           ClassFlags::EditInlineNew | ClassFlags::DefaultToInstanced | ClassFlags::HasInstancedReference)

void Settings::RegisterReflection(ClassBuilder<Settings>&) {}
void Settings::GetDependencyList(std::vector<DependencyRecord>&) {}
void Settings::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void Settings::InitializeClass(DynamicClass&) {}

}  // namespace veska::game
