#include "game/menus/MainMenu.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(MainMenu, "/Game/UI/Menus/MainMenu", "MainMenu_C", "Engine",
                           ClassFlags::EditInlineNew | ClassFlags::DefaultToInstanced | ClassFlags::HasInstancedReference)

void MainMenu::RegisterReflection(ClassBuilder<MainMenu>&) {}
void MainMenu::GetDependencyList(std::vector<DependencyRecord>&) {}
void MainMenu::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void MainMenu::InitializeClass(DynamicClass&) {}

}  // namespace veska::game
