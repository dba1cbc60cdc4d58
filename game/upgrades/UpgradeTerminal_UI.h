#pragma once
// The screen of the upgrade console.
#include "engine/ui/UserWidget.h"

namespace veska::game {

class UpgradeTerminal_UI : public UserWidget {
    VESKA_GAME_CLASS(UpgradeTerminal_UI, UserWidget)
};

}  // namespace veska::game
