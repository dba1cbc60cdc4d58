#pragma once
// The screen of the credit exchange terminal.
#include "engine/ui/UserWidget.h"

namespace veska::game {

class CheatTerminal_UI : public UserWidget {
    VESKA_GAME_CLASS(CheatTerminal_UI, UserWidget)
};

}  // namespace veska::game
