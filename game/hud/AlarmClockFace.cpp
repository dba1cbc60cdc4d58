#include "game/hud/AlarmClockFace.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(AlarmClockFace, "/Game/UI/AlarmClockFace")

void AlarmClockFace::RegisterReflection(ClassBuilder<AlarmClockFace>&) {}

}  // namespace veska::game
