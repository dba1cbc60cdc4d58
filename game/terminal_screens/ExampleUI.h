#pragma once
// The screen of the prototype terminal.
#include "engine/ui/UserWidget.h"

namespace veska::game {

class ExampleUI : public UserWidget {
    VESKA_GAME_CLASS(ExampleUI, UserWidget)
};

}  // namespace veska::game
