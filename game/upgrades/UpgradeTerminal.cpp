/*
 * Runs the upgrade shop for three workstations. Its screen asks for prices, which are worked out
 * from per-job tables and the level the selected workstation reports, and buys through the
 * Increment functions, which all end in Purchase. SelectedTerminal decides which workstation both
 * prices and purchases apply to, so it must be set before either. Unlocks travel the other way,
 * from the game to the screen linked by SaveTerminalUI, and are also reported to the achievement
 * manager. The manager is called by name, and its one-time reports are held back by flags kept
 * here.
 */
#include "game/upgrades/UpgradeTerminal.h"

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/core/ScriptOps.h"
#include "engine/world/Assets.h"
#include "engine/world/DelegateBindings.h"
#include "game/economy/CitizenSystem.h"
#include "game/module/ComponentSetup.h"
#include "game/module/GameTypes.h"
#include "game/progress/AchievementManager.h"
#include "engine/object/CallByName.h"
#include "game/terminals/Terminal.h"
#include "game/upgrades/UpgradeTerminal_UI.h"

namespace veska::game {

namespace {

// Each name is used twice, once to register the handler and once to bind it to the box; sharing
// the constant keeps the two in step.
constexpr const char* BeginOverlapHandler = "BndEvt__Box_K2Node_ComponentBoundEvent_4_ComponentBeginOverlapSignature__DelegateSignature";
constexpr const char* EndOverlapHandler = "BndEvt__Box_K2Node_ComponentBoundEvent_5_ComponentEndOverlapSignature__DelegateSignature";

}  // namespace

// The root has to be made first, since the other four components are attached to it.
UpgradeTerminal::UpgradeTerminal() {
    SceneComponent* root = MakeComponent(*this, DefaultSceneRoot, "DefaultSceneRoot", nullptr);

    StaticMeshComponent* mesh = MakeComponent(*this, StaticMesh, "StaticMesh", root);
    // StaticMesh alone would mean the component member inside this class, so the asset type needs
    // its namespace. Index 0 is the first entry of GetUsedAssetList.
    mesh->SetStaticMesh(GetUsedAsset<veska::StaticMesh>(UpgradeTerminal::StaticClass(), 0));
    Place(*mesh, {0.f, 0.f, 1.1604f}, {0.f, -89.9997f, 0.f}, {1.f, 0.98999f, 0.929932f});

    WidgetComponent* widget = MakeComponent(*this, Widget, "Widget", root);
    widget->WidgetClass = ClassRef<UserWidget>(UpgradeTerminal_UI::StaticClass());
    // The screen is drawn at 1000 by 500 and then scaled down: at 0.11875 that comes to 118.75 by
    // 59.375.
    widget->DrawSize = {1000, 500};
    Place(*widget, {0.000026f, 4.011683f, 10.f}, {0.f, 89.99965f, 0.f}, {0.11875f, 0.11875f, 0.11875f});

    Place(*MakeComponent(*this, Box, "Box", root), {0.f, 30.f, -50.f}, {}, {2.f, 1.5f, 1.f});
    MakeComponent(*this, Audio, "Audio", root);
}

void UpgradeTerminal::PostLoadSubobjects() {
    Actor::PostLoadSubobjects();
    // Each component made in the constructor belongs in this list; one added there has to be added
    // here too.
    MarkNative({DefaultSceneRoot.Get(), StaticMesh.Get(), Widget.Get(), Box.Get(), Audio.Get()});
}

// Returns a message for the first problem found, or an empty string when the values can be used.
// Missing links to workstations, managers or the screen are not reported: the methods that use
// them test for null.
std::string UpgradeTerminal::CheckPlacedValues() const {
    // Every table is read at the branch's index; a short table would price that branch at 0.
    const std::pair<const char*, const std::vector<float>*> tables[] = {
        {"BaseAutoCost", &BaseAutoCost},         {"Auto_PercentageIncrease", &Auto_PercentageIncrease},
        {"BaseCooldownCost", &BaseCooldownCost}, {"Cooldown_PercentageIncrease", &Cooldown_PercentageIncrease},
        {"BaseQualityCost", &BaseQualityCost},   {"Quality_PercentageIncrease", &Quality_PercentageIncrease}};
    const auto branches = static_cast<size_t>(JobType::JobType_MAX);
    // Only tables that are too short are refused; extra entries at the end are accepted and not
    // read for a valid job.
    for (const auto& [name, table] : tables)
        if (table->size() < branches)
            return Printf("member \"%s\": has %zu entries, one per job branch (%zu) needed", name, table->size(), branches);
    // SelectedTerminal also serves as an index into the tables, so JobType_MAX itself is refused
    // along with anything above it.
    if (static_cast<size_t>(SelectedTerminal) >= branches)
        return Printf("member \"SelectedTerminal\": %d is not a job branch", static_cast<int>(SelectedTerminal));
    return {};
}

// ---- Prices ----

void UpgradeTerminal::GetTerminal(JobType Terminal, ObjectRef<veska::game::Terminal>& Found) {
    // A known job can still give a null reference when its workstation was not linked in the
    // level, so callers test the result as they would for an unknown job.
    switch (Terminal) {
        case JobType::Uniform: Found = UniformTerminal; break;
        case JobType::Ration: Found = RationTerminal; break;
        case JobType::Artillery: Found = ArtilleryTerminal; break;
        default: Found = nullptr; break;
    }
}

// Asks the selected workstation rather than keeping a copy of the level, so a purchase shows in
// the next price at once.
void UpgradeTerminal::GetLevel(UpgradeType UpgradePath, int32_t& Level) {
    ObjectRef<veska::game::Terminal> workstation;
    GetTerminal(SelectedTerminal, workstation);
    // Stays 0 when no workstation is linked. That differs from a path not yet bought, which is at
    // level 1, but CalculateUpgradeCost prices both at the base cost.
    Level = 0;
    if (veska::game::Terminal* t = workstation.Get()) t->GetLevel(UpgradePath, Level);
}

// Picks the pair of tables by upgrade path and the entry in them by job. The job's numeric value
// is the index, so reordering JobType would shift the prices unless the tables were reordered with
// it.
void UpgradeTerminal::GetUpgradeCosts(UpgradeType UpgradePath, JobType TerminalType, float& BaseCost, float& PercentageIncrease) {
    const auto job = static_cast<int32_t>(TerminalType);
    switch (UpgradePath) {
        case UpgradeType::Automatic:
            BaseCost = ArrayGet(BaseAutoCost, job);
            PercentageIncrease = ArrayGet(Auto_PercentageIncrease, job);
            break;
        case UpgradeType::FasterCooldown:
            BaseCost = ArrayGet(BaseCooldownCost, job);
            PercentageIncrease = ArrayGet(Cooldown_PercentageIncrease, job);
            break;
        case UpgradeType::BetterQuality:
            BaseCost = ArrayGet(BaseQualityCost, job);
            PercentageIncrease = ArrayGet(Quality_PercentageIncrease, job);
            break;
        // An unknown path leaves both outputs as the caller set them; CalculateUpgradeCost starts
        // them at 0, which gives a price of 0.
        default: break;
    }
}

// Percentage is a fraction, not a number out of a hundred: 0.15 of 200 credits is 30. The result
// is the increase alone, and the caller adds it to the old price.
void UpgradeTerminal::CalculatePercentageCost(float Credits, float Percentage, float& NewCredits) { NewCredits = Credits * Percentage; }

// The workstation passed in is ignored; level and tables both come from SelectedTerminal. The
// price grows by compound steps, one for each level above the first. With a base of 100, a
// fraction of 0.5 and level 3, it goes from 100 to 150 to 225.
void UpgradeTerminal::CalculateUpgradeCost(ObjectRef<veska::game::Terminal> /*Terminal*/, UpgradeType UpgradePath, int32_t& Cost) {
    int32_t level = 0;
    GetLevel(UpgradePath, level);
    float base = 0.f;
    float percentage = 0.f;
    GetUpgradeCosts(UpgradePath, SelectedTerminal, base, percentage);
    float running = base;
    // Starting at 1 makes levels 0 and 1 cost the base price, as the loop body does not run for
    // them.
    for (int32_t step = 1; step < level; ++step) {
        float increase = 0.f;
        CalculatePercentageCost(running, percentage, increase);
        const float next = running + increase;
        // Once a step changes nothing (infinity, a zero increase), no later step will: a workstation
        // placed at a huge level is priced without walking every level.
        if (next == running) break;
        running = next;
    }
    // Fractions are dropped once, at the end, and carried through the steps before. A base of 50
    // at 0.15 and level 3 runs 57.5, then 66.125, and costs 66; cutting at each step would give
    // 65.
    Cost = TruncToInt(running);  // saturates beyond the int32 range
}

// ---- Purchases ----

void UpgradeTerminal::IncrementAuto() { Purchase(UpgradeType::Automatic); }
// The three Increment functions differ only in the path they pass on, so a rule for every purchase
// belongs in Purchase.
void UpgradeTerminal::IncrementCooldown() { Purchase(UpgradeType::FasterCooldown); }
void UpgradeTerminal::IncrementQuality() { Purchase(UpgradeType::BetterQuality); }

// Applies one upgrade to the selected workstation, then gives the rewards. The price is not
// consulted here; CalculateUpgradeCost is a separate call for whoever needs it.
void UpgradeTerminal::Purchase(UpgradeType path) {
    // The request is stored before the workstation is looked up, so it names the last path asked
    // for even when nothing was bought.
    UpgradeRequest = path;
    GetTerminal(SelectedTerminal, purchaseTerminal_);
    veska::game::Terminal* workstation = purchaseTerminal_.Get();
    // Nothing to upgrade: no point and no report for a purchase that bought nothing.
    if (!workstation) return;
    // The workstation handles the upgrade before any point or report is given, so whatever reacts
    // to those finds its handler already run.
    workstation->UpgradePurchased(UpgradeRequest);
    // Each purchase earns one point, whatever the path or level. The namespace is needed because
    // the member CitizenSystem hides the type of the same name.
    if (game::CitizenSystem* citizens = CitizenSystem.Get()) citizens->AwardCitizenPoints(1);
    // One flag covers all jobs and paths, so only the first purchase of all is reported. It is set
    // before the call, so a purchase made from within the report would not send it again.
    if (!JobUpgradeOneCompleted) {
        JobUpgradeOneCompleted = true;
        CallByName(AchievementManager.Get(), "HandleFirstUpgradeCompleted");
    }
}

// Reports once, when every workstation says that all its branches are unlocked. Purchase does not
// call this, so the check has to be asked for separately.
void UpgradeTerminal::CheckIfAllJobBranchesUnlocked() {
    if (AllJobBranchesUnlocked) return;
    // Pairs each workstation with the member that keeps its last answer; the order here is the
    // order of asking.
    const std::pair<veska::game::Terminal*, bool*> asked[] = {
        {RationTerminal.Get(), &rationBranchesBought_},
        {ArtilleryTerminal.Get(), &artilleryBranchesBought_},
        {UniformTerminal.Get(), &uniformBranchesBought_}};
    for (const auto& [workstation, bought] : asked) {
        // An unlinked workstation counts as not finished, so the report needs all three to be
        // linked.
        if (!workstation) return;
        workstation->CheckAllBranchesUnlocked(*bought);
        // Stops at the first workstation that is not finished. If rations are done and artillery
        // is not, uniforms are not asked and their member keeps its earlier answer.
        if (!*bought) return;
    }
    // From here on the first line of the function returns at once, which is what keeps the report
    // from going out twice.
    AllJobBranchesUnlocked = true;
    CallByName(AchievementManager.Get(), "HandleAllBranchesUnlocked");
}

// ---- Unlocks and the screen ----

void UpgradeTerminal::SaveTerminalUI(ObjectRef<UpgradeTerminal_UI> TerminalRef) {
    // Until the screen has been handed over here, calls meant for it are dropped and not replayed
    // later. It should therefore be linked before the first unlock.
    savedTerminalRef_ = TerminalRef;
    Screen = savedTerminalRef_;
}

// The job is stored before the test, so the uniform job is remembered although it opens nothing
// yet.
void UpgradeTerminal::ActivateTerminal(JobType TerminalActivated) {
    activatedJob_ = TerminalActivated;
    // The uniform workstation alone does not open the shop; the first credit goal does.
    if (activatedJob_ == JobType::Uniform) return;
    Unlock();
}

// Takes no job and uses the one ActivateTerminal stored last. After ActivateTerminal with Uniform,
// this opens the shop for Uniform unless another job was activated in between.
void UpgradeTerminal::UnlockUpgradeTerminal() { Unlock(); }

// Tells the screen first and the achievement manager second. The report does not depend on the
// screen being linked, and it goes out on each call, as no flag is kept.
void UpgradeTerminal::Unlock() {
    if (UpgradeTerminal_UI* screen = Screen.Get()) screen->ActivateTerminal(activatedJob_);
    // The record is a member that is reused, so it is cleared first; otherwise fields not set
    // below would carry over from the previous report.
    unlockRecord_ = Achievement{};
    unlockRecord_.Type = AchievementType::Unlock;
    // For an unlock, Level carries the number of the job and not an upgrade level.
    unlockRecord_.Level = static_cast<int32_t>(activatedJob_);
    CallByName(AchievementManager.Get(), "HandleAchievement", Arg("AchievementData", unlockRecord_));
}

// Sets a flag on the screen only. It neither opens the shop nor reports an achievement, unlike
// ActivateTerminal, and nothing is kept here if no screen is linked.
void UpgradeTerminal::UnlockRations() {
    if (UpgradeTerminal_UI* screen = Screen.Get()) screen->RationsTerminalUnlocked = true;
}

void UpgradeTerminal::UnlockArtillery() {
    if (UpgradeTerminal_UI* screen = Screen.Get()) screen->ArtilleryTerminalUnlocked = true;
}

void UpgradeTerminal::MoveToNextArea() {
    if (UpgradeTerminal_UI* screen = Screen.Get()) screen->MoveToNextArea();
}

// Broadcasts on every call; whether this really is the first interaction is for the caller to
// know.
void UpgradeTerminal::FirstInteraction() { UpgradeVO.Broadcast(); }

// The shop has a single sound component, so a new cue replaces the one still playing and starts
// from its beginning.
void UpgradeTerminal::PlayTerminalSounds(ObjectRef<SoundCue> Sound) {
    playedSound_ = Sound;
    AudioComponent* audio = Audio.Get();
    if (!audio) return;
    audio->SetSound(playedSound_);
    audio->Play(0.f);
}

// Any actor entering or leaving the box counts, the player or not.
void UpgradeTerminal::OnBoxBeginOverlap(ObjectRef<PrimitiveComponent>, ObjectRef<Actor>, ObjectRef<PrimitiveComponent>, int32_t, bool,
                                        const HitResult&) {
    if (UpgradeTerminal_UI* screen = Screen.Get()) screen->CursorVisibility = ESlateVisibility::HitTestInvisible;
}

void UpgradeTerminal::OnBoxEndOverlap(ObjectRef<PrimitiveComponent>, ObjectRef<Actor>, ObjectRef<PrimitiveComponent>, int32_t) {
    // Hides only the cursor; the rest of the screen is left as it is.
    if (UpgradeTerminal_UI* screen = Screen.Get()) screen->CursorVisibility = ESlateVisibility::Hidden;
}

// ---- Registration ----

VESKA_IMPLEMENT_GAME_CLASS(UpgradeTerminal, "/Game/Blueprints/Terminals/UpgradeTerminal")

void UpgradeTerminal::RegisterReflection(ClassBuilder<UpgradeTerminal>& b) {
    using T = UpgradeTerminal;
    const uint64_t component = PropertyFlags::Component;
    const uint64_t any = PropertyFlags::EditAnywhere;
    const uint64_t defaults = PropertyFlags::EditDefaultsOnly;
    const uint64_t level = PropertyFlags::EditInstanceOnly;
    const uint64_t temp = PropertyFlags::Temporary;
    // The price tables and SelectedTerminal can be edited on a placed shop as well as on the class
    // defaults, which is why CheckPlacedValues looks at them. Links to workstations and managers
    // are set per placed shop, as they point at objects in the level. The member Screen is
    // registered as Terminal, so lookups by name must use that.
    b.Property("Audio", &T::Audio, component)
        .Property("Box", &T::Box, component)
        .Property("Widget", &T::Widget, component)
        .Property("StaticMesh", &T::StaticMesh, component)
        .Property("DefaultSceneRoot", &T::DefaultSceneRoot, component)
        .Property("Terminal", &T::Screen, defaults | PropertyFlags::ExportObject | PropertyFlags::InstancedReference)
        .Property("AchievementManager", &T::AchievementManager, level)
        .Property("TerminalAchievement", &T::TerminalAchievement, defaults)
        .Property("RationTerminal", &T::RationTerminal, level)
        .Property("ArtilleryTerminal", &T::ArtilleryTerminal, level)
        .Property("UniformTerminal", &T::UniformTerminal, level)
        .Property("SelectedTerminal", &T::SelectedTerminal, any)
        .Property("BaseAutoCost", &T::BaseAutoCost, any)
        .Property("Auto_PercentageIncrease", &T::Auto_PercentageIncrease, any)
        .Property("BaseCooldownCost", &T::BaseCooldownCost, any)
        .Property("Cooldown_PercentageIncrease", &T::Cooldown_PercentageIncrease, any)
        .Property("BaseQualityCost", &T::BaseQualityCost, any)
        .Property("Quality_PercentageIncrease", &T::Quality_PercentageIncrease, any)
        .Property("UpgradeRequest", &T::UpgradeRequest, defaults)
        .Property("AllJobBranchesUnlocked", &T::AllJobBranchesUnlocked, defaults)
        .Property("JobUpgradeOneCompleted", &T::JobUpgradeOneCompleted, defaults)
        .Property("CitizenSystem", &T::CitizenSystem, level)
        .Property("UpgradeVO", &T::UpgradeVO, PropertyFlags::Dispatcher)
        .Property("K2Node_CustomEvent_Terminal_Activated", &T::activatedJob_, temp)
        .Property("K2Node_CustomEvent_TerminalRef", &T::savedTerminalRef_, temp)
        .Property("K2Node_CustomEvent_Sound", &T::playedSound_, temp)
        .Property("K2Node_MakeStruct_Achievement", &T::unlockRecord_, temp)
        .Property("CallFunc_GetTerminal_SelectedTerminal", &T::purchaseTerminal_, temp)
        .Property("CallFunc_CheckAllBranchesUnlocked_AllBranchesUnlocked", &T::rationBranchesBought_, temp)
        .Property("CallFunc_CheckAllBranchesUnlocked_AllBranchesUnlocked_1", &T::artilleryBranchesBought_, temp)
        .Property("CallFunc_CheckAllBranchesUnlocked_AllBranchesUnlocked_2", &T::uniformBranchesBought_, temp);

    const uint32_t call = FunctionFlags::Callable;
    const uint32_t handler = FunctionFlags::BoundHandler;
    // The quoted names are the ones callers use, and some contain spaces, such as First
    // Interaction and Move To Next Area. Parameter names are listed in the order of the C++
    // parameters, outputs included.
    b.Function<&T::ActivateTerminal>("ActivateTerminal", {"Terminal Activated"}, call)
        .Function<&T::OnBoxBeginOverlap>(BeginOverlapHandler, {"OverlappedComponent", "OtherActor", "OtherComp", "OtherBodyIndex", "bFromSweep", "SweepResult"}, handler)
        .Function<&T::OnBoxEndOverlap>(EndOverlapHandler, {"OverlappedComponent", "OtherActor", "OtherComp", "OtherBodyIndex"}, handler)
        .Function<&T::CalculatePercentageCost>("CalculatePercentageCost", {"Credits", "Percentage", "New Credits"}, call)
        .Function<&T::CalculateUpgradeCost>("CalculateUpgradeCost", {"Terminal", "UpgradePath", "Cost"}, call)
        .Function<&T::CheckIfAllJobBranchesUnlocked>("CheckIfAllJobBranchesUnlocked", {}, call)
        .Function<&T::FirstInteraction>("First Interaction", {}, call)
        .Function<&T::GetLevel>("GetLevel", {"UpgradePath", "Level"}, call)
        .Function<&T::GetTerminal>("GetTerminal", {"Terminal", "SelectedTerminal"}, call)
        .Function<&T::GetUpgradeCosts>("GetUpgradeCosts", {"UpgradePath", "TerminalType", "BaseCost", "PercentageIncrease"}, call)
        .Function<&T::IncrementAuto>("IncrementAuto", {}, call)
        .Function<&T::IncrementCooldown>("IncrementCooldown", {}, call)
        .Function<&T::IncrementQuality>("IncrementQuality", {}, call)
        .Function<&T::MoveToNextArea>("Move To Next Area", {}, call)
        .Function<&T::PlayTerminalSounds>("PlayTerminalSounds", {"Sound"}, call)
        .Function<&T::SaveTerminalUI>("SaveTerminalUI", {"TerminalRef"}, call)
        .Function<&T::UnlockArtillery>("UnlockArtillery", {}, call)
        .Function<&T::UnlockRations>("UnlockRations", {}, call)
        .Function<&T::UnlockUpgradeTerminal>("UnlockUpgradeTerminal", {}, call)
        .Function<&T::UserConstructionScript>("UserConstructionScript", {}, FunctionFlags::EngineEvent | FunctionFlags::BlueprintCallable);
    // Describes UpgradeVO's handlers, which take no parameters, matching the bare Broadcast in
    // FirstInteraction.
    b.DispatcherSignature("UpgradeVO__DelegateSignature");
}

// The mesh must stay the first entry, because the constructor fetches it by position.
void UpgradeTerminal::GetUsedAssetList(std::vector<DependencyRecord>& out) { AppendUsedAssets(out, {98}); }

void UpgradeTerminal::GetDependencyList(std::vector<DependencyRecord>& out) {
    GetUsedAssetList(out);
    // The parent and the struct and enum types; the component classes and the widget component's
    // materials; the game classes and the cue class the console refers to.
    AppendDependencies(out, {{22, Dep::Type, 0},              {10, Dep::Uses, Dep::Creates},  {87, Dep::Uses, Dep::Creates},
                             {100, Dep::Uses, Dep::Creates},  {101, Dep::Uses, 0},            {102, Dep::Uses, 0},
                             {103, Dep::Uses, 0},             {104, Dep::Uses, 0},            {105, Dep::Uses, 0},
                             {106, Dep::Uses, 0},             {107, Dep::Uses, Dep::Creates}, {24, Dep::Uses, Dep::Creates},
                             {108, Dep::Uses, 0},             {27, Dep::Type, 0},             {75, Dep::Type, 0},
                             {76, Dep::Type, 0},              {69, Dep::Type, 0},             {140, Dep::Uses, 0},
                             {71, Dep::Uses, 0},              {64, Dep::Uses, 0},             {67, Dep::Uses, 0},
                             {11, Dep::Uses, 0}});
}

void UpgradeTerminal::InitializeClass(DynamicClass& cls) {
    // The two enums and the achievement struct are looked up by asset path, while the classes
    // below come from their StaticClass functions. Moving one of those assets means changing its
    // path here.
    cls.ReferencedConvertedFields.push_back(FindDeferredObjectByPath("/Game/Blueprints/Upgrades/JobType.JobType"));
    cls.ReferencedConvertedFields.push_back(FindDeferredObjectByPath("/Game/Blueprints/Upgrades/UpgradeType.UpgradeType"));
    cls.ReferencedConvertedFields.push_back(FindDeferredObjectByPath("/Game/Blueprints/Achievements/Achievement.Achievement"));
    cls.ReferencedConvertedFields.push_back(UpgradeTerminal_UI::StaticClass());
    cls.ReferencedConvertedFields.push_back(veska::game::Terminal::StaticClass());
    cls.ReferencedConvertedFields.push_back(veska::game::CitizenSystem::StaticClass());
    cls.ReferencedConvertedFields.push_back(veska::game::AchievementManager::StaticClass());

    auto* binding = NewObject<ComponentDelegateBinding>(&cls, "ComponentDelegateBinding_3");
    // Each entry joins a component, one of its events and a handler by name. Box must match the
    // registered property, and the handlers must match the functions registered above, or the
    // overlap would not reach the cursor code.
    binding->ComponentDelegateBindings = {{Name("Box"), Name("OnComponentEndOverlap"), Name(EndOverlapHandler)},
                                          {Name("Box"), Name("OnComponentBeginOverlap"), Name(BeginOverlapHandler)}};
    // The binding object has to be added to the class's list as well; creating it under the class
    // does not by itself put it there.
    cls.DynamicBindingObjects.push_back(binding);
}

}  // namespace veska::game
