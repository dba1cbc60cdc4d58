#include "game/menus/Credits_MainMenu.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(Credits_MainMenu, "/Game/UI/Menus/Credits_MainMenu", "Credits_MainMenu_C", "Engine",
                           ClassFlags::EditInlineNew | ClassFlags::DefaultToInstanced | ClassFlags::HasInstancedReference)

void Credits_MainMenu::RegisterReflection(ClassBuilder<Credits_MainMenu>&) {}
void Credits_MainMenu::GetDependencyList(std::vector<DependencyRecord>&) {}
void Credits_MainMenu::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void Credits_MainMenu::InitializeClass(DynamicClass&) {}

}  // namespace veska::game
