#include "game/progress/AchievementWidget.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(AchievementWidget, "/Game/UI/Achievement")

void AchievementWidget::RegisterReflection(ClassBuilder<AchievementWidget>&) {}

}  // namespace veska::game
