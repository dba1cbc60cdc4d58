#include "game/terminal_screens/TerminalA_UI.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(TerminalA_UI, "/Game/UI/Terminal/TerminalA_UI")

void TerminalA_UI::RegisterReflection(ClassBuilder<TerminalA_UI>&) {}

}  // namespace veska::game
