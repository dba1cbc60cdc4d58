#pragma once
// Workstation A (uniforms): passes the workstation's hooks on to its screen.
#include "game/terminals/Terminal.h"

namespace veska::game {

class TerminalA : public Terminal {
    VESKA_GAME_CLASS(TerminalA, Terminal)
};

}  // namespace veska::game
