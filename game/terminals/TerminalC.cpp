/*
 * Links the artillery workstation to its screen. The constructor adds a sound component and picks
 * the screen class; once the screen has handed itself over through SaveTerminalUI, each hook of
 * the base workstation is passed to it by one call into the variant helpers. Calls made before
 * that find no screen and are skipped, though a delivery is still reported to the achievement
 * manager. Event arguments are kept in members that are registered as temporaries.
 */
#include "game/terminals/TerminalC.h"

#include "game/module/GameTypes.h"
#include "game/progress/AchievementManager.h"
#include "game/terminal_screens/TerminalC_UI.h"
#include "game/terminals/VariantScreenLink.h"

namespace veska::game {

namespace {
// This screen calls its ring switch Enabled and its smiley amount Credits. The names are matched
// as text when the call is made, so a mismatch does not show up at compile time.
const VariantScreenNames ScreenNames{"Enabled", "Credits"};
const VariantLayout Layout{{-14.5f, 90.f, 0.f}, {0.f, 15.f, 11.5059f}, {1.0625f, 1.0525f, 0.99f}};
}  // namespace

// The base constructor has already run and made the screen widget, the screen mesh and the root,
// which is why they can be adjusted and attached to here.
TerminalC::TerminalC() {
    AudioComponent* audio = CreateDefaultSubobject<AudioComponent>("Audio");
    Audio = audio;
    // Only the widget's class is chosen here; the screen object itself arrives later through
    // SaveTerminalUI.
    if (WidgetComponent* widget = ScreenWidget.Get()) widget->WidgetClass = ClassRef<UserWidget>(TerminalC_UI::StaticClass());
    variant::ApplyLayout(*this, Layout);
    audio->SetupAttachment(DefaultSceneRoot.Get());
}

// Terminal's step marks only the components Terminal itself makes. Audio is added by this class,
// so it has to be marked here as made by the constructor, after the base step.
void TerminalC::PostLoadSubobjects() {
    Terminal::PostLoadSubobjects();
    if (AudioComponent* audio = Audio.Get()) audio->CreationMethod = EComponentCreationMethod::Native;
}

// ---- Hooks passed on to the screen ----

void TerminalC::MoveToNextArea() { variant::CallScreen(TerminalUI.Get(), "MoveToNextArea"); }

void TerminalC::DisableJobRing() { variant::ToggleRing(TerminalUI.Get(), ScreenNames, false); }

void TerminalC::NotEnoughCredit() { variant::CallScreen(TerminalUI.Get(), "NotEnoughCredit"); }

void TerminalC::HideCursor() { variant::SetCursor(TerminalUI.Get(), ESlateVisibility::Hidden); }

// HitTestInvisible draws the cursor but keeps it out of hit testing, so it cannot take a click
// meant for a button beneath it.
void TerminalC::ShowCursor() { variant::SetCursor(TerminalUI.Get(), ESlateVisibility::HitTestInvisible); }

void TerminalC::EnableJobRing() { variant::ToggleRing(TerminalUI.Get(), ScreenNames, true); }

// The cost is read from the workstation at the moment of the call; a later change to
// TerminalUnlockCost shows only after this hook runs again.
void TerminalC::UpdateUnlockCostUI() { variant::ShowUnlockCost(TerminalUI.Get(), TerminalUnlockCost); }

void TerminalC::AutoUnlocked() { variant::CallScreen(TerminalUI.Get(), "AutoJob_Unlocked"); }

void TerminalC::UpdateUI_JobIndex(int32_t CurrentJobIndex) {
    jobIndex_ = CurrentJobIndex;
    variant::UpdateNextJob(TerminalUI.Get(), jobIndex_);
}

// The report goes out once per call whatever the amount: a payment of 20 credits and one of 40
// each count as one delivery.
void TerminalC::ShowSmiley(int32_t Credits) {
    smileyCredits_ = Credits;
    variant::ShowSmiley(TerminalUI.Get(), ScreenNames, AchievementManager.Get(), "HandleArtilleryManufactured", smileyCredits_);
}

void TerminalC::ShowUnlock() { variant::CallScreen(TerminalUI.Get(), "ShowUnlock"); }

// Gives the other hooks their target. A second call replaces the screen, and a null reference
// unlinks it.
void TerminalC::SaveTerminalUI(ObjectRef<TerminalC_UI> TerminalRef) {
    savedTerminalRef_ = TerminalRef;
    TerminalUI = savedTerminalRef_;
}

void TerminalC::PlayTerminalSound(ObjectRef<SoundCue> Sound) { variant::PlayCue(Audio.Get(), Sound); }

// ---- Registration ----

VESKA_IMPLEMENT_GAME_CLASS(TerminalC, "/Game/Blueprints/Terminals/TerminalC", "TerminalC_C", "Engine", ClassFlags::HasInstancedReference)

void TerminalC::RegisterReflection(ClassBuilder<TerminalC>& b) {
    using T = TerminalC;
    // TerminalUI is registered as an instanced reference, which goes with the
    // HasInstancedReference flag given to the class above. The last three properties expose the
    // event arguments as last received.
    b.Property("Audio", &T::Audio, PropertyFlags::Component)
        .Property("TerminalUI", &T::TerminalUI, PropertyFlags::EditDefaultsOnly | PropertyFlags::ExportObject | PropertyFlags::InstancedReference)
        .Property("K2Node_CustomEvent_Credits", &T::smileyCredits_, PropertyFlags::Temporary)
        .Property("K2Node_CustomEvent_TerminalRef", &T::savedTerminalRef_, PropertyFlags::Temporary)
        .Property("K2Node_CustomEvent_CurrentJobIndex", &T::jobIndex_, PropertyFlags::Temporary);
    // Callers look these functions up by the quoted names, so renaming a C++ method must leave its
    // text alone. UserConstructionScript is taken from Terminal unchanged.
    const uint32_t call = FunctionFlags::Callable;
    b.Function("AutoUnlocked", &T::AutoUnlocked, {}, call)
        .Function("DisableJobRing", &T::DisableJobRing, {}, call)
        .Function("EnableJobRing", &T::EnableJobRing, {}, call)
        .Function("HideCursor", &T::HideCursor, {}, call)
        .Function("MoveToNextArea", &T::MoveToNextArea, {}, call)
        .Function("NotEnoughCredit", &T::NotEnoughCredit, {}, call)
        .Function("PlayTerminalSound", &T::PlayTerminalSound, {"Sound"}, call)
        .Function("SaveTerminalUI", &T::SaveTerminalUI, {"TerminalRef"}, call)
        .Function("ShowCursor", &T::ShowCursor, {}, call)
        .Function("ShowSmiley", &T::ShowSmiley, {"Credits"}, call)
        .Function("ShowUnlock", &T::ShowUnlock, {}, call)
        .Function("UpdateUI_JobIndex", &T::UpdateUI_JobIndex, {"CurrentJobIndex"}, call)
        .Function("UpdateUnlockCostUI", &T::UpdateUnlockCostUI, {}, call)
        .Function("UserConstructionScript", &Terminal::UserConstructionScript, {}, FunctionFlags::EngineEvent | FunctionFlags::BlueprintCallable);
}

// No asset is fetched by position in this class, so the list stays empty and GetDependencyList
// does not call it.
void TerminalC::GetUsedAssetList(std::vector<DependencyRecord>&) {}

void TerminalC::GetDependencyList(std::vector<DependencyRecord>& out) {
    AppendDependencies(out, {{71, Dep::Type, 0},  {24, Dep::Uses, Dep::Creates}, {10, Dep::Uses, Dep::Creates}, {100, Dep::Uses, Dep::Creates},
                             {101, Dep::Uses, 0}, {102, Dep::Uses, 0},           {103, Dep::Uses, 0},           {104, Dep::Uses, 0},
                             {105, Dep::Uses, 0}, {106, Dep::Uses, 0},           {87, Dep::Uses, Dep::Creates}, {98, Dep::Uses, 0},
                             {28, Dep::Uses, 0},  {188, Dep::Uses, 0},           {11, Dep::Uses, 0},            {29, Dep::Type, 0}});
}

void TerminalC::InitializeClass(DynamicClass& cls) {
    // The screen class is listed because the constructor refers to it when it sets the widget's
    // class.
    cls.ReferencedConvertedFields.push_back(TerminalC_UI::StaticClass());
    cls.ReferencedConvertedFields.push_back(Terminal::StaticClass());
    cls.ComponentTemplates.push_back(NewObject<SceneComponent>(&cls, "DefaultSceneRoot_GEN_VARIABLE"));
}

}  // namespace veska::game
