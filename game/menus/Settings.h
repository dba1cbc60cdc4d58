#pragma once
// The settings screen.
#include "engine/ui/UserWidget.h"

namespace veska::game {

class Settings : public UserWidget {
    VESKA_GAME_CLASS(Settings, UserWidget)
};

}  // namespace veska::game
