#pragma once
// The screen of workstation C.
#include "engine/ui/UserWidget.h"

namespace veska::game {

class TerminalC_UI : public UserWidget {
    VESKA_GAME_CLASS(TerminalC_UI, UserWidget)
};

}  // namespace veska::game
