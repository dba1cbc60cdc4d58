/*
 * Turns the shared workstation screen template into the screen of workstation A. One constant
 * table of names and switches goes both to the base constructor and to the registration helpers,
 * so behaviour and registered names come from the same data. Registration collects A's own widgets
 * and design members first, then hands them to the base helpers, which put them in order together
 * with the shared ones. The asset, dependency and class reference lists are built apart from that,
 * by appending to what the caller passes in.
 */
#include "game/terminal_screens/TerminalA_UI.h"

#include "game/module/GameTypes.h"
#include "game/terminal_screens/WorkstationScreenImpl.h"
#include "game/terminals/TerminalA.h"

namespace veska::game {

// The header declares this instantiation extern, so the template's non-inline members are emitted
// here; without this line, users of the header would fail to link.
template class WorkstationScreen<TerminalA_UI, TerminalA>;

namespace {
// The base class has a reference member for its variant, so this table must outlive every screen,
// which namespace scope ensures. The initialisers have to follow the field order of ScreenVariant,
// and a field left out would silently become null, zero or false. A's ring reset value is 0, so
// resetting all rings at the next stage also leaves the new stage's ring at 0.
const ScreenVariant Variant{
    .ActivateButton = "ActivateUI",
    .CreditCounter = "TextBlock_6",
    .DeliveredAmount = "TextBlock_1",
    .PageSwitcher = "WidgetSwitcher_1",
    .AutomatedFlag = "IsAutomated",
    .AutoLockedVisibility = "AutoJob_Visibility",
    .AutoOffVisibility = "AutoJob_Disabled_Visibility",
    .AutoOnVisibility = "AutoJob_Enabled_Visiblity",
    .CreditTextPerInstance = false,
    .Job1Handler = "BndEvt__Job_1_K2Node_ComponentBoundEvent_319_OnButtonClickedEvent__DelegateSignature",
    .Job2Handler = "BndEvt__Job_2_K2Node_ComponentBoundEvent_336_OnButtonClickedEvent__DelegateSignature",
    .Job3Handler = "BndEvt__Job_3_K2Node_ComponentBoundEvent_355_OnButtonClickedEvent__DelegateSignature",
    .CitizenPointsGetter = "Get_CitizenPoints",
    .AutoToggleDisplay = "UpdateAutoToggleDisplay",
    .NotEnoughCreditFragment = "ExecuteUbergraph_TerminalA_UI_3",
    .DeliveredFragment = "ExecuteUbergraph_TerminalA_UI_6",
    .JobToggleFlag = "Enabled",
    .SmileyAmount = "CreditAmount",
    .RingFlag = "Enable",
    .ProgressValue = "Percentage",
    .RingResetValue = 0.f,
    .ResetAllRingsOnNextStage = true,
    .KeepsIndicatorVisibility = false,
    .CallsFirstTimeActivation = true,
    .PlaySoundFunction = "PlayTerminalSounds",
};
}  // namespace

TerminalA_UI::TerminalA_UI() : WorkstationScreen(Variant) {}

void TerminalA_UI::UpdateAutoToggleDisplay() {
    // Set first, because the label is built from it: false gives "Off", then "Auto Job: Off". Both
    // strings are snapshots and don't follow a later change of IsAutomated until this runs again.
    DisplayAuto = IsAutomated ? "On" : "Off";
    AutoButtonText = Text::AsCultureInvariant("Auto Job: " + DisplayAuto);
}

// ---- Registration ----

VESKA_IMPLEMENT_GAME_CLASS(TerminalA_UI, "/Game/UI/Terminal/TerminalA_UI")

void TerminalA_UI::RegisterReflection(ClassBuilder<TerminalA_UI>& b) {
    using T = TerminalA_UI;
    using namespace screen_flags;
    // Widgets in name order, then the design in the screen's own order, then the event graph.
    screen::OrderedRegistrations widgets;
    // Add only stores the callback. The helper that receives the collection runs it before this
    // function returns, so capturing the builder by reference is enough.
    widgets.Add("Image_0", [&b](const char* n) { b.Property(n, &T::Image_0, WidgetVariable); });
    widgets.Add("Image_1", [&b](const char* n) { b.Property(n, &T::Image_1, WidgetVariable); });
    widgets.Add("Image_2", [&b](const char* n) { b.Property(n, &T::Image_2, WidgetVariable); });
    widgets.Add("Image_3", [&b](const char* n) { b.Property(n, &T::Image_3, WidgetVariable); });
    widgets.Add("Image_4", [&b](const char* n) { b.Property(n, &T::Image_4, WidgetVariable); });
    widgets.Add("Image_5", [&b](const char* n) { b.Property(n, &T::Image_5, WidgetVariable); });
    widgets.Add("Image_69", [&b](const char* n) { b.Property(n, &T::Image_69, WidgetVariable); });
    widgets.Add("Image_92", [&b](const char* n) { b.Property(n, &T::Image_92, WidgetVariable); });
    // Sorted by name and number, this lands before the variant's TextBlock_1 and TextBlock_6,
    // although those are added elsewhere.
    widgets.Add("TextBlock_0", [&b](const char* n) { b.Property(n, &T::TextBlock_0, BoundWidget); });
    RegisterWidgets(b, Variant, std::move(widgets));
    screen::OrderedRegistrations design;
    design.Add("Auto Button Text", [&b](const char* n) { b.Property(n, &T::AutoButtonText, Design); });
    design.Add("DisplayAuto", [&b](const char* n) { b.Property(n, &T::DisplayAuto, Design); });
    design.Add("ProgressVisibility", [&b](const char* n) { b.Property(n, &T::ProgressVisibility, Design); });
    // Every name here must match an entry letter for letter, including the space in "Auto Button
    // Text" and the variant's own spellings. An entry missing from this list is dropped without an
    // error, so a new design member has to be added in both places.
    RegisterDesignMembers(b, Variant, std::move(design),
                          {"Terminal", "TerminalBase", "TestDispatch", "RemainingTime", "CooldownText", "CurrentJobIndex",
                           "IsAutomated", "Auto Button Text", "DisplayAuto", "AutoJob_Visibility", "CreditText",
                           "AutoJob_Disabled_Visibility", "AutoJob_Enabled_Visiblity", "SelectedProgressMat",
                           "ProgressMaterials", "ProgressVisibility", "FirstPerson", "CursorVisibility",
                           "NotEnoughCreditDisplay", "CreditManager", "CitizenSystem"});
    RegisterEventGraphMembers(b, Variant);
    RegisterFunctions(b, Variant);
}

// Positions 0 to 22: backgrounds, job textures, the ring material, automate images, cursor, cues.
void TerminalA_UI::GetUsedAssetList(std::vector<DependencyRecord>& out) {
    // Positions matter, since the screen_cue constants index this list: cue 16 is entry 162, cue
    // 20 is 99 and cue 22 is 166. Inserting an entry before them would shift the sounds.
    AppendUsedAssets(out, {151, 120, 118, 152, 116, 153, 154, 155, 156, 157, 158, 159, 160, 161, 117, 121, 162, 123, 163, 164, 99, 165, 166});
}

void TerminalA_UI::GetDependencyList(std::vector<DependencyRecord>& out) {
    // The used assets go in first, so the later records don't move their positions.
    GetUsedAssetList(out);
    screen::AppendDependencies(out, 167, false);
}

// False because the screen A that the shared "Terminal" member refers to is this very class.
void TerminalA_UI::InitializeClass(DynamicClass& cls) { screen::InitializeClass(cls, TerminalA::StaticClass(), false); }

}  // namespace veska::game
