#pragma once
// What the three workstation variants share: the wider screen placement, and passing the base
// workstation's hooks on to the linked screen by the screen's registered names. Workstation A's
// overrides are one call into this each; B and C share theirs through ScreenTerminal.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/ui/SlateTypes.h"
#include "engine/world/AudioComponent.h"

namespace veska::game {

class Terminal;

// The names under which a variant's screen takes its hook arguments.
struct VariantScreenNames {
    const char* RingParam;    // ToggleRingVisibility's bool
    const char* SmileyParam;  // ShowSmiley's credit amount
};

// Where a variant puts its screen and the screen mesh behind it.
struct VariantLayout {
    Rotator WidgetRotation;
    Vector MeshLocation;
    Vector MeshScale;
};

namespace variant {

// The screen drawn twice as wide as the base workstation draws it, and the mesh moved to fit.
void ApplyLayout(Terminal& terminal, const VariantLayout& layout);

// Each call is skipped when the screen (or the manager) is not valid.
void CallScreen(Object* screen, const char* function);
void ToggleRing(Object* screen, const VariantScreenNames& names, bool enable);
void SetCursor(Object* screen, ESlateVisibility visibility);
void UpdateNextJob(Object* screen, int32_t jobIndex);
// Shows the amount on the screen, then counts one delivery at the achievement manager.
void ShowSmiley(Object* screen, const VariantScreenNames& names, Object* achievementManager, const char* deliveryReport,
                int32_t credits);
// The price as decimal text; converted whether or not a screen is linked.
void ShowUnlockCost(Object* screen, int32_t price);
// One cue at a time per workstation: the new cue replaces and cuts off the one before.
void PlayCue(AudioComponent* audio, ObjectRef<SoundBase> sound);

}  // namespace variant
}  // namespace veska::game
