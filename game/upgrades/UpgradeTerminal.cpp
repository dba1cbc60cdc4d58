#include "game/upgrades/UpgradeTerminal.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(UpgradeTerminal, "/Game/Blueprints/Terminals/UpgradeTerminal", "UpgradeTerminal_C", "Engine",
                           ClassFlags::HasInstancedReference)

void UpgradeTerminal::RegisterReflection(ClassBuilder<UpgradeTerminal>&) {}
void UpgradeTerminal::GetDependencyList(std::vector<DependencyRecord>&) {}
void UpgradeTerminal::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void UpgradeTerminal::InitializeClass(DynamicClass&) {}

}  // namespace veska::game
