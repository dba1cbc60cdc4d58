#pragma once
// The main menu.
#include "engine/ui/UserWidget.h"

namespace veska::game {

class MainMenu : public UserWidget {
    VESKA_GAME_CLASS(MainMenu, UserWidget)
};

}  // namespace veska::game
