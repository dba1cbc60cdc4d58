#pragma once
// The main menu's four buttons, which the start screen carries too under the same names: "New
// Game", "Settings" and "Credits" switch to their screen at once and play the click last; "Quit"
// plays the click, waits and quits. Hovering any of them plays the hover sound.
#include <cstdint>

#include "engine/object/Registration.h"

namespace veska {
class UserWidget;
}  // namespace veska

namespace veska::game {

// What differs between the two classes that carry the buttons.
struct TitleMenu {
    const Class* screenClass;  // whose used-asset list holds the cues
    int32_t clickCue;
    int32_t hoverCue;
    const char* eventGraph;  // the quit wait resumes here
    int32_t quitDelayId;
};

// Entry points of the title screens' event graphs: the quit sequence from its start, and the quit
// step the wait resumes at.
inline constexpr int32_t kTitleQuitClicked = 10;
inline constexpr int32_t kTitleQuitResume = 11;

// The three switches: "New Game" to the subtitle question, "Settings", "Credits".
void TitleNewGame(UserWidget& screen, const TitleMenu& menu);
void TitleSettings(UserWidget& screen, const TitleMenu& menu);
void TitleCredits(UserWidget& screen, const TitleMenu& menu);
void TitleHover(UserWidget& screen, const TitleMenu& menu);
// The quit sequence from an entry point; other entry points do nothing.
void TitleQuitSequence(UserWidget& screen, const TitleMenu& menu, int32_t entryPoint);

// Registers the eight handlers under the main menu's names (the button names they were bound
// under, not always today's): the class's OnNewGameClicked ... OnQuitHovered.
template <class T>
void RegisterTitleHandlers(ClassBuilder<T>& b) {
    const uint32_t handler = FunctionFlags::BoundHandler;
    b.template Function<&T::OnNewGameClicked>("BndEvt__Button_392_K2Node_ComponentBoundEvent_162_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .template Function<&T::OnCreditsClicked>("BndEvt__Button_393_K2Node_ComponentBoundEvent_212_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .template Function<&T::OnQuitClicked>("BndEvt__Button_395_K2Node_ComponentBoundEvent_191_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .template Function<&T::OnCreditsHovered>("BndEvt__Credits_K2Node_ComponentBoundEvent_51_OnButtonHoverEvent__DelegateSignature", {}, handler)
        .template Function<&T::OnNewGameHovered>("BndEvt__NewGame_K2Node_ComponentBoundEvent_10_OnButtonHoverEvent__DelegateSignature", {}, handler)
        .template Function<&T::OnQuitHovered>("BndEvt__Quit_K2Node_ComponentBoundEvent_84_OnButtonHoverEvent__DelegateSignature", {}, handler)
        .template Function<&T::OnSettingsClicked>("BndEvt__Settings_K2Node_ComponentBoundEvent_12_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .template Function<&T::OnSettingsHovered>("BndEvt__Settings_K2Node_ComponentBoundEvent_38_OnButtonHoverEvent__DelegateSignature", {}, handler);
}

}  // namespace veska::game
