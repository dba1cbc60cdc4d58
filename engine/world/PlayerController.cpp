/*
 * Ties controllers to pawns and turns look input into a control rotation. Possession releases the
 * controller's old pawn and the pawn's old controller before it makes the new link. Look input
 * adds up in RotationInput until UpdateRotation folds it into ControlRotation, which possession
 * overwrites and the view point falls back on when no camera is active. Pushed input components
 * are stored in push order, and the processing order is worked out afresh on each request.
 */
#include "engine/world/PlayerController.h"

#include <algorithm>

#include "engine/world/CameraComponent.h"
#include "engine/world/HUD.h"
#include "engine/world/InputComponent.h"
#include "engine/world/World.h"

namespace veska {

// The names and values repeat the C++ enum by hand, so a new cursor has to be added in both
// places. The MAX entry exists only here.
Enum* StaticEnumOf(EMouseCursor) {
    return FindOrCreateEnum("/Script/CoreUObject", "EMouseCursor", [](Enum& e) {
        e.SetEnums({{"EMouseCursor::None", 0}, {"EMouseCursor::Default", 1}, {"EMouseCursor::EMouseCursor_MAX", 2}});
    });
}

// Possessing the pawn already held changes nothing, so its control rotation survives; null only
// releases the current pawn. The previous controller must let go before PossessedBy, because its
// UnPossess calls UnPossessed on this same pawn and would otherwise reach it after the new
// controller had taken over.
void Controller::Possess(veska::Pawn* InPawn) {
    if (Pawn.Get() == InPawn) return;
    UnPossess();
    if (!InPawn) return;
    if (veska::Controller* previous = InPawn->GetController()) previous->UnPossess();
    Pawn = InPawn;
    Character = Cast<veska::Character>(InPawn);
    InPawn->PossessedBy(this);
    // The view starts from the pawn's own facing, not from the rotation left over from an earlier
    // pawn.
    ControlRotation = InPawn->K2_GetActorRotation();
}

void Controller::UnPossess() {
    // The pawn is told first, while this controller still refers to it.
    if (veska::Pawn* pawn = Pawn.Get()) pawn->UnPossessed();
    Pawn = nullptr;
    Character = nullptr;
}

void Controller::SetControlRotation(Rotator NewRotation) { ControlRotation = NewRotation; }

bool Controller::IsPlayerController() const { return IsA(PlayerController::StaticClass()); }

VESKA_IMPLEMENT_CLASS(Controller, "/Script/Engine", "Controller", "Game", ClassFlags::NotPlaceable)
void Controller::RegisterReflection(ClassBuilder<Controller>& b) {
    b.Property("Pawn", &Controller::Pawn, PropertyFlags::Transient)
        .Property("Character", &Controller::Character, PropertyFlags::Transient)
        .Property("ControlRotation", &Controller::ControlRotation, PropertyFlags::Transient);
    const uint32_t call = FunctionFlags::Callable;
    b.Function<&Controller::GetControlRotation>("GetControlRotation", {}, call | FunctionFlags::BlueprintPure)
        .Function<&Controller::K2_GetPawn>("K2_GetPawn", {}, call | FunctionFlags::BlueprintPure)
        .Function<&Controller::IsPlayerController>("IsPlayerController", {}, call | FunctionFlags::BlueprintPure)
        .Function<&Controller::SetControlRotation>("SetControlRotation", {"NewRotation"}, call)
        .Function<&Controller::UnPossess>("UnPossess", {}, call);
}

PlayerController::PlayerController() = default;

HUD* PlayerController::GetHUD() const { return MyHUD.Get(); }

// Inputs add up until UpdateRotation runs: with the default scale of 2.5, values of 1 and 2 give a
// yaw of 7.5. The default pitch scale is negative, so positive input lowers the pitch.
void PlayerController::AddYawInput(float Val) { RotationInput.Yaw += Val * InputYawScale; }
void PlayerController::AddPitchInput(float Val) { RotationInput.Pitch += Val * InputPitchScale; }
void PlayerController::AddRollInput(float Val) { RotationInput.Roll += Val * InputRollScale; }

void PlayerController::UpdateRotation() {
    // Without look input the pawn is not turned either, so a rotation given to SetControlRotation
    // reaches it only with the next look input.
    if (RotationInput == Rotator()) return;
    Rotator rotation = ControlRotation + RotationInput;
    RotationInput = Rotator();
    // The view pitch limits of the engine's camera manager.
    const float pitch = Rotator::NormalizeAxis(rotation.Pitch);
    // The limit needs the signed angle: a pitch of 350 normalises to -10 and passes, while
    // clamping 350 directly would snap the view to 89.9.
    rotation.Pitch = Rotator::ClampAxis(Clamp(pitch, -89.9f, 89.9f));
    rotation.Yaw = Rotator::ClampAxis(rotation.Yaw);
    rotation.Roll = Rotator::ClampAxis(rotation.Roll);
    ControlRotation = rotation;
    if (veska::Pawn* pawn = GetPawn()) pawn->FaceRotation(ControlRotation);
}

void PlayerController::PushInputComponent(InputComponent* input) {
    if (input) CurrentInputStack.push_back(input);
}

bool PlayerController::PopInputComponent(InputComponent* input) {
    const size_t before = CurrentInputStack.size();
    // Removes every entry for the component, so one pop undoes repeated pushes, and sweeps out
    // references whose object is gone.
    std::erase_if(CurrentInputStack, [&](const ObjectRef<InputComponent>& c) { return c.Get() == input || !c; });
    return CurrentInputStack.size() != before;
}

std::vector<InputComponent*> PlayerController::BuildInputStack() const {
    std::vector<InputComponent*> stack;
    // Walking backwards puts the last push on top, and a repeated component keeps its highest
    // place: pushes A, B, A give A, B.
    for (auto it = CurrentInputStack.rbegin(); it != CurrentInputStack.rend(); ++it)
        if (InputComponent* c = it->Get(); c && std::find(stack.begin(), stack.end(), c) == stack.end()) stack.push_back(c);
    // The controller's own component and then the pawn's go below the pushed ones, unless a push
    // has already placed them higher.
    if (InputComponent* own = InputComponentRef.Get(); own && std::find(stack.begin(), stack.end(), own) == stack.end()) stack.push_back(own);
    if (veska::Pawn* pawn = GetPawn())
        if (InputComponent* pawnInput = pawn->InputComponentRef.Get(); pawnInput && std::find(stack.begin(), stack.end(), pawnInput) == stack.end())
            stack.push_back(pawnInput);
    return stack;
}

bool PlayerController::SetPause(bool bPause) {
    World* world = GetWorld();
    return world && world->SetGamePaused(bPause);
}

bool PlayerController::IsPaused() const {
    World* world = GetWorld();
    return world && world->IsPaused();
}

bool PlayerController::GetPlayerViewPoint(Vector& location, Rotator& rotation) const {
    const veska::Pawn* pawn = GetPawn();
    if (!pawn) return false;
    // The class filter is what makes the static_cast below valid. Inactive cameras are skipped,
    // and the first active one decides both location and rotation.
    for (const ObjectRef<ActorComponent>& c : pawn->GetComponentsByClass(CameraComponent::StaticClass())) {
        const auto* camera = static_cast<const CameraComponent*>(c.Get());
        if (!camera || !camera->IsActive()) continue;
        location = camera->K2_GetComponentLocation();
        rotation = camera->K2_GetComponentRotation();
        return true;
    }
    location = pawn->K2_GetActorLocation();
    rotation = ControlRotation;
    return true;
}

void PlayerController::Possess(veska::Pawn* InPawn) {
    Controller::Possess(InPawn);
    // This follows the base call, so the pawn already has its controller, and it also runs when
    // the base returned early for a pawn already held.
    if (InPawn) InPawn->CreateInputComponent();
}

VESKA_IMPLEMENT_CLASS(PlayerController, "/Script/Engine", "PlayerController", "Game", ClassFlags::Config)
void PlayerController::RegisterReflection(ClassBuilder<PlayerController>& b) {
    const uint64_t edit = PropertyFlags::EditAnywhere;
    b.Property("bShowMouseCursor", &PlayerController::bShowMouseCursor, edit)
        .Property("bEnableClickEvents", &PlayerController::bEnableClickEvents, edit)
        .Property("bEnableMouseOverEvents", &PlayerController::bEnableMouseOverEvents, edit)
        .Property("DefaultMouseCursor", &PlayerController::DefaultMouseCursor, edit)
        .Property("InputYawScale", &PlayerController::InputYawScale, edit)
        .Property("InputPitchScale", &PlayerController::InputPitchScale, edit)
        .Property("InputRollScale", &PlayerController::InputRollScale, edit)
        .Property("RotationInput", &PlayerController::RotationInput, PropertyFlags::Transient);
    const uint32_t call = FunctionFlags::Callable;
    b.Function<&PlayerController::AddPitchInput>("AddPitchInput", {"Val"}, call)
        .Function<&PlayerController::AddRollInput>("AddRollInput", {"Val"}, call)
        .Function<&PlayerController::AddYawInput>("AddYawInput", {"Val"}, call)
        .Function<&PlayerController::IsPaused>("IsPaused", {}, call | FunctionFlags::BlueprintPure)
        .Function<&PlayerController::SetPause>("SetPause", {"bPause"}, call);
}

}  // namespace veska
