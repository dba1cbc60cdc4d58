#include "game/upgrades/UpgradeTerminal_UI.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(UpgradeTerminal_UI, "/Game/UI/Terminal/UpgradeTerminal_UI")

void UpgradeTerminal_UI::RegisterReflection(ClassBuilder<UpgradeTerminal_UI>&) {}

}  // namespace veska::game
