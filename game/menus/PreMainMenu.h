#pragma once
// The start screen shown before the main menu.
#include "engine/ui/UserWidget.h"

namespace veska::game {

class PreMainMenu : public UserWidget {
    VESKA_GAME_CLASS(PreMainMenu, UserWidget)
};

}  // namespace veska::game
