#include "game/terminal_screens/TerminalC_UI.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(TerminalC_UI, "/Game/UI/Terminal/TerminalC_UI", "TerminalC_UI_C", "Engine",
                           ClassFlags::EditInlineNew | ClassFlags::DefaultToInstanced | ClassFlags::HasInstancedReference)

void TerminalC_UI::RegisterReflection(ClassBuilder<TerminalC_UI>&) {}
void TerminalC_UI::GetDependencyList(std::vector<DependencyRecord>&) {}
void TerminalC_UI::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void TerminalC_UI::InitializeClass(DynamicClass&) {}

}  // namespace veska::game
