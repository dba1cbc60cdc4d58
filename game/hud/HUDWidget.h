#pragma once
// The main HUD widget (registered as HUD_C): credit, citizen level and points, achievements, subtitles.
#include "engine/ui/UserWidget.h"

namespace veska::game {

class HUDWidget : public UserWidget {
    VESKA_GAME_CLASS(HUDWidget, UserWidget)
};

}  // namespace veska::game
