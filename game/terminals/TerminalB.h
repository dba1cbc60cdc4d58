#pragma once
// Workstation B (rations): passes the workstation's hooks on to its screen.
#include "game/terminals/Terminal.h"

namespace veska::game {

class TerminalB : public Terminal {
    VESKA_GAME_CLASS(TerminalB, Terminal)
};

}  // namespace veska::game
