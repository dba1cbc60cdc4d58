#include "game/terminals/TerminalC.h"

#include <string>

#include "engine/ui/SlateTypes.h"
#include "game/module/GameTypes.h"
#include "game/progress/AchievementManager.h"
#include "game/terminal_screens/TerminalC_UI.h"
#include "game/terminals/NeighbourCalls.h"

namespace veska::game {

TerminalC::TerminalC() {
    AudioComponent* audio = CreateDefaultSubobject<AudioComponent>("Audio");
    Audio = audio;
    if (WidgetComponent* widget = ScreenWidget.Get()) {
        widget->WidgetClass = ClassRef<UserWidget>(TerminalC_UI::StaticClass());
        // Drawn twice as wide as Terminal draws it.
        widget->DrawSize.X = 1000;
        widget->RelativeLocation = {-0.0987f, 21.3351f, 19.2651f};
        widget->RelativeRotation = {-14.5f, 90.f, 0.f};
        widget->RelativeScale3D = {0.127f, 0.127f, 0.127f};
    }
    if (StaticMeshComponent* screen = ScreenMesh.Get()) {
        const Vector location{0.f, 15.f, 11.5059f};
        screen->RelativeLocation = location;
        screen->RelativeRotation = {15.f, -90.0001f, -0.0001f};
        screen->RelativeScale3D = {1.0625f, 1.0525f, 0.99f};
    }
    audio->SetupAttachment(DefaultSceneRoot.Get());
}

// ---- Hooks passed on to the screen ----

void TerminalC::MoveToNextArea() { CallIfPresent(TerminalUI.Get(), "MoveToNextArea"); }

void TerminalC::DisableJobRing() { CallIfPresent(TerminalUI.Get(), "ToggleRingVisibility", Arg("Enabled", false)); }

void TerminalC::NotEnoughCredit() { CallIfPresent(TerminalUI.Get(), "NotEnoughCredit"); }

void TerminalC::HideCursor() { SetMemberIfPresent(TerminalUI.Get(), "CursorVisibility", ESlateVisibility::Hidden); }

void TerminalC::ShowCursor() { SetMemberIfPresent(TerminalUI.Get(), "CursorVisibility", ESlateVisibility::HitTestInvisible); }

void TerminalC::EnableJobRing() { CallIfPresent(TerminalUI.Get(), "ToggleRingVisibility", Arg("Enabled", true)); }

void TerminalC::UpdateUnlockCostUI() {
    const std::string price = std::to_string(TerminalUnlockCost);
    SetMemberIfPresent(TerminalUI.Get(), "UnlockCostDisplay", price);
}

void TerminalC::AutoUnlocked() { CallIfPresent(TerminalUI.Get(), "AutoJob_Unlocked"); }

void TerminalC::UpdateUI_JobIndex(int32_t CurrentJobIndex) {
    jobIndex_ = CurrentJobIndex;
    CallIfPresent(TerminalUI.Get(), "UpdateNextJob", Arg("NextJobIndex", jobIndex_));
}

void TerminalC::ShowSmiley(int32_t Credits) {
    smileyCredits_ = Credits;
    CallIfPresent(TerminalUI.Get(), "ShowSmiley", Arg("Credits", smileyCredits_));
    CallIfPresent(AchievementManager.Get(), "HandleArtilleryManufactured");
}

void TerminalC::ShowUnlock() { CallIfPresent(TerminalUI.Get(), "ShowUnlock"); }

void TerminalC::SaveTerminalUI(ObjectRef<TerminalC_UI> TerminalRef) {
    savedTerminalRef_ = TerminalRef;
    TerminalUI = savedTerminalRef_;
}

void TerminalC::PlayTerminalSound(ObjectRef<SoundCue> Sound) {
    if (AudioComponent* audio = Audio.Get()) audio->SetSound(Sound);
    if (AudioComponent* audio = Audio.Get()) audio->Play(0.f);
}

// ---- Registration ----

VESKA_IMPLEMENT_GAME_CLASS(TerminalC, "/Game/Blueprints/Terminals/TerminalC", "TerminalC_C", "Engine", ClassFlags::HasInstancedReference)

void TerminalC::RegisterReflection(ClassBuilder<TerminalC>& b) {
    using T = TerminalC;
    b.Property("Audio", &T::Audio, PropertyFlags::Component)
        .Property("TerminalUI", &T::TerminalUI, PropertyFlags::EditDefaultsOnly | PropertyFlags::ExportObject | PropertyFlags::InstancedReference)
        .Property("K2Node_CustomEvent_Credits", &T::smileyCredits_, PropertyFlags::Temporary)
        .Property("K2Node_CustomEvent_TerminalRef", &T::savedTerminalRef_, PropertyFlags::Temporary)
        .Property("K2Node_CustomEvent_CurrentJobIndex", &T::jobIndex_, PropertyFlags::Temporary);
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

void TerminalC::GetUsedAssetList(std::vector<DependencyRecord>&) {}

void TerminalC::GetDependencyList(std::vector<DependencyRecord>& out) {
    AppendDependencies(out, {{71, Dep::Type, 0},  {24, Dep::Uses, Dep::Creates}, {10, Dep::Uses, Dep::Creates}, {100, Dep::Uses, Dep::Creates},
                             {101, Dep::Uses, 0}, {102, Dep::Uses, 0},           {103, Dep::Uses, 0},           {104, Dep::Uses, 0},
                             {105, Dep::Uses, 0}, {106, Dep::Uses, 0},           {87, Dep::Uses, Dep::Creates}, {98, Dep::Uses, 0},
                             {28, Dep::Uses, 0},  {188, Dep::Uses, 0},           {11, Dep::Uses, 0},            {29, Dep::Type, 0}});
}

void TerminalC::InitializeClass(DynamicClass& cls) {
    cls.ReferencedConvertedFields.push_back(TerminalC_UI::StaticClass());
    cls.ReferencedConvertedFields.push_back(Terminal::StaticClass());
    cls.ComponentTemplates.push_back(NewObject<SceneComponent>(&cls, "DefaultSceneRoot_GEN_VARIABLE"));
}

}  // namespace veska::game
