#pragma once
// The pause menu of the play level.
#include "engine/ui/UserWidget.h"

namespace veska::game {

class PauseMenu : public UserWidget {
    VESKA_GAME_CLASS(PauseMenu, UserWidget)
};

}  // namespace veska::game
