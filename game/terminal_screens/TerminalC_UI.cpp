#include "game/terminal_screens/TerminalC_UI.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(TerminalC_UI, "/Game/UI/Terminal/TerminalC_UI")

void TerminalC_UI::RegisterReflection(ClassBuilder<TerminalC_UI>&) {}

}  // namespace veska::game
