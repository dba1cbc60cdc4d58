#include "game/terminals/TerminalA.h"

#include "game/module/GameTypes.h"
#include "game/progress/AchievementManager.h"
#include "game/terminal_screens/TerminalA_UI.h"
#include "game/terminals/VariantScreenLink.h"

namespace veska::game {

namespace {
const VariantScreenNames ScreenNames{"Enable", "CreditAmount"};
const VariantLayout Layout{{-14.5f, 90.0002f, 0.f}, {0.f, 15.0825f, 11.5059f}, {1.0625f, 1.0525f, 0.99f}};
}  // namespace

TerminalA::TerminalA() {
    AudioComponent* audio = CreateDefaultSubobject<AudioComponent>("Audio");
    Audio = audio;
    variant::ApplyLayout(*this, Layout);
    if (BoxComponent* box = Box.Get()) box->RelativeScale3D = {3.f, 2.5f, 0.75f};
    audio->SetupAttachment(DefaultSceneRoot.Get());
    audio->Sound = GetUsedAsset<SoundBase>(TerminalA::StaticClass(), 0);
    audio->bOverrideAttenuation = true;
    audio->AttenuationOverrides.AttenuationShapeExtents = {200.f, 0.f, 0.f};
    audio->AttenuationOverrides.FalloffDistance = 600.f;
    audio->bAutoActivate = false;
}

void TerminalA::PostLoadSubobjects() {
    Terminal::PostLoadSubobjects();
    if (AudioComponent* audio = Audio.Get()) audio->CreationMethod = EComponentCreationMethod::Native;
}

// ---- Hooks passed on to the screen ----

void TerminalA::MoveToNextArea() { variant::CallScreen(TerminalUI.Get(), "MoveToNextArea"); }

void TerminalA::DisableJobRing() { variant::ToggleRing(TerminalUI.Get(), ScreenNames, false); }

void TerminalA::NotEnoughCredit() { variant::CallScreen(TerminalUI.Get(), "NotEnoughCredit"); }

void TerminalA::HideCursor() { variant::SetCursor(TerminalUI.Get(), ESlateVisibility::Hidden); }

void TerminalA::ShowCursor() { variant::SetCursor(TerminalUI.Get(), ESlateVisibility::HitTestInvisible); }

void TerminalA::EnableJobRing() { variant::ToggleRing(TerminalUI.Get(), ScreenNames, true); }

void TerminalA::AutoUnlocked() { variant::CallScreen(TerminalUI.Get(), "AutoJob_Unlocked"); }

void TerminalA::UpdateUI_JobIndex(int32_t CurrentJobIndex) {
    jobIndex_ = CurrentJobIndex;
    variant::UpdateNextJob(TerminalUI.Get(), jobIndex_);
}

void TerminalA::ShowSmiley(int32_t Credits) {
    smileyCredits_ = Credits;
    variant::ShowSmiley(TerminalUI.Get(), ScreenNames, AchievementManager.Get(), "HandleUniformsPressed", smileyCredits_);
    FireFirstJobVo.Broadcast();
}

void TerminalA::ShowUnlock() { variant::CallScreen(TerminalUI.Get(), "ShowUnlock"); }

void TerminalA::SaveTerminalUI(ObjectRef<TerminalA_UI> TerminalRef) {
    savedTerminalRef_ = TerminalRef;
    TerminalUI = savedTerminalRef_;
}

void TerminalA::PlayTerminalSounds(ObjectRef<SoundCue> Sound) { variant::PlayCue(Audio.Get(), Sound); }

void TerminalA::FirstTimeActivation() { FireActivationVo.Broadcast(); }

// ---- Registration ----

VESKA_IMPLEMENT_GAME_CLASS(TerminalA, "/Game/Blueprints/Terminals/TerminalA")

void TerminalA::RegisterReflection(ClassBuilder<TerminalA>& b) {
    using T = TerminalA;
    // Dispatchers: bindable and callable from Blueprints, set only on the class defaults.
    const uint64_t dispatcher = PropertyFlags::Edit | PropertyFlags::BlueprintVisible | PropertyFlags::ZeroConstructor |
                                PropertyFlags::DisableEditOnInstance | PropertyFlags::BlueprintAssignable |
                                PropertyFlags::BlueprintCallable | PropertyFlags::NativePublic;
    b.Property("Audio", &T::Audio, PropertyFlags::Component)
        .Property("TerminalUI", &T::TerminalUI, PropertyFlags::EditDefaultsOnly | PropertyFlags::ExportObject | PropertyFlags::InstancedReference)
        .Property("FireActivationVo", &T::FireActivationVo, dispatcher)
        .Property("FireFirstJobVo", &T::FireFirstJobVo, dispatcher)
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
