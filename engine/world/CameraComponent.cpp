/*
 * Lets a camera take its world rotation from the controller of the pawn that owns it, and
 * registers its view settings and SetFieldOfView with reflection.
 */
#include "engine/world/CameraComponent.h"

#include "engine/world/Actor.h"
#include "engine/world/PlayerController.h"

namespace veska {

bool CameraComponent::GetWorldRotationOverride(Rotator& out) const {
    // A false return leaves out unwritten, so a caller may read it only after true. That happens
    // with the flag off, with an owner that is not a Pawn, and with a pawn that has no controller.
    if (!bUsePawnControlRotation) return false;
    auto* pawn = Cast<Pawn>(GetOwner());
    Controller* controller = pawn ? pawn->GetController() : nullptr;
    if (!controller) return false;
    out = controller->GetControlRotation();
    return true;
}

VESKA_IMPLEMENT_CLASS(CameraComponent, "/Script/Engine", "CameraComponent", "Engine", ClassFlags::HasInstancedReference)
void CameraComponent::RegisterReflection(ClassBuilder<CameraComponent>& b) {
    b.Property("FieldOfView", &CameraComponent::FieldOfView, PropertyFlags::EditAnywhere)
        .Property("AspectRatio", &CameraComponent::AspectRatio, PropertyFlags::EditAnywhere)
        .Property("bConstrainAspectRatio", &CameraComponent::bConstrainAspectRatio, PropertyFlags::EditAnywhere)
        .Property("bUsePawnControlRotation", &CameraComponent::bUsePawnControlRotation, PropertyFlags::EditAnywhere);
    b.Function<&CameraComponent::SetFieldOfView>("SetFieldOfView", {"InFieldOfView"}, FunctionFlags::Callable);
}

}  // namespace veska
