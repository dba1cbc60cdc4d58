#include "game/terminals/Terminal.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(Terminal, "/Game/Blueprints/Terminals/Terminal", "Terminal_C", "Engine",
                           ClassFlags::HasInstancedReference)

void Terminal::RegisterReflection(ClassBuilder<Terminal>&) {}
void Terminal::GetDependencyList(std::vector<DependencyRecord>&) {}
void Terminal::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void Terminal::InitializeClass(DynamicClass&) {}

}  // namespace veska::game
