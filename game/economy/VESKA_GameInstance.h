#pragma once
// The game instance: carries the three player options from the menus into the play level for the
// whole run. Menus and the player read and write the members directly; nothing is saved.
#include "engine/world/GameInstance.h"

namespace veska::game {

class VESKA_GameInstance : public GameInstance {
    VESKA_GAME_CLASS(VESKA_GameInstance, GameInstance)
    static void GetDependencyList(std::vector<DependencyRecord>& out);

public:
    VESKA_GameInstance();

    bool ShowSubtitles = false;
    bool MotionBlur = false;
    bool InvertMouse = false;
};

}  // namespace veska::game
