/*
 * Holds the base behavior of components: finding the owning actor, switching between active and
 * inactive, and starting and ending play. The owner drives it, calling BeginPlay once, then
 * TickComponent while ticking is enabled, then EndPlay. Being active and having begun play are
 * separate states, and the owner's tick loop checks only the second.
 */
#include "engine/world/ActorComponent.h"

#include <algorithm>

#include "engine/world/Actor.h"
#include "engine/world/World.h"

namespace veska {

// The owner is not stored but found through the chain of outer objects, so a component nested in
// another object still finds its actor. The cast relies on the search having matched the Actor
// class.
Actor* ActorComponent::GetOwner() const { return static_cast<Actor*>(FindOuterOfClass(Actor::StaticClass())); }

World* ActorComponent::GetWorld() const { return Object::GetWorld(); }

void ActorComponent::Activate(bool bReset) {
    if (bReset || !bIsActive) bIsActive = true;
}

void ActorComponent::Deactivate() { bIsActive = false; }

void ActorComponent::SetActive(bool bNewActive, bool bReset) {
    if (bNewActive) Activate(bReset);
    else Deactivate();
}

// Marks play as begun before activating, so code that runs on activation already sees HasBegunPlay
// as true. Without bAutoActivate the component begins play but its active state is left as it was.
void ActorComponent::BeginPlay() {
    begunPlay_ = true;
    if (bAutoActivate) Activate(false);
}

void ActorComponent::TickComponent(float) {}

// Clears the flag last, so it is still set during Deactivate. Once cleared, the component can
// begin play again.
void ActorComponent::EndPlay(EEndPlayReason) {
    if (bIsActive) Deactivate();
    begunPlay_ = false;
}

// Takes the component out of its owner's list, so the owner no longer ticks or finds it, and
// clears the root if this was it. Without an owner nothing happens.
void ActorComponent::K2_DestroyComponent(ObjectRef<Object>) {
    if (Actor* owner = GetOwner()) owner->RemoveOwnedComponent(this);
}

bool ActorComponent::ComponentHasTag(Name Tag) const { return std::find(ComponentTags.begin(), ComponentTags.end(), Tag) != ComponentTags.end(); }

VESKA_IMPLEMENT_CLASS(ActorComponent, "/Script/Engine", "ActorComponent", "Engine", ClassFlags::Abstract | ClassFlags::HasInstancedReference)
void ActorComponent::RegisterReflection(ClassBuilder<ActorComponent>& b) {
    // bIsActive is read-only to scripts, which change it through Activate, Deactivate or
    // SetActive.
    b.Property("bAutoActivate", &ActorComponent::bAutoActivate, PropertyFlags::EditAnywhere)
        .Property("bIsActive", &ActorComponent::bIsActive, PropertyFlags::BlueprintVisible | PropertyFlags::BlueprintReadOnly | PropertyFlags::Transient)
        .Property("bCanEverTick", &ActorComponent::bCanEverTick, PropertyFlags::EditDefaultsOnly)
        .Property("bTickEnabled", &ActorComponent::bTickEnabled, PropertyFlags::EditAnywhere)
        .Property("ComponentTags", &ActorComponent::ComponentTags, PropertyFlags::EditAnywhere)
        .Property("CreationMethod", &ActorComponent::CreationMethod, 0);
    b.Function<&ActorComponent::Activate>("Activate", {"bReset"}, FunctionFlags::Callable)
        .Function<&ActorComponent::Deactivate>("Deactivate", {}, FunctionFlags::Callable)
        .Function<&ActorComponent::SetActive>("SetActive", {"bNewActive", "bReset"}, FunctionFlags::Callable)
        .Function<&ActorComponent::IsActive>("IsActive", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure)
        .Function<&ActorComponent::SetComponentTickEnabled>("SetComponentTickEnabled", {"bEnabled"}, FunctionFlags::Callable)
        .Function<&ActorComponent::K2_DestroyComponent>("K2_DestroyComponent", {"Object"}, FunctionFlags::Callable)
        .Function<&ActorComponent::ComponentHasTag>("ComponentHasTag", {"Tag"}, FunctionFlags::Callable | FunctionFlags::BlueprintPure);
}

}  // namespace veska
