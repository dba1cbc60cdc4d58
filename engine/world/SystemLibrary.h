#pragma once
// The engine's system library: latent delays, debug prints, console commands, validity and names.
#include <string>

#include "engine/world/WorldTypes.h"

namespace veska {

class PlayerController;
class World;
enum class LatentOwner : uint8_t;

// Starts a delay for the callback target of `latentInfo` (see LatentActionManager). Actors,
// components and other world objects use the world's manager, frozen while paused; every other
// target (widgets) the widget manager, which runs while paused.
void Delay(const Object* worldContextObject, float duration, const LatentActionInfo& latentInfo);
void RetriggerableDelay(const Object* worldContextObject, float duration, const LatentActionInfo& latentInfo);
LatentOwner LatentOwnerOf(const Object* callbackTarget);

// Timers by function name on `object` in its world's timer manager (see TimerManager): setting
// again restarts, a time of zero or less clears. Without a world nothing is set.
TimerHandle K2_SetTimer(Object* object, Name functionName, float time, bool looping);
void K2_ClearTimer(Object* object, Name functionName);
bool K2_IsTimerActive(const Object* object, Name functionName);

// Adds a line to the screen messages (for `duration` seconds) and writes
// "LogBlueprintUserMessages: [<context name>] <text>" to the log.
void PrintString(const Object* worldContextObject, const std::string& inString, bool printToScreen = true, bool printToLog = true,
                 LinearColor textColor = {0.f, 0.66f, 1.f, 1.f}, float duration = 2.f);
// Console commands ("r.DefaultFeature.MotionBlur 0") belong to the engine loop running the context's
// world; without one the command is logged and dropped. With no specific player the command goes
// through the first player controller of the context's world; with no controller at all it still
// reaches the engine's console (player is then null).
void ExecuteConsoleCommand(const Object* worldContextObject, const std::string& command, PlayerController* specificPlayer = nullptr);

// "" for none.
std::string GetDisplayName(const Object* object);
std::string GetObjectName(const Object* object);

}  // namespace veska
