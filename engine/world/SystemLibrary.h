#pragma once
// The engine's system library: latent delays, debug prints, validity and names.
#include <string>

#include "engine/world/WorldTypes.h"

namespace veska {

class World;
enum class LatentOwner : uint8_t;

// Starts a delay for the callback target of `latentInfo` (see LatentActionManager). Actors,
// components and other world objects use the world's manager, frozen while paused; every other
// target (widgets) the widget manager, which runs while paused.
void Delay(const Object* worldContextObject, float duration, const LatentActionInfo& latentInfo);
void RetriggerableDelay(const Object* worldContextObject, float duration, const LatentActionInfo& latentInfo);
LatentOwner LatentOwnerOf(const Object* callbackTarget);

// Adds a line to the screen messages (for `duration` seconds) and writes
// "LogBlueprintUserMessages: [<context name>] <text>" to the log.
void PrintString(const Object* worldContextObject, const std::string& inString, bool printToScreen = true, bool printToLog = true,
                 LinearColor textColor = {0.f, 0.66f, 1.f, 1.f}, float duration = 2.f);
// "" for none.
std::string GetDisplayName(const Object* object);
std::string GetObjectName(const Object* object);

}  // namespace veska
