/*
 * Builds the screen of workstation C from the shared template. The structure is the same as for
 * the other two screens: a constant table drives both the base behaviour and the registered names,
 * and the class contributes a few images, a price text and its string. What sets it apart is the
 * data, namely its handler and parameter names, the order of its design members and its own asset
 * and workstation entries.
 */
#include "game/terminal_screens/TerminalC_UI.h"

#include "game/module/GameTypes.h"
#include "game/terminal_screens/TerminalA_UI.h"
#include "game/terminal_screens/WorkstationScreenImpl.h"
#include "game/terminals/TerminalC.h"

namespace veska::game {

// Emits the template's members for this pair of classes. Each screen has a separate instantiation,
// so a change to the template's bodies needs all three screen sources rebuilt.
template class WorkstationScreen<TerminalC_UI, TerminalC>;

namespace {
// The switches equal B's except CreditTextPerInstance, which is false here. Most differences are
// names: the progress parameter is "Progress" and the job toggle flag "ButtonEnabled". As these
// strings become registered names, changing one renames what outside callers and content look up.
const ScreenVariant Variant{
    .ActivateButton = "ActivateUI",
    .CreditCounter = "CreditDisplay",
    .DeliveredAmount = "TextBlock_0",
    .PageSwitcher = "WidgetSwitcher_0",
    .AutomatedFlag = "isAutomated",
    .AutoLockedVisibility = "AutoJobVisibility",
    .AutoOffVisibility = "AutoJobDisabledVisibility",
    .AutoOnVisibility = "AutoJobEnabledVisibility",
    .CreditTextPerInstance = false,
    .Job1Handler = "BndEvt__Job_1_K2Node_ComponentBoundEvent_336_OnButtonClickedEvent__DelegateSignature",
    .Job2Handler = "BndEvt__Button_DoJob_K2Node_ComponentBoundEvent_145_OnButtonClickedEvent__DelegateSignature",
    .Job3Handler = "BndEvt__Job_3_K2Node_ComponentBoundEvent_361_OnButtonClickedEvent__DelegateSignature",
    .CitizenPointsGetter = "Get_CitizenPoints_Text_0",
    .AutoToggleDisplay = "UpdateAutoToggleDisplay",
    .NotEnoughCreditFragment = "ExecuteUbergraph_TerminalC_UI_3",
    .DeliveredFragment = "ExecuteUbergraph_TerminalC_UI_6",
    .JobToggleFlag = "ButtonEnabled",
    .SmileyAmount = "Credits",
    .RingFlag = "Enabled",
    .ProgressValue = "Progress",
    .RingResetValue = 1.f,
    .ResetAllRingsOnNextStage = false,
    .KeepsIndicatorVisibility = true,
    .CallsFirstTimeActivation = false,
    .PlaySoundFunction = "PlayTerminalSound",
};
}  // namespace

// The base is built with C's table before C's own members, so the base constructor can't rely on
// UnlockCostDisplay.
TerminalC_UI::TerminalC_UI() : WorkstationScreen(Variant) {}

// ---- Registration ----

VESKA_IMPLEMENT_GAME_CLASS(TerminalC_UI, "/Game/UI/Terminal/TerminalC_UI")

void TerminalC_UI::RegisterReflection(ClassBuilder<TerminalC_UI>& b) {
    using T = TerminalC_UI;
    using namespace screen_flags;
    // Widgets in name order, then the design in the screen's own order, then the event graph.
    screen::OrderedRegistrations widgets;
    widgets.Add("Image_0", [&b](const char* n) { b.Property(n, &T::Image_0, WidgetVariable); });
    widgets.Add("Image_1", [&b](const char* n) { b.Property(n, &T::Image_1, WidgetVariable); });
    widgets.Add("Image_2", [&b](const char* n) { b.Property(n, &T::Image_2, WidgetVariable); });
    widgets.Add("Image_3", [&b](const char* n) { b.Property(n, &T::Image_3, WidgetVariable); });
    // Registered before Image_149 because 9 is less than 149; compared as plain text, "Image_149"
    // would come first.
    widgets.Add("Image_9", [&b](const char* n) { b.Property(n, &T::Image_9, WidgetVariable); });
    widgets.Add("Image_149", [&b](const char* n) { b.Property(n, &T::Image_149, WidgetVariable); });
    // Sorts after the delivered amount, which is TextBlock_0 on this screen.
    widgets.Add("TextBlock_68", [&b](const char* n) { b.Property(n, &T::TextBlock_68, BoundWidget); });
    RegisterWidgets(b, Variant, std::move(widgets));
    screen::OrderedRegistrations design;
    // The lambda gets its name as a parameter, so the property is registered under exactly the
    // string given to Add.
    design.Add("UnlockCostDisplay", [&b](const char* n) { b.Property(n, &T::UnlockCostDisplay, Design); });
    // This order is C's own: CooldownText precedes RemainingTime, and isAutomated follows the
    // three automate visibilities, unlike on A and B. Copying another screen's list would still
    // pass the name check if the spellings agree, but would change the registration order.
    RegisterDesignMembers(b, Variant, std::move(design),
                          {"Terminal", "TerminalBase", "TestDispatch", "CooldownText", "RemainingTime", "CurrentJobIndex",
                           "CreditText", "AutoJobVisibility", "AutoJobDisabledVisibility", "AutoJobEnabledVisibility",
                           "isAutomated", "UnlockCostDisplay", "ProgressMaterials", "SelectedProgressMat",
                           "IndicatorVisibility", "FirstPerson", "CursorVisibility", "NotEnoughCreditDisplay",
                           "CreditManager", "CitizenSystem"});
    RegisterEventGraphMembers(b, Variant);
    RegisterFunctions(b, Variant);
}

// As A's, with the artillery textures at 2 and 8 and the backgrounds moved to 0, 1, 3 and 4.
void TerminalC_UI::GetUsedAssetList(std::vector<DependencyRecord>& out) {
    // Differs from B's list only at positions 2 and 8, with 184 and 145 in place of 186 and 143.
    // The cue range 16 to 22 is identical on all three screens and has to stay so while they share
    // the screen_cue constants.
    AppendUsedAssets(out, {120, 118, 184, 116, 151, 153, 154, 155, 145, 157, 158, 159, 160, 161, 117, 121, 162, 123, 163, 164, 99, 165, 166});
}

void TerminalC_UI::GetDependencyList(std::vector<DependencyRecord>& out) {
    GetUsedAssetList(out);
    // 185 is C's workstation entry, placed last among the shared records; the record for screen A
    // follows it.
    screen::AppendDependencies(out, 185, true);
}

// The workstation class is passed in because the shared function is not a template and can't name
// it.
void TerminalC_UI::InitializeClass(DynamicClass& cls) { screen::InitializeClass(cls, TerminalC::StaticClass(), true); }

}  // namespace veska::game
