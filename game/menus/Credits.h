#pragma once
// The credits screen.
#include "engine/ui/UserWidget.h"

namespace veska::game {

class Credits : public UserWidget {
    VESKA_GAME_CLASS(Credits, UserWidget)
};

}  // namespace veska::game
