#include "game/terminal_screens/TerminalB_UI.h"

#include "game/module/GameTypes.h"
#include "game/terminal_screens/TerminalA_UI.h"
#include "game/terminal_screens/WorkstationScreenImpl.h"
#include "game/terminals/TerminalB.h"

namespace veska::game {

template class WorkstationScreen<TerminalB_UI, TerminalB>;

namespace {
const ScreenVariant Variant{"ExecuteUbergraph_TerminalB_UI_3", "ExecuteUbergraph_TerminalB_UI_6", 1.f, false, true};
}  // namespace

TerminalB_UI::TerminalB_UI() : WorkstationScreen(Variant) {}

// ---- Registration ----

VESKA_IMPLEMENT_GAME_CLASS(TerminalB_UI, "/Game/UI/Terminal/TerminalB_UI", "TerminalB_UI_C", "Engine",
                           ClassFlags::EditInlineNew | ClassFlags::DefaultToInstanced | ClassFlags::HasInstancedReference)

void TerminalB_UI::RegisterReflection(ClassBuilder<TerminalB_UI>& b) {
    using T = TerminalB_UI;
    using namespace screen_flags;
    // Widgets by name (a trailing number compares as a number), then the design, then the event graph.
    b.Property("AutoLocked", Own(&T::AutoLocked), WidgetVariable)
        .Property("Automate_DisabledButton", Own(&T::Automate_DisabledButton), WidgetVariable)
        .Property("Automate_EnabledButton", Own(&T::Automate_EnabledButton), WidgetVariable)
        .Property("Button_Activate", Own(&T::ActivateButton), WidgetVariable)
        .Property("CitizenPoints", Own(&T::CitizenPoints), BoundWidget)
        .Property("CreditDisplay", Own(&T::CreditCounter), BoundWidget)
        .Property("Image_0", &T::Image_0, WidgetVariable)
        .Property("Image_1", &T::Image_1, WidgetVariable)
        .Property("Image_2", &T::Image_2, WidgetVariable)
        .Property("Image_3", &T::Image_3, WidgetVariable)
        .Property("Image_4", &T::Image_4, WidgetVariable)
        .Property("Image_5", &T::Image_5, WidgetVariable)
        .Property("Job_1", Own(&T::Job_1), WidgetVariable)
        .Property("Job_2", Own(&T::Job_2), WidgetVariable)
        .Property("Job_3", Own(&T::Job_3), WidgetVariable)
        .Property("MouseCursor", Own(&T::MouseCursor), WidgetVariable)
        .Property("NotEnoughCreditOverlay", Own(&T::NotEnoughCreditOverlay), BoundWidget)
        .Property("ProgressBar_Stage1", Own(&T::ProgressBar_Stage1), WidgetVariable)
        .Property("ProgressBar_Stage2", Own(&T::ProgressBar_Stage2), WidgetVariable)
        .Property("ProgressBar_Stage3", Own(&T::ProgressBar_Stage3), WidgetVariable)
        .Property("TextBlock_36", Own(&T::DeliveredAmount), BoundWidget)
        .Property("TextBlock_55", &T::TextBlock_55, BoundWidget)
        .Property("WidgetSwitcher_0", Own(&T::PageSwitcher), WidgetVariable);
    b.Property("Terminal", Own(&T::OtherScreen), ScreenReference)
        .Property("TerminalBase", Own(&T::TerminalBase), WorkstationReference)
        .Property("TestDispatch", Own(&T::TestDispatch), Dispatcher)
        .Property("RemainingTime", Own(&T::RemainingTime), Design)
        .Property("CooldownText", Own(&T::CooldownText), Design)
        .Property("CurrentJobIndex", Own(&T::CurrentJobIndex), Design)
        .Property("isAutomated", Own(&T::IsAutomated), Design)
        .Property("CreditText", Own(&T::CreditText), PropertyFlags::EditAnywhere)
        .Property("AutoJobVisibility", Own(&T::AutoJobVisibility), Design)
        .Property("AutoJobDisabledVisbility", Own(&T::AutoJobDisabledVisibility), Design)
        .Property("AutoJobEnabledVisibility", Own(&T::AutoJobEnabledVisibility), Design)
        .Property("UnlockCostDisplay", &T::UnlockCostDisplay, Design)
        .Property("ProgressMaterials", Own(&T::ProgressMaterials), Design)
        .Property("SelectedProgressMat", Own(&T::SelectedProgressMat), Design)
        .Property("IndicatorVisibility", Own(&T::IndicatorVisibility), Design)
        .Property("FirstPerson", Own(&T::FirstPerson), Design)
        .Property("CursorVisibility", Own(&T::CursorVisibility), Design)
        .Property("NotEnoughCreditDisplay", Own(&T::NotEnoughCreditDisplay), Design)
        .Property("CreditManager", Own(&T::CreditManager), Design)
        .Property("CitizenSystem", Own(&T::CitizenSystem), Design);
    RegisterEventGraphMembers(b, "Credits", "Enabled");

    // In ascending order of name, case ignored. The job buttons' handlers carry other buttons' names.
    b.Function("AddProgressMats", &T::AddProgressMats, {"Mat"}, Callable)
        .Function("AutoJob_Unlocked", &T::AutoJob_Unlocked, {}, Callable)
        .Function("BndEvt__Activate_K2Node_ComponentBoundEvent_85_OnButtonClickedEvent__DelegateSignature", &T::OnActivateClicked, {}, Handler)
        .Function("BndEvt__Automate_DisabledButton_K2Node_ComponentBoundEvent_178_OnButtonClickedEvent__DelegateSignature",
                  &T::OnAutomateOffClicked, {}, Handler)
        .Function("BndEvt__Button_1_K2Node_ComponentBoundEvent_90_OnButtonClickedEvent__DelegateSignature", &T::OnJob1Clicked, {}, Handler)
        .Function("BndEvt__Button_38_K2Node_ComponentBoundEvent_220_OnButtonClickedEvent__DelegateSignature", &T::OnJob2Clicked, {}, Handler)
        .Function("BndEvt__Button_39_K2Node_ComponentBoundEvent_240_OnButtonClickedEvent__DelegateSignature", &T::OnJob3Clicked, {}, Handler)
        .Function("BndEvt__Button_3_K2Node_ComponentBoundEvent_377_OnButtonClickedEvent__DelegateSignature", &T::OnAutomateOnClicked, {},
                  Handler)
        .Function("Construct", &T::Construct, {}, EngineEvent)
        .Function("DriveProgressRing", &T::DriveProgressRing, {}, Callable)
        .Function("ExecuteUbergraph_TerminalB_UI_3", &T::NotEnoughCreditFragment, {"EntryPoint"}, Fragment)
        .Function("ExecuteUbergraph_TerminalB_UI_6", &T::DeliveredFragment, {"EntryPoint"}, Fragment)
        .Function("Get_CitizenPoints_Text_0", &T::GetCitizenPointsText, {}, Getter)
        .Function("GetCreditAmount", &T::GetCreditAmount, {}, Getter)
        .Function("HandleMouseCursor", &T::HandleMouseCursor, {}, Callable)
        .Function("JobButtonToggle", &T::JobButtonToggle, {"JobIndex", "IsEnabled"}, Callable)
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
        .Function("ShowSmiley", &T::ShowSmiley, {"Credits"}, Callable)
        .Function("ShowUnlock", &T::ShowUnlock, {}, Callable)
        .Function("Tick", &T::Tick, {"MyGeometry", "InDeltaTime"}, EngineEvent)
        .Function("ToggleProgressVisibility", &T::ToggleProgressVisibility, {"Index", "Enabled"}, Callable)
        .Function("ToggleRingVisibility", &T::ToggleRingVisibility, {"Enabled"}, Callable)
        .Function("UpdateAutoToggleDIsplay", &T::UpdateAutoToggleDisplay, {}, Callable)
        .Function("UpdateNextJob", &T::UpdateNextJob, {"NextJobIndex"}, Callable)
        .Function("UpdateProgressPercentage", &T::UpdateProgressPercentage, {"Percentage"}, Callable);
    RegisterDispatcherSignature(b);
}

// As A's, with the ration textures at 2 and 8 and the backgrounds moved to 0, 1, 3 and 4.
void TerminalB_UI::GetUsedAssetList(std::vector<DependencyRecord>& out) {
    AppendUsedAssets(out, {120, 118, 186, 116, 151, 153, 154, 155, 143, 157, 158, 159, 160, 161, 117, 121, 162, 123, 163, 164, 99, 165, 166});
}

void TerminalB_UI::GetDependencyList(std::vector<DependencyRecord>& out) {
    GetUsedAssetList(out);
    screen::AppendDependencies(out, 187, true);
}

void TerminalB_UI::InitializeClass(DynamicClass& cls) { screen::InitializeClass(cls, TerminalB::StaticClass(), true); }

}  // namespace veska::game
