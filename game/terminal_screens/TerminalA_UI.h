#pragma once
// The screen of workstation A.
#include "engine/ui/UserWidget.h"

namespace veska::game {

class TerminalA_UI : public UserWidget {
    VESKA_GAME_CLASS(TerminalA_UI, UserWidget)
};

}  // namespace veska::game
