/*
 * Maps an entry point of a credits screen to its sound, its wait or its departure, and leaves the
 * choice of destination to the caller.
 */
#include "game/menus/CreditsActions.h"

#include "game/menus/MenuActions.h"

namespace veska::game {

namespace {
constexpr int32_t kClickCue = 5;
constexpr int32_t kHoverCue = 6;
}  // namespace

bool CreditsBackSequence(UserWidget& screen, const CreditsScreen& credits, int32_t entryPoint) {
    switch (entryPoint) {
        case kCreditsBackHovered: PlayMenuSound(screen, credits.screenClass, kHoverCue); return false;
        case kCreditsBackClicked:
            PlayMenuSound(screen, credits.screenClass, kClickCue);
            // When the wait ends, the graph calls this function again with kCreditsLeave, which
            // takes the case below.
            StartMenuLeaveDelay(screen, credits.eventGraph, kCreditsLeave, credits.leaveDelayId);
            return false;
        case kCreditsLeave: RemoveAllWidgets(&screen); return true;
        default: return false;
    }
}

}  // namespace veska::game
