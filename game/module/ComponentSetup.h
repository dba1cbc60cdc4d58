#pragma once
// Small steps that the game's actor constructors share when they build their components.
#include <initializer_list>

#include "engine/world/Actor.h"
#include "engine/world/SceneComponent.h"

namespace veska::game {

// The component's transform relative to its parent, as the class's design gives it.
inline void Place(SceneComponent& component, const Vector& location, const Rotator& rotation, const Vector& scale = {1.f, 1.f, 1.f}) {
    component.RelativeLocation = location;
    component.RelativeRotation = rotation;
    component.RelativeScale3D = scale;
}

// A component the constructor makes: created under `name`, kept in `member`, attached to `parent`,
// or the owner's root when there is no parent.
template <class T>
T* MakeComponent(Actor& owner, ObjectRef<T>& member, const char* name, SceneComponent* parent) {
    T* component = owner.CreateDefaultSubobject<T>(Name(name));
    member = component;
    if (parent) component->SetupAttachment(parent);
    else owner.SetRootComponent(component);
    return component;
}

// Components the constructor made are the class's own (native), also after a load; empty ones are skipped.
inline void MarkNative(std::initializer_list<ActorComponent*> components) {
    for (ActorComponent* component : components)
        if (component) component->CreationMethod = EComponentCreationMethod::Native;
}

}  // namespace veska::game
