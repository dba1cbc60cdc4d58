#include "game/exchange/CheatTerminal_UI.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(CheatTerminal_UI, "/Game/UI/Terminal/CheatTerminal_UI", "CheatTerminal_UI_C", "Engine",
                           ClassFlags::EditInlineNew | ClassFlags::DefaultToInstanced | ClassFlags::HasInstancedReference)

void CheatTerminal_UI::RegisterReflection(ClassBuilder<CheatTerminal_UI>&) {}
void CheatTerminal_UI::GetDependencyList(std::vector<DependencyRecord>&) {}
void CheatTerminal_UI::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void CheatTerminal_UI::InitializeClass(DynamicClass&) {}

}  // namespace veska::game
