#include "game/terminals/TerminalC.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(TerminalC, "/Game/Blueprints/Terminals/TerminalC", "TerminalC_C", "Engine",
                           ClassFlags::HasInstancedReference)

void TerminalC::RegisterReflection(ClassBuilder<TerminalC>&) {}
void TerminalC::GetDependencyList(std::vector<DependencyRecord>&) {}
void TerminalC::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void TerminalC::InitializeClass(DynamicClass&) {}

}  // namespace veska::game
