#include "game/progress/DialogController.h"

#include "game/hud/HUDWidget.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(DialogController, "/Game/Blueprints/AudioSystem/DialogController")

void DialogController::RegisterReflection(ClassBuilder<DialogController>& b) {
    b.Property("HUD Reference", &DialogController::HUDReference, PropertyFlags::EditAnywhere | PropertyFlags::ExportObject | PropertyFlags::InstancedReference);
}

}  // namespace veska::game
