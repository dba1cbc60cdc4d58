#pragma once
// The achievement pop-up widget (registered as Achievement_C; not the Achievement record).
#include "engine/ui/UserWidget.h"

namespace veska::game {

class AchievementWidget : public UserWidget {
    VESKA_GAME_CLASS(AchievementWidget, UserWidget)
};

}  // namespace veska::game
