#pragma once
// Workstation C (artillery): passes the workstation's hooks on to its screen.
#include "game/terminals/Terminal.h"

namespace veska::game {

class TerminalC : public Terminal {
    VESKA_GAME_CLASS(TerminalC, Terminal)
};

}  // namespace veska::game
