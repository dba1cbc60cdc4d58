#include "game/menus/SubtitleRequest.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(SubtitleRequest, "/Game/UI/Menus/SubtitleRequest")

void SubtitleRequest::RegisterReflection(ClassBuilder<SubtitleRequest>&) {}

}  // namespace veska::game
