#include "game/menus/PauseMenu.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(PauseMenu, "/Game/UI/PauseMenu", "PauseMenu_C", "Engine",
                           ClassFlags::EditInlineNew | ClassFlags::DefaultToInstanced | ClassFlags::HasInstancedReference)

void PauseMenu::RegisterReflection(ClassBuilder<PauseMenu>&) {}
void PauseMenu::GetDependencyList(std::vector<DependencyRecord>&) {}
void PauseMenu::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void PauseMenu::InitializeClass(DynamicClass&) {}

}  // namespace veska::game
