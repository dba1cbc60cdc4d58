#include "game/terminal_screens/TerminalB_UI.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(TerminalB_UI, "/Game/UI/Terminal/TerminalB_UI")

void TerminalB_UI::RegisterReflection(ClassBuilder<TerminalB_UI>&) {}

}  // namespace veska::game
