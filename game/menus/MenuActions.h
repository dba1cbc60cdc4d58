#pragma once
// What the menu screens share: their sounds, the screen switch inside one level and the short wait
// before a screen leaves (the level or the game). A screen's sounds are entries of its own class's
// used-asset list, so each call names the class and the entry.
#include <cstdint>

#include "engine/ui/UserWidget.h"
#include "engine/ui/WidgetLibrary.h"

namespace veska::game {

// Every leave waits this long after its click sound, so that the sound is heard starting.
inline constexpr float kMenuLeaveSeconds = 0.15f;

// A 2-D sound at full volume and pitch from its start; nothing when the entry holds no sound.
void PlayMenuSound(UserWidget& screen, const Class* screenClass, int32_t usedAsset);

// Starts the wait before leaving: the engine resumes `eventGraph` at `resumeAt` on the screen
// after kMenuLeaveSeconds. While one with the same id is pending on the screen, nothing is added
// and the pending one is not restarted.
void StartMenuLeaveDelay(UserWidget& screen, const char* eventGraph, int32_t resumeAt, int32_t delayId);

// The screen switch inside one level: every widget leaves the viewport (`from` too), a new screen
// of class `Next` is made for the same world with no owning player and, when that succeeded, shown
// at Z order 0. A widget of another class is the engine's fatal cast error.
template <class Next>
Next* ShowNextScreen(UserWidget& from) {
    RemoveAllWidgets(&from);
    Next* next = CastChecked<Next>(CreateWidgetFor(&from, Next::StaticClass(), nullptr));
    if (IsValid(next)) next->AddToViewport(0);
    return next;
}

// The switch of a menu button: the next screen is up before the click sound starts.
template <class Next>
void SwitchScreenThenClick(UserWidget& from, const Class* fromClass, int32_t clickCue) {
    ShowNextScreen<Next>(from);
    PlayMenuSound(from, fromClass, clickCue);
}

}  // namespace veska::game
