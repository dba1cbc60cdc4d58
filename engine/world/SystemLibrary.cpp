/*
 * Provides free functions that find a world from a context object and pass the request to that
 * world's managers or engine. Delays pick one of two latent managers by the kind of callback
 * target, and timers use the object itself as context. When no world is found, delays and timers
 * do nothing, while log output still works.
 */
#include "engine/world/SystemLibrary.h"

#include "engine/core/Log.h"
#include "engine/world/Actor.h"
#include "engine/world/EngineServices.h"
#include "engine/world/GameplayStatics.h"
#include "engine/world/PlayerController.h"
#include "engine/world/World.h"

namespace veska {

// Chooses the manager, and with it whether a delay keeps running during pause. Actors, components
// and worlds match by class, then anything nested in an actor by its outer chain; what is left
// counts as a widget.
LatentOwner LatentOwnerOf(const Object* callbackTarget) {
    // With no target there is nothing to classify, so the world's manager is the default.
    if (!callbackTarget) return LatentOwner::World;
    if (callbackTarget->IsA(Actor::StaticClass()) || callbackTarget->IsA(ActorComponent::StaticClass()) || callbackTarget->IsA(World::StaticClass()))
        return LatentOwner::World;
    if (callbackTarget->FindOuterOfClass(Actor::StaticClass())) return LatentOwner::World;  // subobjects of actors (anim instances)
    return LatentOwner::Widget;
}

namespace {
// The context object decides first; the callback target's own world is asked only when the context
// yields none.
World* LatentWorld(const Object* worldContextObject, const LatentActionInfo& info) {
    World* world = GetWorldFromContext(worldContextObject);
    if (!world && info.CallbackTarget) world = info.CallbackTarget->GetWorld();
    return world;
}
}  // namespace

// The world and the manager come from different objects: the context normally gives the world, but
// the callback target picks the manager inside it.
void Delay(const Object* worldContextObject, float duration, const LatentActionInfo& latentInfo) {
    World* world = LatentWorld(worldContextObject, latentInfo);
    if (!world) return;
    world->GetLatentActionManager(LatentOwnerOf(latentInfo.CallbackTarget.Get())).AddDelay(duration, latentInfo, world->GetFrameNumber());
}

void RetriggerableDelay(const Object* worldContextObject, float duration, const LatentActionInfo& latentInfo) {
    World* world = LatentWorld(worldContextObject, latentInfo);
    if (!world) return;
    world->GetLatentActionManager(LatentOwnerOf(latentInfo.CallbackTarget.Get())).AddRetriggerableDelay(duration, latentInfo, world->GetFrameNumber());
}

// The current frame number goes with the timer so that it does not advance in the frame that set
// it. Without a world the returned handle is a default one.
TimerHandle K2_SetTimer(Object* object, Name functionName, float time, bool looping) {
    World* world = GetWorldFromContext(object);
    if (!world) return {};
    return world->GetTimerManager().SetTimerByFunctionName(object, functionName, time, looping, world->GetFrameNumber());
}

void K2_ClearTimer(Object* object, Name functionName) {
    if (World* world = GetWorldFromContext(object)) world->GetTimerManager().ClearTimer(object, functionName);
}

bool K2_IsTimerActive(const Object* object, Name functionName) {
    World* world = GetWorldFromContext(object);
    return world && world->GetTimerManager().IsTimerActive(object, functionName);
}

// The two outputs are independent: without a world the screen line is dropped but the log line is
// still written. A null context logs as "[None] text".
void PrintString(const Object* worldContextObject, const std::string& inString, bool printToScreen, bool printToLog, LinearColor textColor, float duration) {
    if (printToScreen)
        if (World* world = GetWorldFromContext(worldContextObject)) world->AddScreenMessage(inString, textColor, duration);
    if (printToLog) {
        // Appended, not prepended to a temporary: GCC's -O3 -Wrestrict misreads "[" + temp.
        std::string message = "[";
        message += GetObjectName(worldContextObject);
        message += "] ";
        message += inString;
        log::Write(log::Level::Info, "LogBlueprintUserMessages", message);
    }
}

// The world always comes from the context, even when specificPlayer is given, so a player alone is
// not enough to run a command.
void ExecuteConsoleCommand(const Object* worldContextObject, const std::string& command, PlayerController* specificPlayer) {
    World* world = GetWorldFromContext(worldContextObject);
    PlayerController* player = specificPlayer ? specificPlayer : world ? world->GetFirstPlayerController() : nullptr;
    // The else covers both a missing world and a world without an engine.
    if (EngineServices* engine = world ? world->GetEngine() : nullptr) engine->ExecuteConsoleCommand(world, player, command);
    else log::Write(log::Level::Warning, "LogConsole", "ExecuteConsoleCommand '" + command + "' ignored: no engine console");
}

std::string GetDisplayName(const Object* object) { return object ? object->GetName() : std::string(); }

// Unlike GetDisplayName, null gives the text "None", which keeps the brackets in PrintString's log
// line from being empty.
std::string GetObjectName(const Object* object) { return object ? object->GetName() : std::string("None"); }

}  // namespace veska
