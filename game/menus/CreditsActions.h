#pragma once
// What the two credits screens share: the members of the credits layout, and the Back button, whose
// hover plays the hover sound and whose click plays the click and leaves 0.15 s later (one pending
// leave per screen; a click during the wait only plays again). Where Back leads is each screen's own.
#include <cstdint>

#include "engine/object/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UserWidget.h"

namespace veska::game {

// Entry points of the credits screens' event graphs.
inline constexpr int32_t kCreditsBackHovered = 10;
inline constexpr int32_t kCreditsBackClicked = 20;
inline constexpr int32_t kCreditsLeave = 1;

struct CreditsScreen {
    const Class* screenClass;  // whose used-asset list holds the cues (click 5, hover 6)
    const char* eventGraph;
    int32_t leaveDelayId;
};

// Runs the hover and click entry points; true at the leave entry point, where the caller leaves.
bool CreditsBackSequence(UserWidget& screen, const CreditsScreen& credits, int32_t entryPoint);

// The five widget members and the Back handlers (T::OnBackHovered, T::OnBackClicked), and the
// screen's event graph `Graph` under `graphName`.
template <class T, void (T::*Graph)(int32_t)>
void RegisterCreditsScreen(ClassBuilder<T>& b, const char* graphName) {
    const uint64_t widget = PropertyFlags::WidgetVariable;
    b.Property("PellaxLogo", &T::PellaxLogo, widget)
        .Property("Back", &T::Back, widget)
        .Property("Image_1", &T::Image_1, widget)
        .Property("Image_2", &T::Image_2, widget)
        .Property("Image_29", &T::Image_29, widget);
    const uint32_t handler = FunctionFlags::BoundHandler;
    b.template Function<&T::OnBackHovered>("BndEvt__Back_K2Node_ComponentBoundEvent_4_OnButtonHoverEvent__DelegateSignature", {}, handler)
        .template Function<&T::OnBackClicked>("BndEvt__Button_352_K2Node_ComponentBoundEvent_15_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .template Function<Graph>(graphName, {"EntryPoint"}, FunctionFlags::Public | FunctionFlags::Native | FunctionFlags::Final);
}

}  // namespace veska::game
