#include "game/terminal_screens/TerminalA_UI.h"

#include "game/module/GameTypes.h"
#include "game/terminal_screens/WorkstationScreenImpl.h"
#include "game/terminals/TerminalA.h"

namespace veska::game {

template class WorkstationScreen<TerminalA_UI, TerminalA>;

namespace {
const ScreenVariant Variant{"ExecuteUbergraph_TerminalA_UI_3", "ExecuteUbergraph_TerminalA_UI_6", 0.f, true, false};
}  // namespace

TerminalA_UI::TerminalA_UI() : WorkstationScreen(Variant) {}

void TerminalA_UI::UpdateAutoToggleDisplay() {
    DisplayAuto = IsAutomated ? "On" : "Off";
    AutoButtonText = Text::AsCultureInvariant("Auto Job: " + DisplayAuto);
}

// ---- Registration ----

VESKA_IMPLEMENT_GAME_CLASS(TerminalA_UI, "/Game/UI/Terminal/TerminalA_UI", "TerminalA_UI_C", "Engine",
                           ClassFlags::EditInlineNew | ClassFlags::DefaultToInstanced | ClassFlags::HasInstancedReference)

void TerminalA_UI::RegisterReflection(ClassBuilder<TerminalA_UI>& b) {
    using T = TerminalA_UI;
    using namespace screen_flags;
    // Widgets by name (a trailing number compares as a number), then the design, then the event graph.
    b.Property("ActivateUI", Own(&T::ActivateButton), WidgetVariable)
        .Property("AutoLocked", Own(&T::AutoLocked), WidgetVariable)
        .Property("Automate_DisabledButton", Own(&T::Automate_DisabledButton), WidgetVariable)
        .Property("Automate_EnabledButton", Own(&T::Automate_EnabledButton), WidgetVariable)
        .Property("CitizenPoints", Own(&T::CitizenPoints), BoundWidget)
        .Property("Image_0", &T::Image_0, WidgetVariable)
        .Property("Image_1", &T::Image_1, WidgetVariable)
        .Property("Image_2", &T::Image_2, WidgetVariable)
        .Property("Image_3", &T::Image_3, WidgetVariable)
        .Property("Image_4", &T::Image_4, WidgetVariable)
        .Property("Image_5", &T::Image_5, WidgetVariable)
        .Property("Image_69", &T::Image_69, WidgetVariable)
        .Property("Image_92", &T::Image_92, WidgetVariable)
        .Property("Job_1", Own(&T::Job_1), WidgetVariable)
        .Property("Job_2", Own(&T::Job_2), WidgetVariable)
        .Property("Job_3", Own(&T::Job_3), WidgetVariable)
        .Property("MouseCursor", Own(&T::MouseCursor), WidgetVariable)
        .Property("NotEnoughCreditOverlay", Own(&T::NotEnoughCreditOverlay), BoundWidget)
        .Property("ProgressBar_Stage1", Own(&T::ProgressBar_Stage1), WidgetVariable)
        .Property("ProgressBar_Stage2", Own(&T::ProgressBar_Stage2), WidgetVariable)
        .Property("ProgressBar_Stage3", Own(&T::ProgressBar_Stage3), WidgetVariable)
        .Property("TextBlock_0", &T::TextBlock_0, BoundWidget)
        .Property("TextBlock_1", Own(&T::DeliveredAmount), BoundWidget)
        .Property("TextBlock_6", Own(&T::CreditCounter), BoundWidget)
        .Property("WidgetSwitcher_1", Own(&T::PageSwitcher), WidgetVariable);
    b.Property("Terminal", Own(&T::OtherScreen), ScreenReference)
        .Property("TerminalBase", Own(&T::TerminalBase), WorkstationReference)
        .Property("TestDispatch", Own(&T::TestDispatch), Dispatcher)
        .Property("RemainingTime", Own(&T::RemainingTime), Design)
        .Property("CooldownText", Own(&T::CooldownText), Design)
        .Property("CurrentJobIndex", Own(&T::CurrentJobIndex), Design)
        .Property("IsAutomated", Own(&T::IsAutomated), Design)
        .Property("Auto Button Text", &T::AutoButtonText, Design)
        .Property("DisplayAuto", &T::DisplayAuto, Design)
        .Property("AutoJob_Visibility", Own(&T::AutoJobVisibility), Design)
        .Property("CreditText", Own(&T::CreditText), Design)
        .Property("AutoJob_Disabled_Visibility", Own(&T::AutoJobDisabledVisibility), Design)
        .Property("AutoJob_Enabled_Visiblity", Own(&T::AutoJobEnabledVisibility), Design)
        .Property("SelectedProgressMat", Own(&T::SelectedProgressMat), Design)
        .Property("ProgressMaterials", Own(&T::ProgressMaterials), Design)
        .Property("ProgressVisibility", &T::ProgressVisibility, Design)
        .Property("FirstPerson", Own(&T::FirstPerson), Design)
        .Property("CursorVisibility", Own(&T::CursorVisibility), Design)
        .Property("NotEnoughCreditDisplay", Own(&T::NotEnoughCreditDisplay), Design)
        .Property("CreditManager", Own(&T::CreditManager), Design)
        .Property("CitizenSystem", Own(&T::CitizenSystem), Design);
    RegisterEventGraphMembers(b, "CreditAmount", "Enable");

    // In ascending order of name, case ignored.
    b.Function("AddProgressMats", &T::AddProgressMats, {"Mat"}, Callable)
        .Function("AutoJob_Unlocked", &T::AutoJob_Unlocked, {}, Callable)
        .Function("BndEvt__Activate_K2Node_ComponentBoundEvent_85_OnButtonClickedEvent__DelegateSignature", &T::OnActivateClicked, {}, Handler)
        .Function("BndEvt__Automate_DisabledButton_K2Node_ComponentBoundEvent_178_OnButtonClickedEvent__DelegateSignature",
                  &T::OnAutomateOffClicked, {}, Handler)
        .Function("BndEvt__Button_3_K2Node_ComponentBoundEvent_377_OnButtonClickedEvent__DelegateSignature", &T::OnAutomateOnClicked, {},
                  Handler)
        .Function("BndEvt__Job_1_K2Node_ComponentBoundEvent_319_OnButtonClickedEvent__DelegateSignature", &T::OnJob1Clicked, {}, Handler)
        .Function("BndEvt__Job_2_K2Node_ComponentBoundEvent_336_OnButtonClickedEvent__DelegateSignature", &T::OnJob2Clicked, {}, Handler)
        .Function("BndEvt__Job_3_K2Node_ComponentBoundEvent_355_OnButtonClickedEvent__DelegateSignature", &T::OnJob3Clicked, {}, Handler)
        .Function("Construct", &T::Construct, {}, EngineEvent)
        .Function("DriveProgressRing", &T::DriveProgressRing, {}, Callable)
        .Function("ExecuteUbergraph_TerminalA_UI_3", &T::NotEnoughCreditFragment, {"EntryPoint"}, Fragment)
        .Function("ExecuteUbergraph_TerminalA_UI_6", &T::DeliveredFragment, {"EntryPoint"}, Fragment)
        .Function("Get_CitizenPoints", &T::GetCitizenPointsText, {}, Getter)
        .Function("GetCreditAmount", &T::GetCreditAmount, {}, Getter)
        .Function("HandleMouseCursor", &T::HandleMouseCursor, {}, Callable)
        .Function("JobButtonToggle", &T::JobButtonToggle, {"JobIndex", "Enabled"}, Callable)
        .Function("LinkCitizenSystem", &T::LinkCitizenSystem, {}, Callable)
        .Function("LinkCreditSystem", &T::LinkCreditSystem, {}, Callable)
        .Function("LinkFirstPerson", &T::LinkFirstPerson, {}, Callable)
        .Function("LinkProgressMats", &T::LinkProgressMats, {}, Callable)
        .Function("MoveToNextArea", &T::MoveToNextArea, {}, Callable)
        .Function("NotEnoughCredit", &T::NotEnoughCredit, {}, Callable)
        .Function("PerformJob", &T::PerformJob, {}, Callable)
        .Function("ResetAllProgressToZero", &T::ResetAllProgressToZero, {}, Callable)
        .Function("SetCreditText", &T::SetCreditText, {"EarnedCredit"}, Callable)
        .Function("SetSelectedMat", &T::SetSelectedMat, {"Index"}, Callable)
        .Function("ShowSmiley", &T::ShowSmiley, {"CreditAmount"}, Callable)
        .Function("ShowUnlock", &T::ShowUnlock, {}, Callable)
        .Function("Tick", &T::Tick, {"MyGeometry", "InDeltaTime"}, EngineEvent)
        .Function("ToggleProgressVisibility", &T::ToggleProgressVisibility, {"Index", "Enabled"}, Callable)
        .Function("ToggleRingVisibility", &T::ToggleRingVisibility, {"Enable"}, Callable)
        .Function("UpdateAutoToggleDisplay", &T::UpdateAutoToggleDisplay, {}, Callable)
        .Function("UpdateNextJob", &T::UpdateNextJob, {"NextJobIndex"}, Callable)
        .Function("UpdateProgressPercentage", &T::UpdateProgressPercentage, {"Percentage"}, Callable);
    RegisterDispatcherSignature(b);
}

// Positions 0 to 22: backgrounds, job textures, the ring material, automate images, cursor, cues.
void TerminalA_UI::GetUsedAssetList(std::vector<DependencyRecord>& out) {
    AppendUsedAssets(out, {151, 120, 118, 152, 116, 153, 154, 155, 156, 157, 158, 159, 160, 161, 117, 121, 162, 123, 163, 164, 99, 165, 166});
}

void TerminalA_UI::GetDependencyList(std::vector<DependencyRecord>& out) {
    GetUsedAssetList(out);
    screen::AppendDependencies(out, 167, false);
}

void TerminalA_UI::InitializeClass(DynamicClass& cls) { screen::InitializeClass(cls, TerminalA::StaticClass(), false); }

}  // namespace veska::game
