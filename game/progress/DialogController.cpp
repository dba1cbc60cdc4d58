#include "game/progress/DialogController.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(DialogController, "/Game/Blueprints/AudioSystem/DialogController")

void DialogController::RegisterReflection(ClassBuilder<DialogController>&) {}

}  // namespace veska::game
