/*
 * Free functions that turn a context object into its world and pass the request on to that world,
 * its audio device or its engine. Each starts by resolving the context, directly or through
 * another function here, and a context without a world ends in a neutral answer such as null,
 * false or zero, or in a logged warning. Both sound functions fill in a placement and share one
 * helper that adds the rest. Nothing is kept here between calls.
 */
#include "engine/world/GameplayStatics.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundBase.h"
#include "engine/core/Log.h"
#include "engine/world/ActorComponent.h"
#include "engine/world/EngineServices.h"
#include "engine/world/GameInstance.h"
#include "engine/world/PlayerController.h"
#include "engine/world/World.h"

namespace veska {

World* GetWorldFromContext(const Object* worldContextObject) { return worldContextObject ? worldContextObject->GetWorld() : nullptr; }

void GetAllActorsOfClass(const Object* worldContextObject, const Class* actorClass, std::vector<ObjectRef<Actor>>& outActors) {
    // Emptied before the checks, so a call without a world or class leaves an empty array and not
    // the results of an earlier query.
    outActors.clear();
    World* world = GetWorldFromContext(worldContextObject);
    if (!world || !actorClass) return;
    for (Actor* a : world->GetAllActorsOfClass(actorClass)) outActors.push_back(a);
}

PlayerController* GetPlayerController(const Object* worldContextObject, int32_t playerIndex) {
    World* world = GetWorldFromContext(worldContextObject);
    // Index 0 is the one player known here; index 1 or -1 gives null even when the world has a
    // controller. The pawn and character lookups go through this function and inherit the rule.
    return world && playerIndex == 0 ? world->GetFirstPlayerController() : nullptr;
}

Pawn* GetPlayerPawn(const Object* worldContextObject, int32_t playerIndex) {
    PlayerController* pc = GetPlayerController(worldContextObject, playerIndex);
    return pc ? pc->GetPawn() : nullptr;
}

Character* GetPlayerCharacter(const Object* worldContextObject, int32_t playerIndex) {
    return Cast<Character>(GetPlayerPawn(worldContextObject, playerIndex));
}

GameInstance* GetGameInstance(const Object* worldContextObject) {
    // Tested before the world, because a game instance given as context may have no current world
    // yet, and the route through the world would then lose it.
    if (auto* instance = dynamic_cast<GameInstance*>(const_cast<Object*>(worldContextObject))) return instance;
    World* world = GetWorldFromContext(worldContextObject);
    return world ? world->GetGameInstance() : nullptr;
}

float GetWorldDeltaSeconds(const Object* worldContextObject) {
    World* world = GetWorldFromContext(worldContextObject);
    // Without a world the time is 0, so a caller that divides by the delta must check it first.
    return world ? world->GetDeltaSeconds() : 0.f;
}

float GetTimeSeconds(const Object* worldContextObject) {
    World* world = GetWorldFromContext(worldContextObject);
    return world ? world->GetTimeSeconds() : 0.f;
}

float GetRealTimeSeconds(const Object* worldContextObject) {
    World* world = GetWorldFromContext(worldContextObject);
    return world ? world->GetRealTimeSeconds() : 0.f;
}

namespace {
// A fire-and-forget sound of the context's world; nothing without a sound or a world.
void PlayUnowned(const Object* worldContextObject, SoundBase* sound, float volumeMultiplier, float pitchMultiplier, float startTime,
                 const SoundPlayRequest& placement) {
    World* world = GetWorldFromContext(worldContextObject);
    if (!sound || !world) return;
    // The placement holds just what differs between the two kinds of sound. The fields set below
    // overwrite whatever it carries in them, so callers need not fill them.
    SoundPlayRequest request = placement;
    request.sound = sound;
    request.world = world;
    request.volume = volumeMultiplier;
    request.pitch = pitchMultiplier;
    request.startTime = startTime;
    // A world without an audio device drops the sound silently.
    if (AudioDevice* device = world->GetAudioDevice()) device->Play(request);
}
}  // namespace

void PlaySound2D(const Object* worldContextObject, SoundBase* sound, float volumeMultiplier, float pitchMultiplier, float startTime, SoundConcurrency*) {
    SoundPlayRequest placement;
    placement.uiSound = true;
    PlayUnowned(worldContextObject, sound, volumeMultiplier, pitchMultiplier, startTime, placement);
}

void SpawnSoundAtLocation(const Object* worldContextObject, SoundBase* sound, const Vector& location, const Rotator&, float volumeMultiplier,
                          float pitchMultiplier, float startTime, SoundAttenuation* attenuation, SoundConcurrency*, bool) {
    SoundPlayRequest placement;
    placement.location = location;
    placement.spatial = true;
    // Attenuation settings are copied only when an asset is given and its bAttenuate is on.
    // Otherwise the sound is still spatial at its location, but the request keeps its default
    // attenuation fields.
    if (attenuation && attenuation->Attenuation.bAttenuate) {
        placement.attenuate = true;
        placement.attenuation = attenuation->Attenuation;
    }
    PlayUnowned(worldContextObject, sound, volumeMultiplier, pitchMultiplier, startTime, placement);
}

bool SetGamePaused(const Object* worldContextObject, bool paused) {
    World* world = GetWorldFromContext(worldContextObject);
    // False covers two cases: there is no world, or the world itself answered false.
    return world && world->SetGamePaused(paused);
}

bool IsGamePaused(const Object* worldContextObject) {
    World* world = GetWorldFromContext(worldContextObject);
    return world && world->IsPaused();
}

void OpenLevel(const Object* worldContextObject, const std::string& levelName, bool absolute, const std::string& options) {
    World* world = GetWorldFromContext(worldContextObject);
    // A missing world and a world without an engine both end in the warning branch.
    if (EngineServices* engine = world ? world->GetEngine() : nullptr) engine->OpenLevel(world, levelName, absolute, options);
    else log::Write(log::Level::Warning, "LogLevel", "OpenLevel '" + levelName + "' ignored: no engine loop to travel");
}

void QuitGame(const Object* worldContextObject, PlayerController* specificPlayer) {
    World* world = GetWorldFromContext(worldContextObject);
    if (EngineServices* engine = world ? world->GetEngine() : nullptr) engine->QuitGame(world, specificPlayer);
    else log::Write(log::Level::Warning, "LogEngine", "QuitGame ignored: no engine loop to quit");
}

bool LineTraceSingle(const Object* worldContextObject, const Vector& start, const Vector& end, ECollisionChannel traceChannel, bool,
                     const std::vector<ObjectRef<Actor>>& actorsToIgnore, HitResult& outHit, bool ignoreSelf, EDrawDebugTrace drawDebugType,
                     LinearColor traceColor, LinearColor traceHitColor, float drawTime) {
    World* world = GetWorldFromContext(worldContextObject);
    if (!world) {
        // The hit is reset, so a caller that reuses one HitResult cannot read the previous trace's
        // hit.
        outHit = HitResult();
        return false;
    }
    TraceParams params;
    params.ignoredActors = actorsToIgnore;
    if (ignoreSelf) {
        const Object* self = worldContextObject;
        // A component stands for its owner, so a trace started from a component ignores the whole
        // actor. A context that is neither actor nor component, such as a widget, adds nothing to
        // the ignored list.
        if (auto* component = dynamic_cast<const ActorComponent*>(self)) self = component->GetOwner();
        if (auto* actor = dynamic_cast<const Actor*>(self)) params.ignoredActors.push_back(actor);
    }
    const bool hit = world->LineTraceSingleByChannel(start, end, traceChannel, params, outHit);
    if (drawDebugType != EDrawDebugTrace::None) {
        if (hit) {
            // The line is split at the impact point. With start (0,0,0), end (100,0,0) and an
            // impact at (40,0,0), the default colours give red from 0 to 40 and green from 40 to
            // 100.
            world->DrawDebugLine({start, outHit.ImpactPoint, traceColor}, drawDebugType, drawTime);
            world->DrawDebugLine({outHit.ImpactPoint, end, traceHitColor}, drawDebugType, drawTime);
        } else {
            world->DrawDebugLine({start, end, traceColor}, drawDebugType, drawTime);
        }
    }
    return hit;
}

}  // namespace veska
