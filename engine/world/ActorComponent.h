#pragma once
// The base of every component: owned by an actor (its outer), activated and ticked by the world.
#include "engine/object/Registration.h"
#include "engine/world/WorldTypes.h"

namespace veska {

class Actor;
class World;

class ActorComponent : public Object {
    VESKA_CLASS(ActorComponent, Object)

public:
    Actor* GetOwner() const;
    World* GetWorld() const override;

    // Ticking: a component ticks when it can ever tick and its tick is enabled; the world ticks it
    // right after its owner, in the order the owner's components were created.
    bool bCanEverTick = false;
    bool bTickEnabled = true;
    bool IsComponentTickEnabled() const { return bCanEverTick && bTickEnabled; }
    void SetComponentTickEnabled(bool bEnabled) { bTickEnabled = bEnabled; }

    // Activation: auto-activating components are activated when their owner begins play.
    bool bAutoActivate = false;
    bool bIsActive = false;
    virtual void Activate(bool bReset = false);
    virtual void Deactivate();
    bool IsActive() const { return bIsActive; }
    void SetActive(bool bNewActive, bool bReset);

    virtual void BeginPlay();
    virtual void TickComponent(float DeltaTime);
    virtual void EndPlay(EEndPlayReason reason);
    bool HasBegunPlay() const { return begunPlay_; }

    // For components that show a widget (they live in the ui layer, above the world): the world
    // calls these on every component, in its loading phase between possession and begin play
    // (World::InitializeWidgetComponents) and every frame, paused or not (TickWidgetComponents).
    virtual void InitializeWidgets() {}
    virtual void TickWidgets(float /*DeltaTime*/) {}

    // Components made by a class's constructor are native; a class may set that again after its
    // subobjects are loaded (Actor::PostLoadSubobjects).
    EComponentCreationMethod CreationMethod = EComponentCreationMethod::Native;

    void K2_DestroyComponent(ObjectRef<Object> Object);
    std::vector<Name> ComponentTags;
    bool ComponentHasTag(Name Tag) const;

private:
    bool begunPlay_ = false;
};

}  // namespace veska
