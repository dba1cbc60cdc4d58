#include "game/hud/HUDWidget.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(HUDWidget, "/Game/UI/HUD")

void HUDWidget::RegisterReflection(ClassBuilder<HUDWidget>&) {}

}  // namespace veska::game
