/*
 * Sets up the workstation whose deliveries are reported as HandleUniformsPressed. The constructor
 * hands the screen placement, that report's name and the screen's argument names to
 * ScreenTerminal, then adjusts the overlap box and the sound component the base supplies. At run
 * time the code here adds two broadcasts for the level's script on top of the base's hooks. The
 * rest registers properties, functions, assets and dependencies under names that by-name callers
 * rely on.
 */
#include "game/terminals/TerminalA.h"

#include "game/module/GameTypes.h"
#include "game/progress/AchievementManager.h"
#include "game/terminal_screens/TerminalA_UI.h"
#include "game/terminals/VariantScreenLink.h"

namespace veska::game {

namespace {
// Arguments reach the screen by parameter name, so these two have to match what its
// ToggleRingVisibility and ShowSmiley declare.
const VariantScreenNames ScreenNames{"Enable", "CreditAmount"};
const VariantLayout Layout{{-14.5f, 90.0002f, 0.f}, {0.f, 15.0825f, 11.5059f}, {1.0625f, 1.0525f, 0.99f}};
}  // namespace

TerminalA::TerminalA() : ScreenTerminal(Layout, "HandleUniformsPressed", ScreenNames) {
    if (BoxComponent* box = Box.Get()) box->RelativeScale3D = {3.f, 2.5f, 0.75f};
    AudioComponent* audio = Audio.Get();
    // The 0 is a position in the list GetUsedAssetList fills, not a record number, so a further
    // asset has to be added after the sound. Audio is used without a null test: the base
    // constructor must have made it already.
    audio->Sound = GetUsedAsset<SoundBase>(TerminalA::StaticClass(), 0);
    audio->bOverrideAttenuation = true;
    // The sound starts to fade 200 units out and fades over 600 more, so it is gone at about 800.
    audio->AttenuationOverrides.AttenuationShapeExtents = {200.f, 0.f, 0.f};
    audio->AttenuationOverrides.FalloffDistance = 600.f;
    audio->bAutoActivate = false;
}

// The base runs first, so its work with the amount is done before listeners hear of the payment.
// No earlier call is remembered here: a listener that wants only the first one has to keep track
// itself.
void TerminalA::ShowSmiley(int32_t Credits) {
    ScreenTerminal::ShowSmiley(Credits);
    FireFirstJobVo.Broadcast();
}

void TerminalA::FirstTimeActivation() { FireActivationVo.Broadcast(); }

// ---- Registration ----

VESKA_IMPLEMENT_GAME_CLASS(TerminalA, "/Game/Blueprints/Terminals/TerminalA")

void TerminalA::RegisterReflection(ClassBuilder<TerminalA>& b) {
    using T = TerminalA;
    using Base = ScreenTerminal<TerminalA_UI>;
    // Dispatchers: bindable and callable from Blueprints, set only on the class defaults.
    const uint64_t dispatcher = PropertyFlags::Dispatcher;
    RegisterScreenLink(b);
    b.Property("FireActivationVo", &T::FireActivationVo, dispatcher).Property("FireFirstJobVo", &T::FireFirstJobVo, dispatcher);
    RegisterTemporaries(b);
    const uint32_t call = FunctionFlags::Callable;
    // Entries naming Base use the shared hooks, those naming T this class's own versions.
    // UpdateUnlockCostUI is not in the table, in line with its empty override.
    b.Function<&Base::AutoUnlocked>("AutoUnlocked", {}, call)
        .Function<&Base::DisableJobRing>("DisableJobRing", {}, call)
        .Function<&Base::EnableJobRing>("EnableJobRing", {}, call)
        .Function<&T::FirstTimeActivation>("FirstTimeActivation", {}, call)
        .Function<&Base::HideCursor>("HideCursor", {}, call)
        .Function<&Base::MoveToNextArea>("MoveToNextArea", {}, call)
        .Function<&Base::NotEnoughCredit>("NotEnoughCredit", {}, call)
        .Function<&T::PlayTerminalSounds>("PlayTerminalSounds", {"Sound"}, call)
        .Function<&T::ReceiveBeginPlay>("ReceiveBeginPlay", {}, FunctionFlags::EngineEvent)
        .Function<&Base::SaveTerminalUI>("SaveTerminalUI", {"TerminalRef"}, call)
        .Function<&Base::ShowCursor>("ShowCursor", {}, call)
        .Function<&T::ShowSmiley>("ShowSmiley", {"Credits"}, call)
        .Function<&Base::ShowUnlock>("ShowUnlock", {}, call)
        .Function<&Base::UpdateUI_JobIndex>("UpdateUI_JobIndex", {"CurrentJobIndex"}, call)
        .Function<&Terminal::UserConstructionScript>("UserConstructionScript", {}, FunctionFlags::EngineEvent | FunctionFlags::BlueprintCallable);
    // The dispatchers' signatures, without parameters.
    const uint32_t signature = FunctionFlags::Public | FunctionFlags::Delegate | FunctionFlags::MulticastDelegate;
    // These entries do nothing when called; they describe the parameter list a handler must match.
    // Giving a dispatcher a parameter means changing its entry too.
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
    // The class object is the template's outer, so the template belongs to the class and not to a
    // placed workstation.
    cls.ComponentTemplates.push_back(NewObject<SceneComponent>(&cls, "DefaultSceneRoot_GEN_VARIABLE"));
}

}  // namespace veska::game
