#include "game/upgrades/UpgradeTerminal_UI.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(UpgradeTerminal_UI, "/Game/UI/Terminal/UpgradeTerminal_UI", "UpgradeTerminal_UI_C", "Engine",
                           ClassFlags::EditInlineNew | ClassFlags::DefaultToInstanced | ClassFlags::HasInstancedReference)

void UpgradeTerminal_UI::RegisterReflection(ClassBuilder<UpgradeTerminal_UI>&) {}
void UpgradeTerminal_UI::GetDependencyList(std::vector<DependencyRecord>&) {}
void UpgradeTerminal_UI::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void UpgradeTerminal_UI::InitializeClass(DynamicClass&) {}

}  // namespace veska::game
