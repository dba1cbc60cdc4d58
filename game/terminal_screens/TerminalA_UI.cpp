#include "game/terminal_screens/TerminalA_UI.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(TerminalA_UI, "/Game/UI/Terminal/TerminalA_UI", "TerminalA_UI_C", "Engine",
                           ClassFlags::EditInlineNew | ClassFlags::DefaultToInstanced | ClassFlags::HasInstancedReference)

void TerminalA_UI::RegisterReflection(ClassBuilder<TerminalA_UI>&) {}
void TerminalA_UI::GetDependencyList(std::vector<DependencyRecord>&) {}
void TerminalA_UI::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void TerminalA_UI::InitializeClass(DynamicClass&) {}

}  // namespace veska::game
