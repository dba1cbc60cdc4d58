#include "game/menus/PreMainMenu.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(PreMainMenu, "/Game/UI/Menus/PreMainMenu", "PreMainMenu_C", "Engine",
                           ClassFlags::EditInlineNew | ClassFlags::DefaultToInstanced | ClassFlags::HasInstancedReference)

void PreMainMenu::RegisterReflection(ClassBuilder<PreMainMenu>&) {}
void PreMainMenu::GetDependencyList(std::vector<DependencyRecord>&) {}
void PreMainMenu::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void PreMainMenu::InitializeClass(DynamicClass&) {}

}  // namespace veska::game
