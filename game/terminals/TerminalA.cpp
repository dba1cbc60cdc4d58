#include "game/terminals/TerminalA.h"

#include <string>

#include "engine/ui/SlateTypes.h"
#include "game/module/GameTypes.h"
#include "game/progress/AchievementManager.h"
#include "game/terminal_screens/TerminalA_UI.h"
#include "game/terminals/NeighbourCalls.h"

namespace veska::game {

TerminalA::TerminalA() {
    AudioComponent* audio = CreateDefaultSubobject<AudioComponent>("Audio");
    Audio = audio;
    if (WidgetComponent* widget = ScreenWidget.Get()) {
        // Drawn twice as wide as Terminal draws it.
        widget->DrawSize.X = 1000;
        widget->RelativeLocation = {-0.0987f, 21.3351f, 19.2651f};
        widget->RelativeRotation = {-14.5f, 90.0002f, 0.f};
        widget->RelativeScale3D = {0.127f, 0.127f, 0.127f};
    }
    if (StaticMeshComponent* screen = ScreenMesh.Get()) {
        const Vector location{0.f, 15.0825f, 11.5059f};
        screen->RelativeLocation = location;
        screen->RelativeRotation = {15.f, -90.0001f, -0.0001f};
        screen->RelativeScale3D = {1.0625f, 1.0525f, 0.99f};
    }
    if (BoxComponent* box = Box.Get()) box->RelativeScale3D = {3.f, 2.5f, 0.75f};
    audio->SetupAttachment(DefaultSceneRoot.Get());
    audio->Sound = GetUsedAsset<SoundBase>(TerminalA::StaticClass(), 0);
    audio->bOverrideAttenuation = true;
    audio->AttenuationOverrides.AttenuationShapeExtents = {200.f, 0.f, 0.f};
    audio->AttenuationOverrides.FalloffDistance = 600.f;
    audio->bAutoActivate = false;
}

// ---- Hooks passed on to the screen ----

void TerminalA::MoveToNextArea() { CallIfPresent(TerminalUI.Get(), "MoveToNextArea"); }

void TerminalA::DisableJobRing() { CallIfPresent(TerminalUI.Get(), "ToggleRingVisibility", Arg("Enable", false)); }

void TerminalA::NotEnoughCredit() { CallIfPresent(TerminalUI.Get(), "NotEnoughCredit"); }

void TerminalA::HideCursor() { SetMemberIfPresent(TerminalUI.Get(), "CursorVisibility", ESlateVisibility::Hidden); }

void TerminalA::ShowCursor() { SetMemberIfPresent(TerminalUI.Get(), "CursorVisibility", ESlateVisibility::HitTestInvisible); }

void TerminalA::EnableJobRing() { CallIfPresent(TerminalUI.Get(), "ToggleRingVisibility", Arg("Enable", true)); }

void TerminalA::AutoUnlocked() { CallIfPresent(TerminalUI.Get(), "AutoJob_Unlocked"); }

void TerminalA::UpdateUI_JobIndex(int32_t CurrentJobIndex) {
    jobIndex_ = CurrentJobIndex;
    CallIfPresent(TerminalUI.Get(), "UpdateNextJob", Arg("NextJobIndex", jobIndex_));
}

void TerminalA::ShowSmiley(int32_t Credits) {
    smileyCredits_ = Credits;
    CallIfPresent(TerminalUI.Get(), "ShowSmiley", Arg("CreditAmount", smileyCredits_));
    CallIfPresent(AchievementManager.Get(), "HandleUniformsPressed");
    FireFirstJobVo.Broadcast();
}

void TerminalA::ShowUnlock() { CallIfPresent(TerminalUI.Get(), "ShowUnlock"); }

void TerminalA::SaveTerminalUI(ObjectRef<TerminalA_UI> TerminalRef) {
    savedTerminalRef_ = TerminalRef;
    TerminalUI = savedTerminalRef_;
}

void TerminalA::PlayTerminalSounds(ObjectRef<SoundCue> Sound) {
    if (AudioComponent* audio = Audio.Get()) audio->SetSound(Sound);
    if (AudioComponent* audio = Audio.Get()) audio->Play(0.f);
}

void TerminalA::FirstTimeActivation() { FireActivationVo.Broadcast(); }

// ---- Registration ----

VESKA_IMPLEMENT_GAME_CLASS(TerminalA, "/Game/Blueprints/Terminals/TerminalA", "TerminalA_C", "Engine", ClassFlags::HasInstancedReference)

void TerminalA::RegisterReflection(ClassBuilder<TerminalA>& b) {
    using T = TerminalA;
    b.Property("Audio", &T::Audio, PropertyFlags::Component)
        .Property("TerminalUI", &T::TerminalUI, PropertyFlags::EditDefaultsOnly | PropertyFlags::ExportObject | PropertyFlags::InstancedReference)
        .Property("FireActivationVo", &T::FireActivationVo,
                  PropertyFlags::Edit | PropertyFlags::ZeroConstructor | PropertyFlags::DisableEditOnInstance | PropertyFlags::BlueprintAssignable |
                      PropertyFlags::NativePublic)
        .Property("FireFirstJobVo", &T::FireFirstJobVo,
                  PropertyFlags::Edit | PropertyFlags::ZeroConstructor | PropertyFlags::DisableEditOnInstance | PropertyFlags::BlueprintAssignable |
                      PropertyFlags::NativePublic)
        .Property("K2Node_CustomEvent_Credits", &T::smileyCredits_, PropertyFlags::Temporary)
        .Property("K2Node_CustomEvent_TerminalRef", &T::savedTerminalRef_, PropertyFlags::Temporary)
        .Property("K2Node_CustomEvent_CurrentJobIndex", &T::jobIndex_, PropertyFlags::Temporary);
    const uint32_t call = FunctionFlags::Callable;
    b.Function("AutoUnlocked", &T::AutoUnlocked, {}, call)
        .Function("DisableJobRing", &T::DisableJobRing, {}, call)
        .Function("EnableJobRing", &T::EnableJobRing, {}, call)
        .Function("FirstTimeActivation", &T::FirstTimeActivation, {}, call)
        .Function("HideCursor", &T::HideCursor, {}, call)
        .Function("MoveToNextArea", &T::MoveToNextArea, {}, call)
        .Function("NotEnoughCredit", &T::NotEnoughCredit, {}, call)
        .Function("PlayTerminalSounds", &T::PlayTerminalSounds, {"Sound"}, call)
        .Function("ReceiveBeginPlay", &T::ReceiveBeginPlay, {}, FunctionFlags::EngineEvent)
        .Function("SaveTerminalUI", &T::SaveTerminalUI, {"TerminalRef"}, call)
        .Function("ShowCursor", &T::ShowCursor, {}, call)
        .Function("ShowSmiley", &T::ShowSmiley, {"Credits"}, call)
        .Function("ShowUnlock", &T::ShowUnlock, {}, call)
        .Function("UpdateUI_JobIndex", &T::UpdateUI_JobIndex, {"CurrentJobIndex"}, call)
        .Function("UserConstructionScript", &Terminal::UserConstructionScript, {}, FunctionFlags::EngineEvent | FunctionFlags::BlueprintCallable);
    // The dispatchers' signatures, without parameters.
    const uint32_t signature = FunctionFlags::Public | FunctionFlags::Delegate | FunctionFlags::MulticastDelegate;
    b.GetClass().AddFunction(std::make_unique<Function>(Name("FireActivationVo__DelegateSignature"), signature, std::vector<FunctionParam>{},
                                                        [](Object*, ParamBlock&) {}));
    b.GetClass().AddFunction(std::make_unique<Function>(Name("FireFirstJobVo__DelegateSignature"), signature, std::vector<FunctionParam>{},
                                                        [](Object*, ParamBlock&) {}));
}

void TerminalA::GetUsedAssetList(std::vector<DependencyRecord>& out) { AppendUsedAssets(out, {139}); }

void TerminalA::GetDependencyList(std::vector<DependencyRecord>& out) {
    GetUsedAssetList(out);
    AppendDependencies(out, {{71, Dep::Type, 0},  {24, Dep::Uses, Dep::Creates},  {10, Dep::Uses, Dep::Creates}, {100, Dep::Uses, Dep::Creates},
                             {101, Dep::Uses, 0}, {102, Dep::Uses, 0},            {103, Dep::Uses, 0},            {104, Dep::Uses, 0},
                             {105, Dep::Uses, 0}, {106, Dep::Uses, 0},            {107, Dep::Uses, Dep::Creates}, {7, Dep::Uses, 0},
                             {87, Dep::Uses, Dep::Creates}, {98, Dep::Uses, 0},   {22, Dep::Uses, 0},             {137, Dep::Uses, 0},
                             {11, Dep::Uses, 0},  {29, Dep::Type, 0}});
}

void TerminalA::InitializeClass(DynamicClass& cls) {
    cls.ReferencedConvertedFields.push_back(Terminal::StaticClass());
    cls.ComponentTemplates.push_back(NewObject<SceneComponent>(&cls, "DefaultSceneRoot_GEN_VARIABLE"));
}

}  // namespace veska::game
