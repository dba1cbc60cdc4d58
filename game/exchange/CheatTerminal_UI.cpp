#include "game/exchange/CheatTerminal_UI.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(CheatTerminal_UI, "/Game/UI/Terminal/CheatTerminal_UI")

void CheatTerminal_UI::RegisterReflection(ClassBuilder<CheatTerminal_UI>&) {}

}  // namespace veska::game
