#include "game/terminal_screens/TerminalB_UI.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(TerminalB_UI, "/Game/UI/Terminal/TerminalB_UI", "TerminalB_UI_C", "Engine",
                           ClassFlags::EditInlineNew | ClassFlags::DefaultToInstanced | ClassFlags::HasInstancedReference)

void TerminalB_UI::RegisterReflection(ClassBuilder<TerminalB_UI>&) {}
void TerminalB_UI::GetDependencyList(std::vector<DependencyRecord>&) {}
void TerminalB_UI::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void TerminalB_UI::InitializeClass(DynamicClass&) {}

}  // namespace veska::game
