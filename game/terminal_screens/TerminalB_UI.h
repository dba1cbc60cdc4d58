#pragma once
// The screen of workstation B.
#include "engine/ui/UserWidget.h"

namespace veska::game {

class TerminalB_UI : public UserWidget {
    VESKA_GAME_CLASS(TerminalB_UI, UserWidget)
};

}  // namespace veska::game
