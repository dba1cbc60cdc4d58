#include "game/upgrades/UpgradeTerminal.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(UpgradeTerminal, "/Game/Blueprints/Terminals/UpgradeTerminal")

void UpgradeTerminal::RegisterReflection(ClassBuilder<UpgradeTerminal>&) {}

}  // namespace veska::game
