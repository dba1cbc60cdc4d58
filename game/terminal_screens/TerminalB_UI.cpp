/*
 * Builds the screen of workstation B from the shared template. Its constant table supplies the
 * registered names and selects B's behaviour, while the class itself adds only images, a price
 * text and the string that text shows. Registration passes those additions to the base helpers,
 * which merge them with the shared members in B's order. The remaining functions append B's
 * assets, load dependencies and class references, including one to screen A.
 */
#include "game/terminal_screens/TerminalB_UI.h"

#include "game/module/GameTypes.h"
#include "game/terminal_screens/TerminalA_UI.h"
#include "game/terminal_screens/WorkstationScreenImpl.h"
#include "game/terminals/TerminalB.h"

namespace veska::game {

// Matches the extern declaration in the header. The workstation's full definition is included
// above because the template's member bodies are compiled here for TerminalB.
template class WorkstationScreen<TerminalB_UI, TerminalB>;

namespace {
// RingResetValue is 1 here, so a reset doesn't leave the rings at 0; that is why the next stage
// writes 0 into its own ring alone instead of resetting all of them again.
// KeepsIndicatorVisibility goes together with "IndicatorVisibility" in the order list below. The
// table holds only literals, so it is ready before any dynamic initialisation in the program
// starts.
const ScreenVariant Variant{
    .ActivateButton = "Button_Activate",
    .CreditCounter = "CreditDisplay",
    .DeliveredAmount = "TextBlock_36",
    .PageSwitcher = "WidgetSwitcher_0",
    .AutomatedFlag = "isAutomated",
    .AutoLockedVisibility = "AutoJobVisibility",
    .AutoOffVisibility = "AutoJobDisabledVisbility",
    .AutoOnVisibility = "AutoJobEnabledVisibility",
    .CreditTextPerInstance = true,
    // The job buttons' handlers carry other buttons' names.
    .Job1Handler = "BndEvt__Button_1_K2Node_ComponentBoundEvent_90_OnButtonClickedEvent__DelegateSignature",
    .Job2Handler = "BndEvt__Button_38_K2Node_ComponentBoundEvent_220_OnButtonClickedEvent__DelegateSignature",
    .Job3Handler = "BndEvt__Button_39_K2Node_ComponentBoundEvent_240_OnButtonClickedEvent__DelegateSignature",
    .CitizenPointsGetter = "Get_CitizenPoints_Text_0",
    .AutoToggleDisplay = "UpdateAutoToggleDIsplay",
    .NotEnoughCreditFragment = "ExecuteUbergraph_TerminalB_UI_3",
    .DeliveredFragment = "ExecuteUbergraph_TerminalB_UI_6",
    .JobToggleFlag = "IsEnabled",
    .SmileyAmount = "Credits",
    .RingFlag = "Enabled",
    .ProgressValue = "Percentage",
    .RingResetValue = 1.f,
    .ResetAllRingsOnNextStage = false,
    .KeepsIndicatorVisibility = true,
    .CallsFirstTimeActivation = false,
    .PlaySoundFunction = "PlayTerminalSound",
};
}  // namespace

// Only the address of the file's table matters to the base, so all instances of this screen share
// one variant.
TerminalB_UI::TerminalB_UI() : WorkstationScreen(Variant) {}

// ---- Registration ----

VESKA_IMPLEMENT_GAME_CLASS(TerminalB_UI, "/Game/UI/Terminal/TerminalB_UI")

void TerminalB_UI::RegisterReflection(ClassBuilder<TerminalB_UI>& b) {
    using T = TerminalB_UI;
    using namespace screen_flags;
    // Widgets in name order, then the design in the screen's own order, then the event graph.
    screen::OrderedRegistrations widgets;
    widgets.Add("Image_0", [&b](const char* n) { b.Property(n, &T::Image_0, WidgetVariable); });
    widgets.Add("Image_1", [&b](const char* n) { b.Property(n, &T::Image_1, WidgetVariable); });
    widgets.Add("Image_2", [&b](const char* n) { b.Property(n, &T::Image_2, WidgetVariable); });
    widgets.Add("Image_3", [&b](const char* n) { b.Property(n, &T::Image_3, WidgetVariable); });
    widgets.Add("Image_4", [&b](const char* n) { b.Property(n, &T::Image_4, WidgetVariable); });
    widgets.Add("Image_5", [&b](const char* n) { b.Property(n, &T::Image_5, WidgetVariable); });
    // Falls after the variant's TextBlock_36, because 36 is less than 55 when the endings are
    // compared as numbers.
    widgets.Add("TextBlock_55", [&b](const char* n) { b.Property(n, &T::TextBlock_55, BoundWidget); });
    // The collection is moved into the helper and must not be used afterwards; the design members
    // get a fresh one.
    RegisterWidgets(b, Variant, std::move(widgets));
    screen::OrderedRegistrations design;
    // B's single design member of its own. Its place among the shared ones is decided by the list
    // below, not by when it is added.
    design.Add("UnlockCostDisplay", [&b](const char* n) { b.Property(n, &T::UnlockCostDisplay, Design); });
    // The names are case-sensitive: "isAutomated" starts with a small letter here, and a spelling
    // that differs from the variant's would stop the program at registration.
    RegisterDesignMembers(b, Variant, std::move(design),
                          {"Terminal", "TerminalBase", "TestDispatch", "RemainingTime", "CooldownText", "CurrentJobIndex",
                           "isAutomated", "CreditText", "AutoJobVisibility", "AutoJobDisabledVisbility",
                           "AutoJobEnabledVisibility", "UnlockCostDisplay", "ProgressMaterials", "SelectedProgressMat",
                           "IndicatorVisibility", "FirstPerson", "CursorVisibility", "NotEnoughCreditDisplay",
                           "CreditManager", "CitizenSystem"});
    RegisterEventGraphMembers(b, Variant);
    RegisterFunctions(b, Variant);
}

// As A's, with the ration textures at 2 and 8 and the backgrounds moved to 0, 1, 3 and 4.
void TerminalB_UI::GetUsedAssetList(std::vector<DependencyRecord>& out) {
    // Positions 5 to 7 and 9 to 22 hold the same entries as A's list, so the shared cue numbers
    // work unchanged: cue 17 is entry 123 here too.
    AppendUsedAssets(out, {120, 118, 186, 116, 151, 153, 154, 155, 143, 157, 158, 159, 160, 161, 117, 121, 162, 123, 163, 164, 99, 165, 166});
}

void TerminalB_UI::GetDependencyList(std::vector<DependencyRecord>& out) {
    GetUsedAssetList(out);
    // 187 is B's workstation entry. True appends one more record, 137, after the shared ones, for
    // screen A.
    screen::AppendDependencies(out, 187, true);
}

// True makes six class references: four shared classes, TerminalB, then TerminalA_UI.
void TerminalB_UI::InitializeClass(DynamicClass& cls) { screen::InitializeClass(cls, TerminalB::StaticClass(), true); }

}  // namespace veska::game
