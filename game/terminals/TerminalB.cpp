#include "game/terminals/TerminalB.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(TerminalB, "/Game/Blueprints/Terminals/TerminalB", "TerminalB_C", "Engine",
                           ClassFlags::HasInstancedReference)

void TerminalB::RegisterReflection(ClassBuilder<TerminalB>&) {}
void TerminalB::GetDependencyList(std::vector<DependencyRecord>&) {}
void TerminalB::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void TerminalB::InitializeClass(DynamicClass&) {}

}  // namespace veska::game
