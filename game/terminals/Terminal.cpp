/*
 * Runs a workstation that is unlocked once for credits and then worked in stages, each a level
 * sequence with a countdown as long as the sequence. TerminalInteract starts a stage or pushes a
 * running one forward, and ReceiveTick counts it down; both paths end in HandleNextStep, which
 * moves to the next stage and pays after the last. CurrentStep, CurrentDelayTime and
 * isProcessingJob carry the progress between these calls. Upgrades change the speed and credit
 * multipliers that the countdown and the payout read. Virtual hooks such as ShowCursor and
 * ShowSmiley report to the screen, and UserConstructionScript has to find the credit and citizen
 * systems first.
 */
#include "game/terminals/Terminal.h"

#include "engine/core/Math.h"
#include "engine/core/ScriptOps.h"
#include "engine/object/CallByName.h"
#include "engine/world/Assets.h"
#include "engine/world/DelegateBindings.h"
#include "engine/world/GameplayStatics.h"
#include "engine/world/Materials.h"
#include "game/economy/CitizenSystem.h"
#include "game/economy/CreditSystem.h"
#include "game/economy/TerminalTracker.h"
#include "game/module/ComponentSetup.h"
#include "game/module/GameTypes.h"
#include "game/progress/AchievementManager.h"
#include "game/terminal_screens/TerminalA_UI.h"
#include "game/terminals/NeighbourCalls.h"
#include "game/upgrades/UpgradeTerminal.h"

