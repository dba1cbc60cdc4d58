/*
 * Carries out the screen work the workstation variants share. ApplyLayout places the widget and
 * the mesh at construction; the other functions turn a hook into a call or a member write on the
 * screen, found by name, so this code needs none of the screen classes.
 */
#include "game/terminals/VariantScreenLink.h"

#include <string>

#include "engine/object/CallByName.h"
#include "game/terminals/NeighbourCalls.h"
#include "game/terminals/Terminal.h"

namespace veska::game::variant {

void ApplyLayout(Terminal& terminal, const VariantLayout& layout) {
    if (WidgetComponent* widget = terminal.ScreenWidget.Get()) {
        // Only the width changes; the height stays as the base workstation set it.
        widget->DrawSize.X = 1000;
        widget->RelativeLocation = {-0.0987f, 21.3351f, 19.2651f};
        widget->RelativeRotation = layout.WidgetRotation;
        widget->RelativeScale3D = {0.127f, 0.127f, 0.127f};
    }
    if (StaticMeshComponent* screen = terminal.ScreenMesh.Get()) {
        screen->RelativeLocation = layout.MeshLocation;
        screen->RelativeRotation = {15.f, -90.0001f, -0.0001f};
        screen->RelativeScale3D = layout.MeshScale;
    }
}

void CallScreen(Object* screen, const char* function) { CallByName(screen, function); }

void ToggleRing(Object* screen, const VariantScreenNames& names, bool enable) {
    // The argument's name comes from the variant, because the screens name the same parameter
    // differently.
    CallByName(screen, "ToggleRingVisibility", Arg(names.RingParam, enable));
}

void SetCursor(Object* screen, ESlateVisibility visibility) { SetMemberIfPresent(screen, "CursorVisibility", visibility); }

void UpdateNextJob(Object* screen, int32_t jobIndex) { CallByName(screen, "UpdateNextJob", Arg("NextJobIndex", jobIndex)); }

void ShowSmiley(Object* screen, const VariantScreenNames& names, Object* achievementManager, const char* deliveryReport,
                int32_t credits) {
    CallByName(screen, "ShowSmiley", Arg(names.SmileyParam, credits));
    CallByName(achievementManager, deliveryReport);
}

void ShowUnlockCost(Object* screen, int32_t price) {
    // Plain digits without a currency sign or grouping: 40 becomes "40".
    const std::string text = std::to_string(price);
    SetMemberIfPresent(screen, "UnlockCostDisplay", text);
}

void PlayCue(AudioComponent* audio, ObjectRef<SoundBase> sound) {
    if (!audio) return;
    // The sound has to be set before Play, which then starts it from time 0.
    audio->SetSound(sound);
    audio->Play(0.f);
}

}  // namespace veska::game::variant
