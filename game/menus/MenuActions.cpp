/*
 * Wraps two engine calls for the menu screens: playing a cue from a class's used assets, and
 * starting the latent wait that precedes a leave.
 */
#include "game/menus/MenuActions.h"

#include "engine/audio/SoundBase.h"
#include "engine/world/GameplayStatics.h"
#include "engine/world/SystemLibrary.h"

namespace veska::game {

void PlayMenuSound(UserWidget& screen, const Class* screenClass, int32_t usedAsset) {
    PlaySound2D(&screen, GetUsedAsset<SoundBase>(screenClass, usedAsset), 1.f, 1.f, 0.f, nullptr);
}

void StartMenuLeaveDelay(UserWidget& screen, const char* eventGraph, int32_t resumeAt, int32_t delayId) {
    LatentActionInfo info;
    info.Linkage = resumeAt;
    info.UUID = delayId;
    // The function is looked up by name on the callback target, so the screen must have registered
    // it under exactly this string.
    info.ExecutionFunction = Name(eventGraph);
    info.CallbackTarget = &screen;
    Delay(&screen, kMenuLeaveSeconds, info);
}

}  // namespace veska::game
