#pragma once
// The engine's gameplay library, as the game calls it. Every function takes a world context
// object: any object whose outers lead to a world (an actor, a component, a widget, a world), or
// the game instance (its current world).
#include <string>
#include <vector>

#include "engine/core/ScriptOps.h"
#include "engine/world/DebugLines.h"
#include "engine/world/WorldTypes.h"

namespace veska {

class Actor;
class Character;
class GameInstance;
class Pawn;
class PlayerController;
class SoundBase;
class SoundAttenuation;
class SoundConcurrency;
class World;

World* GetWorldFromContext(const Object* worldContextObject);

// Actors of the class or a subclass in placement order; the array is emptied first.
void GetAllActorsOfClass(const Object* worldContextObject, const Class* actorClass, std::vector<ObjectRef<Actor>>& outActors);
template <class T>
void GetAllActorsOfClass(const Object* worldContextObject, std::vector<ObjectRef<Actor>>& outActors) {
    GetAllActorsOfClass(worldContextObject, T::StaticClass(), outActors);
}
// The first actor of the class, the way scripts take it: the class query, then element 0 of the
// result, which with no such actor reports the engine's array error and gives nothing.
template <class T>
T* GetFirstActorOfClass(const Object* worldContextObject) {
    std::vector<ObjectRef<Actor>> found;
    GetAllActorsOfClass(worldContextObject, T::StaticClass(), found);
    return Cast<T>(ArrayGet(found, 0));
}
PlayerController* GetPlayerController(const Object* worldContextObject, int32_t playerIndex);
Character* GetPlayerCharacter(const Object* worldContextObject, int32_t playerIndex);
Pawn* GetPlayerPawn(const Object* worldContextObject, int32_t playerIndex);
GameInstance* GetGameInstance(const Object* worldContextObject);
float GetWorldDeltaSeconds(const Object* worldContextObject);
float GetTimeSeconds(const Object* worldContextObject);
float GetRealTimeSeconds(const Object* worldContextObject);

// A non-spatial UI sound, played once; also while paused. Nothing for no sound.
void PlaySound2D(const Object* worldContextObject, SoundBase* sound, float volumeMultiplier = 1.f, float pitchMultiplier = 1.f, float startTime = 0.f,
                 SoundConcurrency* concurrency = nullptr);
// A sound at a place, played once and forgotten.
void SpawnSoundAtLocation(const Object* worldContextObject, SoundBase* sound, const Vector& location, const Rotator& rotation = {},
                          float volumeMultiplier = 1.f, float pitchMultiplier = 1.f, float startTime = 0.f, SoundAttenuation* attenuation = nullptr,
                          SoundConcurrency* concurrency = nullptr, bool autoDestroy = true);

bool SetGamePaused(const Object* worldContextObject, bool paused);
bool IsGamePaused(const Object* worldContextObject);

// Level travel and quitting belong to the engine loop running the context's world (reached through
// its game instance); without one the call is logged and nothing happens. Both are deferred by the
// loop to a safe point.
void OpenLevel(const Object* worldContextObject, const std::string& levelName, bool absolute = true, const std::string& options = "");
void QuitGame(const Object* worldContextObject, PlayerController* specificPlayer = nullptr);

// Line trace against collision shapes that block the channel (the first hit); actors to ignore,
// and the context's own actor when ignoreSelf. With a debug draw type the trace is drawn as the
// world's debug lines: in the trace colour up to the hit (all of it without one), in the hit
// colour from there on.
bool LineTraceSingle(const Object* worldContextObject, const Vector& start, const Vector& end, ECollisionChannel traceChannel, bool traceComplex,
                     const std::vector<ObjectRef<Actor>>& actorsToIgnore, HitResult& outHit, bool ignoreSelf,
                     EDrawDebugTrace drawDebugType = EDrawDebugTrace::None, LinearColor traceColor = {1.f, 0.f, 0.f, 1.f},
                     LinearColor traceHitColor = {0.f, 1.f, 0.f, 1.f}, float drawTime = 5.f);

}  // namespace veska
