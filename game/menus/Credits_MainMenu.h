#pragma once
// The credits screen opened from the main menu.
#include "engine/ui/UserWidget.h"

namespace veska::game {

class Credits_MainMenu : public UserWidget {
    VESKA_GAME_CLASS(Credits_MainMenu, UserWidget)
};

}  // namespace veska::game
