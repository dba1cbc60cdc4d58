#pragma once
// Workstation C (artillery): passes the workstation's hooks on to its screen, plays the screen's cues
// and reports each delivered artillery item to the achievement manager.
#include "game/terminal_screens/TerminalC_UI.h"
#include "game/terminals/ScreenTerminal.h"

namespace veska::game {

class TerminalC : public ScreenTerminal<TerminalC_UI> {
    VESKA_GAME_CLASS(TerminalC, ScreenTerminal<TerminalC_UI>)
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void InitializeClass(DynamicClass& cls);

public:
    TerminalC();
};

}  // namespace veska::game
