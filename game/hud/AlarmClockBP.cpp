#include "game/hud/AlarmClockBP.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(AlarmClockBP, "/Game/Blueprints/AlarmClockBP")

void AlarmClockBP::RegisterReflection(ClassBuilder<AlarmClockBP>&) {}

}  // namespace veska::game
