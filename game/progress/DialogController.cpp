#include "game/progress/DialogController.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(DialogController, "/Game/Blueprints/AudioSystem/DialogController", "DialogController_C", "Engine",
                           ClassFlags::HasInstancedReference)

void DialogController::RegisterReflection(ClassBuilder<DialogController>&) {}
void DialogController::GetDependencyList(std::vector<DependencyRecord>&) {}
void DialogController::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void DialogController::InitializeClass(DynamicClass&) {}

}  // namespace veska::game
