/*
 * Registers the component's class with the reflection system and exposes its one strength setting
 * as an editable property; it adds no behaviour of its own.
 */
#include "engine/world/PhysicalAnimationComponent.h"

namespace veska {

VESKA_IMPLEMENT_CLASS(PhysicalAnimationComponent, "/Script/Engine", "PhysicalAnimationComponent", "Engine", ClassFlags::HasInstancedReference)
void PhysicalAnimationComponent::RegisterReflection(ClassBuilder<PhysicalAnimationComponent>& b) {
    b.Property("StrengthMultiplyer", &PhysicalAnimationComponent::StrengthMultiplyer, PropertyFlags::EditAnywhere);
}

}  // namespace veska
