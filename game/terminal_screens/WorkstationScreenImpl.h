/*
 * Runs a workstation's in-world screen: button clicks go to the workstation held in TerminalBase,
 * and pages, rings, texts and sounds show the outcome. Construct must come first, because it finds
 * that workstation, fills ProgressMaterials and stores the player and the two managers that later
 * calls read. From then on, Tick redraws the selected ring and moves the cursor, while
 * CurrentJobIndex decides which job button and ring the stage methods act on. Feedback that lasts
 * a second is split into fragments, which a delay re-enters by name. Names, cues and small
 * differences in behaviour come from the ScreenVariant, and the Register methods publish the
 * members and functions under those names.
 */
#pragma once
// The behaviour of the workstation screens (WorkstationScreen.h). Included by the three screen
// sources, each of which instantiates the template for its own class and workstation.
#include "engine/audio/SoundBase.h"
#include "engine/core/ScriptOps.h"
#include "engine/object/CallByName.h"
#include "engine/world/GameplayStatics.h"
#include "engine/world/SystemLibrary.h"
#include "engine/ui/WidgetInteractionComponent.h"
#include "game/economy/CitizenSystem.h"
#include "game/economy/CreditSystem.h"
#include "game/player/FirstPersonCharacter.h"
#include "game/terminal_screens/WorkstationScreen.h"

