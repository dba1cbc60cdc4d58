#include "game/terminals/ExampleTerminal.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(ExampleTerminal, "/Game/UI/Terminal/ExampleTerminal", "ExampleTerminal_C", "Engine",
                           ClassFlags::HasInstancedReference)

void ExampleTerminal::RegisterReflection(ClassBuilder<ExampleTerminal>&) {}
void ExampleTerminal::GetDependencyList(std::vector<DependencyRecord>&) {}
void ExampleTerminal::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void ExampleTerminal::InitializeClass(DynamicClass&) {}

}  // namespace veska::game
