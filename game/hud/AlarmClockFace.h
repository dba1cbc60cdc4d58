#pragma once
// The alarm clock's face: keeps the time and formats it.
#include "engine/ui/UserWidget.h"

namespace veska::game {

class AlarmClockFace : public UserWidget {
    VESKA_GAME_CLASS(AlarmClockFace, UserWidget)
};

}  // namespace veska::game
