#include "game/exchange/CheatTerminal.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(CheatTerminal, "/Game/Blueprints/Terminals/CheatTerminal")

void CheatTerminal::RegisterReflection(ClassBuilder<CheatTerminal>&) {}

}  // namespace veska::game
