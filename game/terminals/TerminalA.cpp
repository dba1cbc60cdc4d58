#include "game/terminals/TerminalA.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(TerminalA, "/Game/Blueprints/Terminals/TerminalA", "TerminalA_C", "Engine",
                           ClassFlags::HasInstancedReference)

void TerminalA::RegisterReflection(ClassBuilder<TerminalA>&) {}
void TerminalA::GetDependencyList(std::vector<DependencyRecord>&) {}
void TerminalA::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void TerminalA::InitializeClass(DynamicClass&) {}

}  // namespace veska::game