namespace veska::game {

namespace {

// The sequence player of a stage, when both the stage's actor and its player are valid.
MovieSceneSequencePlayer* PlayerOf(const ObjectRef<LevelSequenceActor>& stage) {
    LevelSequenceActor* actor = stage.Get();
    return actor ? actor->SequencePlayer.Get() : nullptr;
}

}  // namespace

// Builds the component tree that all workstations share. The root comes first because the other
// components attach to it, and the meshes are assigned last, once every component exists.
Terminal::Terminal() {
    DefaultSceneRoot = CreateDefaultSubobject<SceneComponent>("DefaultSceneRoot");
    SetRootComponent(DefaultSceneRoot.Get());
    SceneComponent* root = DefaultSceneRoot.Get();

    // The subobject is named "Terminal" and is registered under that name too, although the member
    // is ScreenWidget; the same holds for "StaticMesh" and ScreenMesh below.
    WidgetComponent* widget = CreateDefaultSubobject<WidgetComponent>("Terminal");
    ScreenWidget = widget;
    widget->SetupAttachment(root);
    Place(*widget, {-0.0988f, 22.2403f, 20.4921f}, {-15.f, 90.0002f, 0.f}, {0.11875f, 0.11875f, 0.11875f});
    // Default screen class. The constructor of ScreenTerminal runs after this one and puts its own
    // screen class here.
    widget->WidgetClass = ClassRef<UserWidget>(TerminalA_UI::StaticClass());

    StaticMeshComponent* screen = CreateDefaultSubobject<StaticMeshComponent>("StaticMesh");
    ScreenMesh = screen;
    screen->SetupAttachment(root);
    Place(*screen, {0.f, 14.9999f, 11.f}, {15.f, -90.0001f, -0.0001f}, {1.0625f, 1.0625f, 1.0625f});

    StaticMeshComponent* cube = CreateDefaultSubobject<StaticMeshComponent>("Cube");
    Cube = cube;
    cube->SetupAttachment(root);
    Place(*cube, {0.f, -48.f, -4.f}, {}, {0.6875f, 1.1875f, 0.84375f});

    StaticMeshComponent* bench = CreateDefaultSubobject<StaticMeshComponent>("BenchTerminal");
    BenchTerminal = bench;
    bench->SetupAttachment(root);
    Place(*bench, {29.9996f, -110.0001f, -50.f}, {0.f, -90.0002f, 0.f}, {1.f, 1.f, 1.f});

    StaticMeshComponent* left = CreateDefaultSubobject<StaticMeshComponent>("LeftDoor");
    LeftDoor = left;
    left->SetupAttachment(root);
    Place(*left, {-35.0001f, -54.9999f, -50.f}, {0.f, -90.0001f, 0.f}, {1.f, 1.f, 1.f});

    StaticMeshComponent* right = CreateDefaultSubobject<StaticMeshComponent>("RightDoor");
    RightDoor = right;
    right->SetupAttachment(root);
    Place(*right, {29.9999f, -55.0001f, -50.f}, {0.f, -90.0001f, 0.f}, {1.f, 1.f, 1.f});

    BoxComponent* box = CreateDefaultSubobject<BoxComponent>("Box");
    Box = box;
    box->SetupAttachment(root);
    Place(*box, {0.f, 70.f, -40.f}, {}, {3.f, 2.f, 0.75f});

    // The meshes and the material by their positions in the class's used assets.
    const Class* cls = Terminal::StaticClass();
    // The numbers are positions, not asset ids: 0 is the screen mesh, 1 the cube mesh, 2 the cube
    // material, 3 the bench and 4 the door. Reordering the used assets changes what each component
    // shows.
    screen->SetStaticMesh(GetUsedAsset<veska::StaticMesh>(cls, 0));
    cube->SetStaticMesh(GetUsedAsset<veska::StaticMesh>(cls, 1));
    // Emptied first so that the pushed material lands in slot 0, the cube's first material slot.
    cube->EmptyOverrideMaterials();
    cube->OverrideMaterials.push_back(GetUsedAsset<MaterialInterface>(cls, 2));
    cube->bVisible = false;
    bench->SetStaticMesh(GetUsedAsset<veska::StaticMesh>(cls, 3));
    left->SetStaticMesh(GetUsedAsset<veska::StaticMesh>(cls, 4));
    // Both doors share the mesh at position 4; only their placement differs.
    right->SetStaticMesh(GetUsedAsset<veska::StaticMesh>(cls, 4));

    // The countdown advances in ReceiveTick, so without ticking a stage would move on only through
    // clicks.
    bCanEverTick = true;
}

// Covers the eight components made in the constructor; one added there belongs in this list as
// well. ScreenTerminal calls this first and then handles its own audio component.
void Terminal::PostLoadSubobjects() {
    Actor::PostLoadSubobjects();
    MarkNative({DefaultSceneRoot.Get(), ScreenWidget.Get(), ScreenMesh.Get(), Cube.Get(), BenchTerminal.Get(), LeftDoor.Get(), RightDoor.Get(),
                Box.Get()});
}

// Only reports and changes nothing: up to 3 stages give no message, while 4 stages give one naming
// the count.
std::string Terminal::CheckPlacedValues() const {
    if (Process.size() <= 3) return {};
    return "member \"Process\": " + std::to_string(Process.size()) + " stages, but the screen has buttons for 3";
}

// ---- Unlocking and player presence ----

void Terminal::ActivateTerminal(bool& Activated) {
    // Already unlocked: the caller's value of Activated stands.
    if (IsTerminalActive) return;
    // Starts as false, so a workstation with no credit system counts as unable to pay and takes
    // the refusal path below.
    bool enough = false;
    if (game::CreditSystem* credit = CreditManager.Get()) credit->EnoughCredit(TerminalUnlockCost, enough);
    if (!enough) {
        NotEnoughCredit();
        Activated = false;
        return;
    }
    // The cost is spent before the tracker hears of the unlock, so the amount taken is the one
    // just checked, whatever the tracker does to costs afterwards.
    if (game::CreditSystem* credit = CreditManager.Get()) credit->SpendCredit(TerminalUnlockCost);
    IsTerminalActive = true;
    if (game::TerminalTracker* tracker = TerminalTracker.Get()) tracker->TerminalCostIncrease();
    // The argument name contains a space and is part of the by-name call, so it has to stay
    // exactly as the receiving function spells it.
    CallByName(UpgradeTerminal.Get(), "ActivateTerminal", Arg("Terminal Activated", TerminalType));
    if (game::CitizenSystem* citizens = CitizenSystem.Get()) citizens->TerminalActivated();
    CallByName(AchievementManager.Get(), "HandleTerminalUnlocks", Arg("UnlockType", TerminalType));
    // Rations and artillery make one further call on the upgrade terminal; the other job types
    // need nothing beyond the calls above.
    switch (TerminalType) {
        case JobType::Ration: CallByName(UpgradeTerminal.Get(), "UnlockRations"); break;
        case JobType::Artillery: CallByName(UpgradeTerminal.Get(), "UnlockArtillery"); break;
        default: break;
    }
    Activated = true;
}

// Reached by its registered name through the binding made in InitializeClass. The arguments are
// first copied into members, which are registered as temporaries, and the test then reads the
// copy. Actors other than the first player's character leave the cursor alone.
void Terminal::OnBoxBeginOverlap(
    ObjectRef<PrimitiveComponent> OverlappedComponent, ObjectRef<Actor> OtherActor, ObjectRef<PrimitiveComponent> OtherComp,
    int32_t OtherBodyIndex, bool bFromSweep, const HitResult& SweepResult) {
    beginOverlappedComponent_ = OverlappedComponent;
    beginOtherActor_ = OtherActor;
    beginOtherComp_ = OtherComp;
    beginOtherBodyIndex_ = OtherBodyIndex;
    beginFromSweep_ = bFromSweep;
    beginSweepResult_ = SweepResult;
    // Compared by identity, as the script's object equality does.
    if (beginOtherActor_.Get() == GetPlayerCharacter(this, 0)) ShowCursor();
}

// Counterpart of the begin handler, with its own set of temporaries, so an end event does not
// overwrite what the last begin event stored.
void Terminal::OnBoxEndOverlap(
    ObjectRef<PrimitiveComponent> OverlappedComponent, ObjectRef<Actor> OtherActor, ObjectRef<PrimitiveComponent> OtherComp,
    int32_t OtherBodyIndex) {
    endOverlappedComponent_ = OverlappedComponent;
    endOtherActor_ = OtherActor;
    endOtherComp_ = OtherComp;
    endOtherBodyIndex_ = OtherBodyIndex;
    if (endOtherActor_.Get() == GetPlayerCharacter(this, 0)) HideCursor();
}

// Looks up both systems afresh on each run and so replaces any reference set before. Payment,
// payout and the citizen count are skipped while these references are empty.
void Terminal::UserConstructionScript() {
    CreditManager = GetFirstActorOfClass<game::CreditSystem>(this);
    CitizenSystem = GetFirstActorOfClass<game::CitizenSystem>(this);
    // A screen shown here is unlinked; it links itself again when it is constructed.
    if (WidgetComponent* widget = ScreenWidget.Get())
        if (auto* screen = Cast<TerminalA_UI>(widget->GetUserWidgetObject()))
            SetObjectMemberIfPresent(screen, "TerminalBase", nullptr);
}

// ---- Job stages, payment and automation ----

void Terminal::TerminalInteract() {
    // An idle workstation also counts as completed, so one call serves both cases: idle starts the
    // current stage, running speeds it up.
    IsProcessCompleted(interactProcessCompleted_);
    if (interactProcessCompleted_) PerformProcess();
    else PushProgressFaster();
}

// Starts the current stage from its beginning, even when one is already running. The duration is
// stored twice: CurrentDelayTime is counted down, while TimeForProcess keeps the full length for
// the reset in HandleNextStep.
void Terminal::PerformProcess() {
    float duration = 0.f;
    PlaySequence(duration);
    CurrentDelayTime = duration;
    TimeForProcess = duration;
    isProcessingJob = true;
}

// Rewinds and plays the current stage's sequence and returns its length. With no valid actor or
// player nothing plays and the length is 0, which IsProcessCompleted treats as already done.
void Terminal::PlaySequence(float& SequenceDuration) {
    ObjectRef<LevelSequenceActor> stage;
    GetCurrentSequence(stage);
    MovieSceneSequencePlayer* player = PlayerOf(stage);
    if (player) {
        player->SetPlaybackPosition(0.f);
        // The countdown uses the same multiplier, which keeps picture and timer together: a length
        // of 6 at multiplier 2 is counted down in 3 seconds.
        player->SetPlayRate(SpeedMultiplier);
        player->Play();
    }
    SequenceDuration = player ? player->GetLength() : 0.f;
}

// Can write CurrentStep as well as read it: an index past the end, for example 3 in a list of 3
// stages, goes back to 0 before the lookup.
void Terminal::GetCurrentSequence(ObjectRef<LevelSequenceActor>& OutProcess) {
    if (CurrentStep >= ArrayLength(Process)) CurrentStep = 0;
    OutProcess = ArrayGet(Process, CurrentStep);
}

// Runs only while a job is in progress. The first check leaves a countdown that already stands at
// zero alone; the second result, taken after the time step, tells whether this very tick used up
// the rest and so calls HandleNextStep once.
void Terminal::ReceiveTick(float DeltaSeconds) {
    tickDeltaSeconds_ = DeltaSeconds;
    if (!isProcessingJob) return;
    IsProcessCompleted(tickProcessCompleted_);
    if (tickProcessCompleted_) return;
    DriveProcessTimer(tickDeltaSeconds_, tickProcessFinished_);
    if (tickProcessFinished_) HandleNextStep();
}

void Terminal::DriveProcessTimer(float Delta, bool& ProcessFinished) {
    float multiplier = 0.f;
    GetMultiplier(multiplier);
    // With 0.5 left, a multiplier of 2 and a tick of 0.3, this gives -0.1; IsProcessCompleted then
    // sets it to 0 and reports the stage as finished.
    CurrentDelayTime -= multiplier * Delta;
    IsProcessCompleted(ProcessFinished);
}

void Terminal::GetMultiplier(float& Multiplier) { Multiplier = SpeedMultiplier; }

// True when no job is running or when the countdown is used up. It is not a pure query: an
// overshoot below zero is clamped to 0 here, and DriveProcessTimer relies on that.
void Terminal::IsProcessCompleted(bool& ProcessCompleted) {
    if (!isProcessingJob) {
        ProcessCompleted = true;
    } else if (CurrentDelayTime <= 0.f) {
        CurrentDelayTime = 0.f;
        ProcessCompleted = true;
    } else {
        ProcessCompleted = false;
    }
}

// One click takes a fixed amount off the countdown and moves the picture forward by the same
// amount, without the speed multiplier. TerminalInteract calls it only while a stage is
// unfinished.
void Terminal::PushProgressFaster() {
    CurrentDelayTime -= AdditionalClickAmount;
    ObjectRef<LevelSequenceActor> stage;
    GetCurrentSequence(stage);
    if (MovieSceneSequencePlayer* player = PlayerOf(stage)) player->SetPlaybackPosition(player->GetPlaybackPosition() + AdditionalClickAmount);
    // A click can finish the stage by itself: 0.4 left and a click of 0.5 give -0.1, which is set
    // to 0, and the next step follows at once without waiting for a tick.
    if (CurrentDelayTime <= 0.f) {
        CurrentDelayTime = 0.f;
        HandleNextStep();
    }
}

// Closes the finished stage and prepares the next one. The order matters: the sequence is fetched
// and rewound while CurrentStep still names the finished stage, and the screen gets the index only
// after the move.
void Terminal::HandleNextStep() {
    // Cleared first, so the workstation counts as idle although the next line refills the
    // countdown. Without it, the refilled time would read as a stage still running.
    isProcessingJob = false;
    CurrentDelayTime = TimeForProcess;
    ObjectRef<LevelSequenceActor> stage;
    GetCurrentSequence(stage);
    if (MovieSceneSequencePlayer* player = PlayerOf(stage)) player->SetPlaybackPosition(0.f);
    DisableJobRing();
    bool wasLastStep = false;
    MoveToNextStep(wasLastStep);
    UpdateUI_JobIndex(CurrentStep);
    // Credits are paid once per full round, not per stage; the screen is shown the same amount
    // that was paid in.
    if (wasLastStep) {
        int32_t earned = 0;
        PayCredits(earned);
        ShowSmiley(earned);
    }
    // An automated workstation starts the next stage right away, and after the last stage it
    // begins again with stage 0. Otherwise it waits for the next TerminalInteract.
    if (Automated) {
        PerformProcess();
        EnableJobRing();
    }
}

// Advances and wraps around. With 3 stages the index goes 0, 1, 2, 0, and WasLastStep is true only
// on the step from 2 back to 0. An empty list also gives index 0 and true.
void Terminal::MoveToNextStep(bool& WasLastStep) {
    // Added as unsigned because overflow of a signed integer is undefined in C++; the unsigned sum
    // wraps instead.
    CurrentStep = static_cast<int32_t>(static_cast<uint32_t>(CurrentStep) + 1u);
    if (CurrentStep < ArrayLength(Process)) {
        WasLastStep = false;
    } else {
        CurrentStep = 0;
        WasLastStep = true;
    }
}

// Asks about the stage CurrentStep names now, for example index 2 of 3, whereas MoveToNextStep
// answers for the stage it has just left.
void Terminal::IsLastStep(bool& LastStep) { LastStep = ArrayLength(Process) - 1 == CurrentStep; }

void Terminal::PayCredits(int32_t& CreditsEarnt) {
    // The fraction is dropped, not rounded: an output of 5 at multiplier 1.5 is 7.5 and pays 7.
    // The amount is returned even when there is no credit system to receive it.
    const int32_t amount = TruncToInt(static_cast<float>(CreditOutput) * CreditMultiplier);
    if (game::CreditSystem* credit = CreditManager.Get()) credit->EarnedCredit(amount);
    CreditsEarnt = amount;
}

void Terminal::ToggleAutomated(bool bAutomated) {
    toggleAutomated_ = bAutomated;
    // Set before TerminalInteract, because that call can finish a running stage, and
    // HandleNextStep then has to see the new value to carry on. Turning automation off lets the
    // current stage run to its end and starts no further one.
    Automated = toggleAutomated_;
    if (toggleAutomated_) {
        TerminalInteract();
        EnableJobRing();
    }
}

// ---- Upgrades ----

void Terminal::UpgradePurchased(UpgradeType Upgrade) {
    purchasedUpgrade_ = Upgrade;
    // The upgrade's enum value is its index in the status list. It is marked before the branch
    // check below, so the purchase being handled already counts.
    ArraySet(AllUpgradesUnlockStatus, static_cast<int32_t>(purchasedUpgrade_), true, false);
    // Each handler raises its own level and writes it to LastUpgradeLevel, which the achievement
    // call below then reports. An upgrade outside these three leaves here without a report.
    switch (purchasedUpgrade_) {
        case UpgradeType::Automatic: HandleUpgrade_Automatic(LastUpgradeLevel); break;
        case UpgradeType::FasterCooldown: HandleUpgrade_Cooldowns(LastUpgradeLevel); break;
        case UpgradeType::BetterQuality: HandleUpgrade_Quality(LastUpgradeLevel); break;
        default: return;
    }
    CallByName(AchievementManager.Get(), "HandleTerminalUpgrades", Arg("JobType", TerminalType), Arg("Upgrade", purchasedUpgrade_),
                  Arg("Level", LastUpgradeLevel));
    // Once set, this flag keeps the report about all branches from being sent again by later
    // purchases, which still raise levels as usual.
    if (AllUpgradesCalled) return;
    CheckAllBranchesUnlocked(purchaseAllBranchesUnlocked_);
    if (!purchaseAllBranchesUnlocked_) return;
    AllUpgradesCalled = true;
    switch (TerminalType) {
        case JobType::Uniform: CallByName(AchievementManager.Get(), "HandleAllUniformBranchesUnlocked"); break;
        case JobType::Ration: CallByName(AchievementManager.Get(), "HandleAllRationBranchesUnlocked"); break;
        case JobType::Artillery: CallByName(AchievementManager.Get(), "HandleAllArtilleryBranchesUnlocked"); break;
        default: break;
    }
}

// Shared by the three upgrade handlers: raises the stored level by one and returns the new value.
// The enum value is the index, so the order of UpgradeLevels has to follow UpgradeType.
int32_t Terminal::RaiseLevel(UpgradeType path) {
    const int32_t index = static_cast<int32_t>(path);
    // A path past the end of a shortened level list reads as 0 after the engine's array error and
    // raises nothing.
    const int32_t level = static_cast<int32_t>(static_cast<uint32_t>(ArrayGet(UpgradeLevels, index)) + 1u);
    ArraySet(UpgradeLevels, index, level, false);
    return level;
}

void Terminal::HandleUpgrade_Automatic(int32_t& Level) {
    Level = RaiseLevel(UpgradeType::Automatic);
    // Computed from the level each time, not added to the old speed: with a base of 1 and 0.5 per
    // level, level 2 gives 2.
    AutoJobSpeed = static_cast<float>(Level) * AutoJob_IncreasePerLevel + AutoJob_BaseSpeed;
    // Tests for exactly 2, so with levels rising one at a time AutoUnlocked runs when that level
    // is reached and not again at level 3.
    if (Level == 2) {
        CanAutomate = true;
        AutoUnlocked();
    }
}

void Terminal::HandleUpgrade_Cooldowns(int32_t& Level) {
    Level = RaiseLevel(UpgradeType::FasterCooldown);
    // Same formula as for the automatic speed, but the result is the multiplier the countdown
    // reads, so a running stage speeds up from the next tick.
    SpeedMultiplier = static_cast<float>(Level) * Cooldown_IncreasePerLevel + Cooldown_BaseSpeed;
}

void Terminal::HandleUpgrade_Quality(int32_t& Level) {
    Level = RaiseLevel(UpgradeType::BetterQuality);
    // There is no base term here, so the per-level value alone sets the scale: 0.75 per level
    // gives 1.5 at level 2. The result replaces the old multiplier and applies from the next
    // payout.
    CreditMultiplier = static_cast<float>(Level) * Quality_IncreasePerLevel;
}

void Terminal::GetLevel(UpgradeType UpgradePath, int32_t& Level) { Level = ArrayGet(UpgradeLevels, static_cast<int32_t>(UpgradePath)); }

// Assumes true and stops at the first branch not yet bought; an empty status list therefore gives
// true.
void Terminal::CheckAllBranchesUnlocked(bool& AllBranchesUnlocked) {
    AllBranchesUnlocked = true;
    for (bool bought : AllUpgradesUnlockStatus) {
        if (!bought) {
            AllBranchesUnlocked = false;
            break;
        }
    }
}

// Raises the stored level and nothing else: multipliers, unlock status and achievements stay as
// they are, unlike with UpgradePurchased.
void Terminal::PerformUpgrade(UpgradeType UpgradeChoice) {
    const int32_t index = static_cast<int32_t>(UpgradeChoice);
    const int32_t level = ArrayGet(UpgradeLevels, index);
    ArraySet(UpgradeLevels, index, static_cast<int32_t>(static_cast<uint32_t>(level) + 1u), false);
}

// Adds to the current multiplier, so repeated calls build up: 1 raised twice by 0.25 is 1.5.
// SetCreditMultiplier, in contrast, replaces the old value.
void Terminal::SpeedUpgraded(float IncreasedMultiplier) { SpeedMultiplier += IncreasedMultiplier; }

void Terminal::SetCreditMultiplier(float Multiplier) { CreditMultiplier = Multiplier; }

// ---- Registration ----

namespace {
// The registered names of the box's overlap handlers, which the component binding names too.
constexpr const char* BoxBeginOverlapHandler = "BndEvt__Box_K2Node_ComponentBoundEvent_2_ComponentBeginOverlapSignature__DelegateSignature";
constexpr const char* BoxEndOverlapHandler = "BndEvt__Box_K2Node_ComponentBoundEvent_3_ComponentEndOverlapSignature__DelegateSignature";
}  // namespace

// Ties the class to its asset path; the static functions below then supply its members, its
// dependencies and its event binding.
VESKA_IMPLEMENT_GAME_CLASS(Terminal, "/Game/Blueprints/Terminals/Terminal")

void Terminal::RegisterReflection(ClassBuilder<Terminal>& b) {
    using T = Terminal;
    const uint64_t component = PropertyFlags::Component;
    const uint64_t any = PropertyFlags::EditAnywhere;
    const uint64_t defaults = PropertyFlags::EditDefaultsOnly;
    const uint64_t instance = PropertyFlags::EditInstanceOnly;
    // Marks the members that hold the last event arguments and intermediate results; they are
    // working values of the calls above, not settings.
    const uint64_t temp = PropertyFlags::Temporary;
    // Other objects find members by these strings, so a changed name compiles but makes lookups by
    // name fail at run time. Some differ from the C++ member: "_UpgradeLevel" is LastUpgradeLevel,
    // "StaticMesh" is ScreenMesh and "Terminal" is ScreenWidget.
    b.Property("Box", &T::Box, component)
        .Property("RightDoor", &T::RightDoor, component)
        .Property("LeftDoor", &T::LeftDoor, component)
        .Property("BenchTerminal", &T::BenchTerminal, component)
        .Property("Cube", &T::Cube, component)
        .Property("StaticMesh", &T::ScreenMesh, component)
        .Property("Terminal", &T::ScreenWidget, component)
        .Property("DefaultSceneRoot", &T::DefaultSceneRoot, component)
        .Property("Process", &T::Process, instance)
        .Property("CreditManager", &T::CreditManager, defaults)
        .Property("CurrentStep", &T::CurrentStep, defaults)
        .Property("TimeForProcess", &T::TimeForProcess, any)
        .Property("CurrentDelayTime", &T::CurrentDelayTime, any)
        .Property("CreditOutput", &T::CreditOutput, any)
        .Property("CreditMultiplier", &T::CreditMultiplier, defaults)
        .Property("SpeedMultiplier", &T::SpeedMultiplier, any)
        .Property("Automated", &T::Automated, defaults)
        .Property("IsTerminalActive", &T::IsTerminalActive, any)
        .Property("TerminalUnlockCost", &T::TerminalUnlockCost, any)
        .Property("CitizenSystem", &T::CitizenSystem, defaults)
        .Property("UpgradeLevels", &T::UpgradeLevels, any)
        .Property("UpgradeTerminal", &T::UpgradeTerminal, instance)
        .Property("TerminalType", &T::TerminalType, any)
        .Property("AchievementManager", &T::AchievementManager, instance)
        .Property("AutoJob_BaseSpeed", &T::AutoJob_BaseSpeed, any)
        .Property("AutoJob_IncreasePerLevel", &T::AutoJob_IncreasePerLevel, any)
        .Property("AutoJobSpeed", &T::AutoJobSpeed, defaults)
        .Property("Cooldown_IncreasePerLevel", &T::Cooldown_IncreasePerLevel, any)
        .Property("Cooldown_BaseSpeed", &T::Cooldown_BaseSpeed, any)
        .Property("Quality_IncreasePerLevel", &T::Quality_IncreasePerLevel, any)
        .Property("CanAutomate", &T::CanAutomate, defaults)
        .Property("_UpgradeLevel", &T::LastUpgradeLevel, defaults)
        .Property("AllUpgradesUnlockStatus", &T::AllUpgradesUnlockStatus, defaults)
        .Property("AllUpgradesCalled", &T::AllUpgradesCalled, defaults)
        .Property("TerminalTracker", &T::TerminalTracker, instance)
        .Property("AdditionalClickAmount", &T::AdditionalClickAmount, any)
        .Property("isProcessingJob", &T::isProcessingJob, defaults)
        .Property("StoredTime", &T::StoredTime, defaults)
        .Property("K2Node_Event_DeltaSeconds", &T::tickDeltaSeconds_, temp)
        .Property("K2Node_ComponentBoundEvent_OverlappedComponent_2", &T::beginOverlappedComponent_, temp)
        .Property("K2Node_ComponentBoundEvent_OtherActor_2", &T::beginOtherActor_, temp)
        .Property("K2Node_ComponentBoundEvent_OtherComp_2", &T::beginOtherComp_, temp)
        .Property("K2Node_ComponentBoundEvent_OtherBodyIndex_2", &T::beginOtherBodyIndex_, temp)
        .Property("K2Node_ComponentBoundEvent_bFromSweep", &T::beginFromSweep_, temp)
        .Property("K2Node_ComponentBoundEvent_SweepResult", &T::beginSweepResult_, temp)
        .Property("K2Node_ComponentBoundEvent_OverlappedComponent_3", &T::endOverlappedComponent_, temp)
        .Property("K2Node_ComponentBoundEvent_OtherActor_3", &T::endOtherActor_, temp)
        .Property("K2Node_ComponentBoundEvent_OtherComp_3", &T::endOtherComp_, temp)
        .Property("K2Node_ComponentBoundEvent_OtherBodyIndex_3", &T::endOtherBodyIndex_, temp)
        .Property("K2Node_CustomEvent_Automated", &T::toggleAutomated_, temp)
        .Property("K2Node_CustomEvent_Upgrade", &T::purchasedUpgrade_, temp)
        .Property("CallFunc_IsProcessCompleted_ProcessCompleted", &T::tickProcessCompleted_, temp)
        .Property("CallFunc_DriveProcessTimer_ProcessFinished", &T::tickProcessFinished_, temp)
        .Property("CallFunc_IsProcessCompleted_ProcessCompleted_1", &T::interactProcessCompleted_, temp)
        .Property("CallFunc_CheckAllBranchesUnlocked_AllBranchesUnlocked", &T::purchaseAllBranchesUnlocked_, temp);

    const uint32_t call = FunctionFlags::Callable;
    const uint32_t handler = FunctionFlags::BoundHandler;
    // Parameter names are listed in the order of the C++ parameters. Two are published under
    // another name than in the code: OutProcess as "Process" and bAutomated as "Automated", both
    // of which are also names of members of this class.
    b.Function<&T::ActivateTerminal>("ActivateTerminal", {"Activated"}, call)
        .Function<&T::AutoUnlocked>("AutoUnlocked", {}, call)
        .Function<&T::OnBoxBeginOverlap>(BoxBeginOverlapHandler,
                  {"OverlappedComponent", "OtherActor", "OtherComp", "OtherBodyIndex", "bFromSweep", "SweepResult"}, handler)
        .Function<&T::OnBoxEndOverlap>(BoxEndOverlapHandler,
                  {"OverlappedComponent", "OtherActor", "OtherComp", "OtherBodyIndex"}, handler)
        .Function<&T::CheckAllBranchesUnlocked>("CheckAllBranchesUnlocked", {"AllBranchesUnlocked"}, call)
        .Function<&T::DisableJobRing>("DisableJobRing", {}, call)
        .Function<&T::DriveProcessTimer>("DriveProcessTimer", {"Delta", "ProcessFinished"}, call)
        .Function<&T::EnableJobRing>("EnableJobRing", {}, call)
        .Function<&T::GetCurrentSequence>("GetCurrentSequence", {"Process"}, call)
        .Function<&T::GetLevel>("GetLevel", {"UpgradePath", "Level"}, call)
        .Function<&T::GetMultiplier>("GetMultiplier", {"Multiplier"}, call)
        .Function<&T::HandleNextStep>("HandleNextStep", {}, call)
        .Function<&T::HandleUpgrade_Automatic>("HandleUpgrade_Automatic", {"Level"}, call)
        .Function<&T::HandleUpgrade_Cooldowns>("HandleUpgrade_Cooldowns", {"Level"}, call)
        .Function<&T::HandleUpgrade_Quality>("HandleUpgrade_Quality", {"Level"}, call)
        .Function<&T::HideCursor>("HideCursor", {}, call)
        .Function<&T::IsLastStep>("IsLastStep", {"LastStep"}, call)
        .Function<&T::IsProcessCompleted>("IsProcessCompleted", {"ProcessCompleted"}, call)
        .Function<&T::MoveToNextArea>("MoveToNextArea", {}, call)
        .Function<&T::MoveToNextStep>("MoveToNextStep", {"WasLastStep"}, call)
        .Function<&T::NotEnoughCredit>("NotEnoughCredit", {}, call)
        .Function<&T::PayCredits>("PayCredits", {"CreditsEarnt"}, call)
        .Function<&T::PerformProcess>("PerformProcess", {}, call)
        .Function<&T::PerformUpgrade>("PerformUpgrade", {"UpgradeChoice"}, call)
        .Function<&T::PlaySequence>("PlaySequence", {"SequenceDuration"}, call)
        .Function<&T::PushProgressFaster>("PushProgressFaster", {}, call)
        .Function<&T::ReceiveTick>("ReceiveTick", {"DeltaSeconds"}, FunctionFlags::EngineEvent)
        .Function<&T::SetCreditMultiplier>("SetCreditMultiplier", {"Multiplier"}, call)
        .Function<&T::ShowCursor>("ShowCursor", {}, call)
        .Function<&T::ShowSmiley>("ShowSmiley", {"Credits"}, call)
        .Function<&T::SpeedUpgraded>("SpeedUpgraded", {"IncreasedMultiplier"}, call)
        .Function<&T::TerminalInteract>("TerminalInteract", {}, call)
        .Function<&T::ToggleAutomated>("ToggleAutomated", {"Automated"}, call)
        .Function<&T::UpdateUI_JobIndex>("UpdateUI_JobIndex", {"CurrentJobIndex"}, call)
        .Function<&T::UpdateUnlockCostUI>("UpdateUnlockCostUI", {}, call)
        .Function<&T::UpgradePurchased>("UpgradePurchased", {"Upgrade"}, call)
        .Function<&T::UserConstructionScript>("UserConstructionScript", {}, FunctionFlags::EngineEvent | FunctionFlags::BlueprintCallable);
}

// Five entries for the five positions, 0 to 4, that the constructor asks for; their order has to
// match its use.
void Terminal::GetUsedAssetList(std::vector<DependencyRecord>& out) { AppendUsedAssets(out, {98, 133, 134, 135, 136}); }

void Terminal::GetDependencyList(std::vector<DependencyRecord>& out) {
    // The used assets go in first, ahead of the other dependencies.
    GetUsedAssetList(out);
    AppendDependencies(out, {{10, Dep::Uses, Dep::Creates},  {100, Dep::Uses, Dep::Creates}, {101, Dep::Uses, 0},
                             {102, Dep::Uses, 0},            {103, Dep::Uses, 0},            {104, Dep::Uses, 0},
                             {105, Dep::Uses, 0},            {106, Dep::Uses, 0},            {87, Dep::Uses, Dep::Creates},
                             {107, Dep::Uses, Dep::Creates}, {7, Dep::Uses, 0},              {92, Dep::Uses, 0},
                             {25, Dep::Uses, 0},             {108, Dep::Uses, 0},            {22, Dep::Type, 0},
                             {27, Dep::Type, 0},             {21, Dep::Uses, 0},             {60, Dep::Uses, 0},
                             {15, Dep::Uses, 0},             {19, Dep::Uses, 0},             {137, Dep::Uses, 0},
                             {95, Dep::Uses, 0},             {29, Dep::Type, 0},             {138, Dep::Uses, 0},
                             {67, Dep::Uses, 0},             {72, Dep::Uses, 0},             {64, Dep::Uses, 0},
                             {63, Dep::Uses, 0},             {75, Dep::Type, 0},             {76, Dep::Type, 0}});
}

// Lists the types and classes this class refers to, then binds the box's two overlap events to
// their handlers.
void Terminal::InitializeClass(DynamicClass& cls) {
    cls.ReferencedConvertedFields.push_back(FindDeferredObjectByPath("/Game/Blueprints/Upgrades/JobType.JobType"));
    cls.ReferencedConvertedFields.push_back(FindDeferredObjectByPath("/Game/Blueprints/Upgrades/UpgradeType.UpgradeType"));
    cls.ReferencedConvertedFields.push_back(TerminalA_UI::StaticClass());
    cls.ReferencedConvertedFields.push_back(game::TerminalTracker::StaticClass());
    cls.ReferencedConvertedFields.push_back(game::AchievementManager::StaticClass());
    cls.ReferencedConvertedFields.push_back(game::UpgradeTerminal::StaticClass());
    cls.ReferencedConvertedFields.push_back(game::CitizenSystem::StaticClass());
    cls.ReferencedConvertedFields.push_back(game::CreditSystem::StaticClass());

    // Created with the class as its outer, so the binding belongs to the class and not to a single
    // workstation.
    auto* binding = NewObject<ComponentDelegateBinding>(&cls, "ComponentDelegateBinding_3");
    BlueprintComponentDelegateBinding end;
    // Component, event and handler are all given by name: "Box" has to equal the registered
    // property, and the handler constant is the one used in RegisterReflection, which keeps the
    // two places in step.
    end.ComponentPropertyName = Name("Box");
    end.DelegatePropertyName = Name("OnComponentEndOverlap");
    end.FunctionNameToBind = Name(BoxEndOverlapHandler);
    BlueprintComponentDelegateBinding begin;
    begin.ComponentPropertyName = Name("Box");
    begin.DelegatePropertyName = Name("OnComponentBeginOverlap");
    begin.FunctionNameToBind = Name(BoxBeginOverlapHandler);
    binding->ComponentDelegateBindings = {end, begin};
    cls.DynamicBindingObjects.push_back(binding);
}

}  // namespace veska::game