namespace veska::game {

namespace screen_detail {
// Call sites of the two delays (one pending delay each).
inline constexpr int32_t NotEnoughCreditDelayId = 3;
// Differs from the id above so that the overlay's wait and the delivered page's wait can be
// pending at the same time on one screen.
inline constexpr int32_t DeliveredDelayId = 6;
inline constexpr float FeedbackSeconds = 1.f;
// Adds one function to the list of those registered in name order; `params` are its parameter
// names, whose count the registration checks against the signature.
template <auto Fn, class Self>
void AddFunction(screen::OrderedRegistrations& list, ClassBuilder<Self>& b, const char* name, std::vector<const char*> params, uint32_t flags) {
    // The closure holds the builder by reference but copies the parameter names, so the list has
    // to be registered while the builder is alive. The branches pass on at most two names; a
    // function with three parameters needs a further branch.
    list.Add(name, [&b, params, flags](const char* n) {
        if (params.empty()) b.template Function<Fn>(n, {}, flags);
        else if (params.size() == 1) b.template Function<Fn>(n, {params[0]}, flags);
        else b.template Function<Fn>(n, {params[0], params[1]}, flags);
    });
}
}  // namespace screen_detail

// The registration of the screens' members and functions, by kind.
namespace screen_flags {
inline constexpr uint64_t WidgetVariable = PropertyFlags::WidgetVariable;
inline constexpr uint64_t BoundWidget = PropertyFlags::BoundWidget;
inline constexpr uint64_t Design = PropertyFlags::EditDefaultsOnly;
inline constexpr uint64_t ScreenReference = PropertyFlags::EditAnywhere | PropertyFlags::ExportObject | PropertyFlags::InstancedReference;
inline constexpr uint64_t WorkstationReference = PropertyFlags::EditInstanceOnly;
inline constexpr uint64_t Dispatcher = PropertyFlags::Dispatcher;
inline constexpr uint64_t Temporary = PropertyFlags::Temporary;

// Workstation events, internal events and functions.
inline constexpr uint32_t Callable = FunctionFlags::Callable;
inline constexpr uint32_t Getter = FunctionFlags::Callable | FunctionFlags::BlueprintPure;
inline constexpr uint32_t Handler = FunctionFlags::BoundHandler;
inline constexpr uint32_t EngineEvent = FunctionFlags::EngineEvent | FunctionFlags::BlueprintCosmetic;
// Entered only by the latent-action manager, by name.
inline constexpr uint32_t Fragment = FunctionFlags::Public | FunctionFlags::Native | FunctionFlags::Final;
}  // namespace screen_flags

template <class Self, class Workstation>
WorkstationScreen<Self, Workstation>::WorkstationScreen(const ScreenVariant& variant) : variant_(variant) {
    // The screen paints nothing of its own. Its darkening tint is its tree file's.
    bCanEverPaint = false;
}

// The list comes in by value, so a caller can put widgets of its own into it first and have them
// registered together with the shared ones. Names taken from the variant are those that can differ
// between screens; the member behind them stays the same.
template <class Self, class Workstation>
void WorkstationScreen<Self, Workstation>::RegisterWidgets(ClassBuilder<Self>& b, const ScreenVariant& v, screen::OrderedRegistrations widgets) {
    using W = WorkstationScreen;
    // Nothing is registered at this point. The closure only remembers member and flags, and the
    // builder is called once the list is complete and its order is known.
    auto add = [&](const char* name, auto member, uint64_t flags) {
        widgets.Add(name, [&b, member, flags](const char* n) { b.Property(n, Own(member), flags); });
    };
    const uint64_t variable = screen_flags::WidgetVariable;
    const uint64_t bound = screen_flags::BoundWidget;
    add(v.ActivateButton, &W::ActivateButton, variable);
    add("AutoLocked", &W::AutoLocked, variable);
    add("Automate_DisabledButton", &W::Automate_DisabledButton, variable);
    add("Automate_EnabledButton", &W::Automate_EnabledButton, variable);
    add("CitizenPoints", &W::CitizenPoints, bound);
    add(v.CreditCounter, &W::CreditCounter, bound);
    add(v.DeliveredAmount, &W::DeliveredAmount, bound);
    add("Job_1", &W::Job_1, variable);
    add("Job_2", &W::Job_2, variable);
    add("Job_3", &W::Job_3, variable);
    add("MouseCursor", &W::MouseCursor, variable);
    add("NotEnoughCreditOverlay", &W::NotEnoughCreditOverlay, bound);
    add("ProgressBar_Stage1", &W::ProgressBar_Stage1, variable);
    add("ProgressBar_Stage2", &W::ProgressBar_Stage2, variable);
    add("ProgressBar_Stage3", &W::ProgressBar_Stage3, variable);
    add(v.PageSwitcher, &W::PageSwitcher, variable);
    widgets.RegisterAsWidgets();
}

// Unlike the widgets, these members are registered in the sequence the caller gives in `order`, so
// the sequence of the add calls below does not decide the result.
template <class Self, class Workstation>
void WorkstationScreen<Self, Workstation>::RegisterDesignMembers(ClassBuilder<Self>& b, const ScreenVariant& v,
                                                                 screen::OrderedRegistrations members, const std::vector<std::string>& order) {
    using W = WorkstationScreen;
    using namespace screen_flags;
    auto add = [&](const char* name, auto member, uint64_t flags) {
        members.Add(name, [&b, member, flags](const char* n) { b.Property(n, Own(member), flags); });
    };
    // The registered name and the member differ here: "Terminal" is the reference to another
    // screen, while the workstation is "TerminalBase" on the next line.
    add("Terminal", &W::OtherScreen, ScreenReference);
    add("TerminalBase", &W::TerminalBase, WorkstationReference);
    add("TestDispatch", &W::TestDispatch, Dispatcher);
    add("RemainingTime", &W::RemainingTime, Design);
    add("CooldownText", &W::CooldownText, Design);
    add("CurrentJobIndex", &W::CurrentJobIndex, Design);
    add(v.AutomatedFlag, &W::IsAutomated, Design);
    add(v.AutoLockedVisibility, &W::AutoJobVisibility, Design);
    // The variant decides whether this text can be edited on each placed instance or only in the
    // class defaults.
    add("CreditText", &W::CreditText, v.CreditTextPerInstance ? PropertyFlags::EditAnywhere : Design);
    add(v.AutoOffVisibility, &W::AutoJobDisabledVisibility, Design);
    add(v.AutoOnVisibility, &W::AutoJobEnabledVisibility, Design);
    add("SelectedProgressMat", &W::SelectedProgressMat, Design);
    add("ProgressMaterials", &W::ProgressMaterials, Design);
    add("IndicatorVisibility", &W::IndicatorVisibility, Design);
    add("FirstPerson", &W::FirstPerson, Design);
    add("CursorVisibility", &W::CursorVisibility, Design);
    add("NotEnoughCreditDisplay", &W::NotEnoughCreditDisplay, Design);
    add("CreditManager", &W::CreditManager, Design);
    add("CitizenSystem", &W::CitizenSystem, Design);
    members.RegisterInOrder(order);
}

// Publishes the members that hold event arguments and call results between steps. They are marked
// temporary, as they are working values and not settings.
template <class Self, class Workstation>
void WorkstationScreen<Self, Workstation>::RegisterEventGraphMembers(ClassBuilder<Self>& b, const ScreenVariant& v) {
    using W = WorkstationScreen;
    const uint64_t temp = screen_flags::Temporary;
    // Both names end in the variant's own parameter name, the same one RegisterFunctions gives to
    // ShowSmiley and ToggleRingVisibility, so the stored argument and the parameter cannot drift
    // apart.
    const std::string smiley = std::string("K2Node_CustomEvent_") + v.SmileyAmount;
    const std::string ring = std::string("K2Node_CustomEvent_") + v.RingFlag;
    b.Property("K2Node_Event_MyGeometry", Own(&W::tickGeometry_), temp)
        .Property("K2Node_Event_InDeltaTime", Own(&W::tickDeltaTime_), temp)
        .Property("CallFunc_GetAllActorsOfClass_OutActors", Own(&W::foundActors_), temp)
        .Property("CallFunc_Array_Get_Item", Own(&W::firstActor_), temp)
        .Property("CallFunc_ActivateTerminal_Activated", Own(&W::activated_), temp)
        .Property(smiley.c_str(), Own(&W::smileyAmount_), temp)
        .Property("K2Node_CustomEvent_EarnedCredit", Own(&W::earnedCredit_), temp)
        .Property("K2Node_CustomEvent_NextJobIndex", Own(&W::nextJobIndex_), temp)
        .Property(ring.c_str(), Own(&W::ringEnable_), temp);
}

template <class Self, class Workstation>
void WorkstationScreen<Self, Workstation>::RegisterFunctions(ClassBuilder<Self>& b, const ScreenVariant& v) {
    using W = WorkstationScreen;
    using namespace screen_flags;
    using screen_detail::AddFunction;
    // The list sorts by name, and several names come from the variant, so the final order can
    // differ between screens. A new function can be added at any place in this block.
    screen::OrderedRegistrations functions;
    AddFunction<&W::AddProgressMats>(functions, b, "AddProgressMats", {"Mat"}, Callable);
    AddFunction<&W::AutoJob_Unlocked>(functions, b, "AutoJob_Unlocked", {}, Callable);
    AddFunction<&W::OnActivateClicked>(functions, b, "BndEvt__Activate_K2Node_ComponentBoundEvent_85_OnButtonClickedEvent__DelegateSignature", {}, Handler);
    AddFunction<&W::OnAutomateOffClicked>(functions, b, "BndEvt__Automate_DisabledButton_K2Node_ComponentBoundEvent_178_OnButtonClickedEvent__DelegateSignature",
        {}, Handler);
    // Despite the "Button_3" in the registered name, this is the click that turns automation off.
    AddFunction<&W::OnAutomateOnClicked>(functions, b, "BndEvt__Button_3_K2Node_ComponentBoundEvent_377_OnButtonClickedEvent__DelegateSignature", {}, Handler);
    AddFunction<&W::OnJob1Clicked>(functions, b, v.Job1Handler, {}, Handler);
    AddFunction<&W::OnJob2Clicked>(functions, b, v.Job2Handler, {}, Handler);
    AddFunction<&W::OnJob3Clicked>(functions, b, v.Job3Handler, {}, Handler);
    AddFunction<&W::Construct>(functions, b, "Construct", {}, EngineEvent);
    AddFunction<&W::DriveProgressRing>(functions, b, "DriveProgressRing", {}, Callable);
    // This name must be the one the fragment passes to its own Delay call, since the resume looks
    // the function up by name. The same holds for DeliveredFragment below.
    AddFunction<&W::NotEnoughCreditFragment>(functions, b, v.NotEnoughCreditFragment, {"EntryPoint"}, Fragment);
    AddFunction<&W::DeliveredFragment>(functions, b, v.DeliveredFragment, {"EntryPoint"}, Fragment);
    AddFunction<&W::GetCitizenPointsText>(functions, b, v.CitizenPointsGetter, {}, Getter);
    AddFunction<&W::GetCreditAmount>(functions, b, "GetCreditAmount", {}, Getter);
    AddFunction<&W::HandleMouseCursor>(functions, b, "HandleMouseCursor", {}, Callable);
    AddFunction<&W::JobButtonToggle>(functions, b, "JobButtonToggle", {"JobIndex", v.JobToggleFlag}, Callable);
    AddFunction<&W::LinkCitizenSystem>(functions, b, "LinkCitizenSystem", {}, Callable);
    AddFunction<&W::LinkCreditSystem>(functions, b, "LinkCreditSystem", {}, Callable);
    AddFunction<&W::LinkFirstPerson>(functions, b, "LinkFirstPerson", {}, Callable);
    AddFunction<&W::LinkProgressMats>(functions, b, "LinkProgressMats", {}, Callable);
    AddFunction<&W::MoveToNextArea>(functions, b, "MoveToNextArea", {}, Callable);
    AddFunction<&W::NotEnoughCredit>(functions, b, "NotEnoughCredit", {}, Callable);
    AddFunction<&W::PerformJob>(functions, b, "PerformJob", {}, Callable);
    AddFunction<&W::ResetAllProgressToZero>(functions, b, "ResetAllProgressToZero", {}, Callable);
    AddFunction<&W::SetCreditText>(functions, b, "SetCreditText", {"EarnedCredit"}, Callable);
    AddFunction<&W::SetSelectedMat>(functions, b, "SetSelectedMat", {"Index"}, Callable);
    AddFunction<&W::ShowSmiley>(functions, b, "ShowSmiley", {v.SmileyAmount}, Callable);
    AddFunction<&W::ShowUnlock>(functions, b, "ShowUnlock", {}, Callable);
    AddFunction<&W::Tick>(functions, b, "Tick", {"MyGeometry", "InDeltaTime"}, EngineEvent);
    AddFunction<&W::ToggleProgressVisibility>(functions, b, "ToggleProgressVisibility", {"Index", "Enabled"}, Callable);
    AddFunction<&W::ToggleRingVisibility>(functions, b, "ToggleRingVisibility", {v.RingFlag}, Callable);
    AddFunction<&W::UpdateAutoToggleDisplay>(functions, b, v.AutoToggleDisplay, {}, Callable);
    AddFunction<&W::UpdateNextJob>(functions, b, "UpdateNextJob", {"NextJobIndex"}, Callable);
    AddFunction<&W::UpdateProgressPercentage>(functions, b, "UpdateProgressPercentage", {v.ProgressValue}, Callable);
    functions.RegisterAsFunctions();
    // Then the dispatcher's signature, without parameters.
    const uint32_t signature = FunctionFlags::Public | FunctionFlags::Delegate | FunctionFlags::MulticastDelegate;
    // The signature only describes what handlers of the dispatcher look like, so its body does
    // nothing.
    b.GetClass().AddFunction(std::make_unique<Function>(Name("TestDispatch__DelegateSignature"), signature, std::vector<FunctionParam>{},
                                                        [](Object*, ParamBlock&) {}));
}

// ---- Engine events ----

template <class Self, class Workstation>
void WorkstationScreen<Self, Workstation>::Construct() {
    // The first workstation of the screen's class, not necessarily the one that carries it.
    GetAllActorsOfClass(this, Workstation::StaticClass(), foundActors_);
    firstActor_ = ArrayGet(foundActors_, 0);
    TerminalBase = Cast<Workstation>(firstActor_);
    // Hands this screen to the workstation. The cast down to Self is valid because the template is
    // the base of the class it is instantiated for.
    if (Workstation* workstation = TerminalBase.Get()) workstation->SaveTerminalUI(static_cast<Self*>(this));
    UpdateAutoToggleDisplay();
    // Must run before SetSelectedMat(0), which reads the first entry of the array filled here.
    LinkProgressMats();
    SetSelectedMat(0);
    // The three links are looked up here and then reused by the cursor and the counters. A manager
    // that does not exist yet leaves its counter at 0 until its Link function is called again.
    LinkFirstPerson();
    LinkCreditSystem();
    LinkCitizenSystem();
}

template <class Self, class Workstation>
void WorkstationScreen<Self, Workstation>::Tick(Geometry MyGeometry, float InDeltaTime) {
    tickGeometry_ = MyGeometry;
    tickDeltaTime_ = InDeltaTime;
    // The ring is computed afresh from the workstation's remaining time and not advanced by the
    // frame time, so uneven frames add up to no error.
    DriveProgressRing();
    HandleMouseCursor();
}

// ---- Pages and feedback ----

template <class Self, class Workstation>
void WorkstationScreen<Self, Workstation>::SelectPage(ScreenPage page) {
    // Once the move-on page has been shown, no later call changes the page. If MoveToNextArea
    // comes during the one-second delivered page, the pending resume still asks for the job page,
    // and this line turns it down.
    if (movedOn_) return;
    // The value of the enum is used directly as the child index in the switcher, so the order of
    // ScreenPage and that of the pages in the tree must match.
    if (WidgetSwitcher* pages = PageSwitcher.Get()) pages->SetActiveWidgetIndex(static_cast<int32_t>(page));
    // Latches only if there was a switcher to show the page. Any other page leaves the flag false.
    movedOn_ = page == ScreenPage::MoveOn && PageSwitcher.Get();
}

// Plays through the workstation, so a screen without one stays silent. The number is an index into
// the used assets of the concrete screen class, which lets each screen supply its own sound for
// the same cue.
template <class Self, class Workstation>
void WorkstationScreen<Self, Workstation>::PlayCue(int32_t usedAsset) {
    Workstation* workstation = TerminalBase.Get();
    if (!workstation) return;
    SoundCue* cue = GetUsedAsset<SoundCue>(Self::StaticClass(), usedAsset);
    // Called by name because the variant chooses the function; its parameter has to be called
    // "Sound" for the argument to match.
    CallByName(workstation, variant_.PlaySoundFunction, Arg("Sound", cue));
}

template <class Self, class Workstation>
void WorkstationScreen<Self, Workstation>::ShowUnlock() {
    SelectPage(ScreenPage::Unlock);
}

// The last page change a screen makes: SelectPage ignores all requests after this one has taken
// effect.
template <class Self, class Workstation>
void WorkstationScreen<Self, Workstation>::MoveToNextArea() {
    SelectPage(ScreenPage::MoveOn);
}

template <class Self, class Workstation>
void WorkstationScreen<Self, Workstation>::OnActivateClicked() {
    // An active workstation leaves the result as it was, so the previous click's outcome repeats.
    if (Workstation* workstation = TerminalBase.Get()) workstation->ActivateTerminal(activated_);
    // A refused activation ends here, leaving page, sound and selected ring unchanged.
    if (!activated_) return;
    SelectPage(ScreenPage::Job);
    PlayCue(screen_cue::UnlockWorkstation);
    SetSelectedMat(0);
    // The call by name keeps the template compiling for a Workstation type that has no such
    // function; the variant says which screens make the call.
    if (variant_.CallsFirstTimeActivation) CallByName(TerminalBase.Get(), "FirstTimeActivation");
}

template <class Self, class Workstation>
void WorkstationScreen<Self, Workstation>::NotEnoughCredit() {
    NotEnoughCreditFragment(NotEnoughCreditEntry);
}

// One function with two entries. The first shows the overlay, starts the delay and returns at
// once; the latent-action manager later calls it again with the resume number, which hides the
// overlay. Other numbers do nothing.
template <class Self, class Workstation>
void WorkstationScreen<Self, Workstation>::NotEnoughCreditFragment(int32_t EntryPoint) {
    switch (EntryPoint) {
        case NotEnoughCreditEntry:
            NotEnoughCreditDisplay = ESlateVisibility::Visible;
            PlayCue(screen_cue::NotEnoughCredit);
            // A second call while the overlay is up starts no second delay.
            Delay(this, screen_detail::FeedbackSeconds,
                  {NotEnoughCreditResume, screen_detail::NotEnoughCreditDelayId, Name(variant_.NotEnoughCreditFragment), this});
            return;
        // With calls at 0 s and 0.5 s the cue plays twice, but the overlay still disappears about
        // 1 s after the first call, as the second starts no wait of its own.
        case NotEnoughCreditResume: NotEnoughCreditDisplay = ESlateVisibility::Hidden; return;
        default: return;
    }
}

template <class Self, class Workstation>
void WorkstationScreen<Self, Workstation>::ShowSmiley(int32_t CreditAmount) {
    // Stored in a member because the fragment takes nothing but an entry number.
    smileyAmount_ = CreditAmount;
    DeliveredFragment(DeliveredEntry);
}

template <class Self, class Workstation>
void WorkstationScreen<Self, Workstation>::DeliveredFragment(int32_t EntryPoint) {
    switch (EntryPoint) {
        case DeliveredEntry:
            // The text is set before the page is shown, so the page never appears with the
            // previous amount. A second delivery at 0.4 s replaces the amount, yet the job page
            // still returns about 1 s after the first.
            SetCreditText(smileyAmount_);
            SelectPage(ScreenPage::Delivered);
            Delay(this, screen_detail::FeedbackSeconds,
                  {DeliveredResume, screen_detail::DeliveredDelayId, Name(variant_.DeliveredFragment), this});
            return;
        case DeliveredResume:
            // Whatever page shows now.
            SelectPage(ScreenPage::Job);
            // Plays even when SelectPage has turned the job page down, because the cue does not
            // depend on the page.
            PlayCue(screen_cue::JobComplete);
            return;
        default: return;
    }
}

template <class Self, class Workstation>
void WorkstationScreen<Self, Workstation>::SetCreditText(int32_t EarnedCredit) {
    earnedCredit_ = EarnedCredit;
    // Marked culture-invariant, so localisation leaves the finished string as it is.
    CreditText = Text::AsCultureInvariant(screen::EarnedCreditString(earnedCredit_));
}

// ---- Stages ----

template <class Self, class Workstation>
void WorkstationScreen<Self, Workstation>::PerformJob() {
    if (Workstation* workstation = TerminalBase.Get()) workstation->TerminalInteract();
    // Also when the press only shortened a running stage.
    PlayCue(screen_cue::FirstStageComplete);
    // The index is read after the interaction. Should that call have advanced the stage, the ring
    // that appears is the new stage's.
    ToggleProgressVisibility(CurrentJobIndex, true);
}

// Closes the old stage, then opens the new one; CurrentJobIndex changes between the two halves, so
// their order matters. Going from 0 to 1 disables Job_1, hides the first ring, resets the rings,
// enables Job_2 and selects the second material. The new ring is not shown here: PerformJob or
// ToggleRingVisibility does that.
template <class Self, class Workstation>
void WorkstationScreen<Self, Workstation>::UpdateNextJob(int32_t NextJobIndex) {
    nextJobIndex_ = NextJobIndex;
    JobButtonToggle(CurrentJobIndex, false);
    ToggleProgressVisibility(CurrentJobIndex, false);
    ResetAllProgressToZero();
    CurrentJobIndex = nextJobIndex_;
    JobButtonToggle(CurrentJobIndex, true);
    SetSelectedMat(CurrentJobIndex);
    // All rings already hold the variant's reset value from the call above. The choice concerns
    // the newly selected ring: it either keeps that value or is set to exactly 0. The next Tick
    // overwrites it from the workstation's times in both cases.
    if (variant_.ResetAllRingsOnNextStage) ResetAllProgressToZero();
    else UpdateProgressPercentage(0.f);
    PlayCue(screen_cue::SecondStageComplete);
}

// Acts on whichever stage is current at the time of the call, so after UpdateNextJob it reaches
// the new ring and no longer the old one.
template <class Self, class Workstation>
void WorkstationScreen<Self, Workstation>::ToggleRingVisibility(bool Enable) {
    ringEnable_ = Enable;
    ToggleProgressVisibility(CurrentJobIndex, ringEnable_);
}

// Stage indices count from 0 and widget names from 1, so index 2 is Job_3. Any other index gives
// null, which the caller tests before use.
template <class Self, class Workstation>
Button* WorkstationScreen<Self, Workstation>::JobButton(int32_t index) const {
    switch (index) {
        case 0: return Job_1.Get();
        case 1: return Job_2.Get();
        case 2: return Job_3.Get();
        default: return nullptr;
    }
}

// Uses the same index as JobButton and ProgressMaterials, so that button, ring and material of a
// stage stay together.
template <class Self, class Workstation>
Image* WorkstationScreen<Self, Workstation>::Ring(int32_t index) const {
    switch (index) {
        case 0: return ProgressBar_Stage1.Get();
        case 1: return ProgressBar_Stage2.Get();
        case 2: return ProgressBar_Stage3.Get();
        default: return nullptr;
    }
}

template <class Self, class Workstation>
void WorkstationScreen<Self, Workstation>::JobButtonToggle(int32_t JobIndex, bool Enabled) {
    if (Button* button = JobButton(JobIndex)) button->SetIsEnabled(Enabled);
}

template <class Self, class Workstation>
void WorkstationScreen<Self, Workstation>::ToggleProgressVisibility(int32_t Index, bool Enabled) {
    // Hidden, not collapsed: the ring keeps its place.
    const ESlateVisibility visibility = Enabled ? ESlateVisibility::Visible : ESlateVisibility::Hidden;
    // A single value for all rings: it keeps the result of the latest call, whichever index that
    // was for, and is written even when the index has no ring.
    if (variant_.KeepsIndicatorVisibility) IndicatorVisibility = visibility;
    if (Image* ring = Ring(Index)) ring->SetVisibility(visibility);
}

// ---- Rings ----

template <class Self, class Workstation>
void WorkstationScreen<Self, Workstation>::LinkProgressMats() {
    // The order of this list fixes the material indices: stage 1 becomes entry 0, stage 3 entry 2.
    for (Image* ring : {ProgressBar_Stage1.Get(), ProgressBar_Stage2.Get(), ProgressBar_Stage3.Get()}) {
        MaterialInstanceDynamic* material = ring ? ring->GetDynamicMaterial() : nullptr;
        // Appended also when none, so that the entry index stays the stage index.
        AddProgressMats(material);
        // Rings start full, which matches what DriveProgressRing shows for a stage that has not
        // begun.
        if (material) material->SetScalarParameterValue(Name("Decimal"), 1.f);
    }
    // Hides the rings only after the array is filled, since its length sets the number of passes.
    // Entries without a material count too, so their rings are hidden as well.
    for (int32_t i = 0; i < ArrayLength(ProgressMaterials); ++i) ToggleProgressVisibility(i, false);
}

template <class Self, class Workstation>
void WorkstationScreen<Self, Workstation>::AddProgressMats(ObjectRef<MaterialInstanceDynamic> Mat) {
    ArrayAdd(ProgressMaterials, Mat);
}

// Chooses the one material that UpdateProgressPercentage writes to. The entry may be null for a
// stage without a ring material, in which case progress updates are skipped.
template <class Self, class Workstation>
void WorkstationScreen<Self, Workstation>::SetSelectedMat(int32_t Index) {
    SelectedProgressMat = ArrayGet(ProgressMaterials, Index);
}

// Turns time left into the part done. With 3 s left of a 12 s stage the ring gets 1 - 3/12 = 0.75,
// and it reaches 1 when no time is left. Without a workstation both times are 0 and the ring is
// full.
template <class Self, class Workstation>
void WorkstationScreen<Self, Workstation>::DriveProgressRing() {
    Workstation* workstation = TerminalBase.Get();
    RemainingTime = workstation ? workstation->CurrentDelayTime : 0.f;
    const float length = workstation ? workstation->TimeForProcess : 0.f;
    // A stage not yet started has length 0: the script's division warns and gives 0, so the ring is full.
    UpdateProgressPercentage(1.f - DivideFloat(RemainingTime, length));
}

template <class Self, class Workstation>
void WorkstationScreen<Self, Workstation>::UpdateProgressPercentage(float Percentage) {
    if (MaterialInstanceDynamic* material = SelectedProgressMat.Get()) material->SetScalarParameterValue(Name("Decimal"), Percentage);
}

// Writes the variant's RingResetValue, which need not be 0 in spite of the method's name. Entries
// without a material are skipped.
template <class Self, class Workstation>
void WorkstationScreen<Self, Workstation>::ResetAllProgressToZero() {
    for (int32_t i = 0; i < ArrayLength(ProgressMaterials); ++i)
        if (MaterialInstanceDynamic* material = ArrayGet(ProgressMaterials, i).Get())
            material->SetScalarParameterValue(Name("Decimal"), variant_.RingResetValue);
}

// ---- Automation ----

template <class Self, class Workstation>
void WorkstationScreen<Self, Workstation>::OnAutomateOffClicked() {
    // The buttons are named after the state they show: a click on the "off" button switches
    // automation on. The flag and the buttons change even when there is no workstation to tell.
    IsAutomated = true;
    if (Workstation* workstation = TerminalBase.Get()) workstation->ToggleAutomated(true);
    // Collapsed, not hidden: the button that goes away gives up its space to the one that replaces
    // it.
    AutoJobDisabledVisibility = ESlateVisibility::Collapsed;
    AutoJobEnabledVisibility = ESlateVisibility::Visible;
    PlayCue(screen_cue::AutoOn);
}

// The mirror image of OnAutomateOffClicked. Exactly one of the two buttons is visible after either
// click, and both methods must keep it so.
template <class Self, class Workstation>
void WorkstationScreen<Self, Workstation>::OnAutomateOnClicked() {
    IsAutomated = false;
    if (Workstation* workstation = TerminalBase.Get()) workstation->ToggleAutomated(false);
    AutoJobDisabledVisibility = ESlateVisibility::Visible;
    AutoJobEnabledVisibility = ESlateVisibility::Collapsed;
    PlayCue(screen_cue::AutoOff);
}

template <class Self, class Workstation>
void WorkstationScreen<Self, Workstation>::AutoJob_Unlocked() {
    // Removes the locked display and offers the "off" button, so automation becomes available
    // without being started.
    AutoJobVisibility = ESlateVisibility::Collapsed;
    AutoJobDisabledVisibility = ESlateVisibility::Visible;
    AutoJobEnabledVisibility = ESlateVisibility::Collapsed;
}

// ---- Counters, links and the cursor ----

template <class Self, class Workstation>
Text WorkstationScreen<Self, Workstation>::GetCreditAmount() {
    // Without a linked manager the counter shows 0 instead of failing, so the text can be
    // requested before the link exists.
    const game::CreditSystem* credit = CreditManager.Get();
    return screen::CounterText("CR: ", credit ? credit->DisplayedCredit : 0);
}

template <class Self, class Workstation>
Text WorkstationScreen<Self, Workstation>::GetCitizenPointsText() {
    // Serves as the output of the call below and as the value shown when there is no citizen
    // system, hence the explicit 0.
    int32_t points = 0;
    if (game::CitizenSystem* citizens = CitizenSystem.Get()) citizens->GetTotalCitizenPoints(points);
    return screen::CounterText("CP: ", points);
}

template <class Self, class Workstation>
void WorkstationScreen<Self, Workstation>::LinkCreditSystem() {
    CreditManager = GetFirstActorOfClass<game::CreditSystem>(this);
}

template <class Self, class Workstation>
void WorkstationScreen<Self, Workstation>::LinkCitizenSystem() {
    CitizenSystem = GetFirstActorOfClass<game::CitizenSystem>(this);
}

template <class Self, class Workstation>
void WorkstationScreen<Self, Workstation>::LinkFirstPerson() {
    // Any other character (or none) leaves the member as it was, without a message.
    if (auto* player = Cast<FirstPersonCharacter>(GetPlayerCharacter(this, 0))) FirstPerson = player;
}

template <class Self, class Workstation>
void WorkstationScreen<Self, Workstation>::HandleMouseCursor() {
    // Only a canvas slot has a free position. A cursor placed in another kind of panel gives null
    // here and is left where it is.
    auto* slot = MouseCursor ? Cast<CanvasPanelSlot>(MouseCursor->Slot.Get()) : nullptr;
    // Without a player or pointer this stays (0, 0), so the cursor goes to its slot's origin
    // instead of keeping its last position.
    Vector2D point{0.f, 0.f};
    // Where the player's pointer last hit any in-world screen, unscaled: every screen follows it,
    // and only the one whose workstation has the player in its box shows its cursor.
    if (FirstPersonCharacter* player = FirstPerson.Get())
        if (WidgetInteractionComponent* pointer = player->WidgetInteraction.Get()) point = pointer->Get2DHitLocation();
    if (slot) slot->SetPosition(point);
}

}  // namespace veska::game
