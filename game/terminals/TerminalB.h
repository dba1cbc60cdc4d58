#pragma once
// Workstation B (rations): passes the workstation's hooks on to its screen, plays the screen's cues
// and reports each delivered ration to the achievement manager.
#include "game/terminal_screens/TerminalB_UI.h"
#include "game/terminals/ScreenTerminal.h"

namespace veska::game {

class TerminalB : public ScreenTerminal<TerminalB_UI> {
    VESKA_GAME_CLASS(TerminalB, ScreenTerminal<TerminalB_UI>)
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void InitializeClass(DynamicClass& cls);

public:
    TerminalB();
};

}  // namespace veska::game
