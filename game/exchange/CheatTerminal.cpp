/*
 * Runs the exchange terminal as one event graph: the public events pass an entry number to
 * ExecuteUbergraph_CheatTerminal_2, and delays come back into the same function with another
 * number. The screen calls in for the gift, a sale, a cooldown or a condemnation, and the terminal
 * answers through CheatTerminalUI, which stays null until a screen has linked itself. RateIndex
 * and FinalPurchaseCompleted are the state that decides between another cooldown and a shutdown.
 * Sales must move RateIndex before the cooldown is requested, since the cooldown step reads both.
 */
#include "game/exchange/CheatTerminal.h"

#include "engine/core/Random.h"
#include "engine/core/ScriptOps.h"
#include "engine/object/CallByName.h"
#include "engine/world/Assets.h"
#include "engine/world/DelegateBindings.h"
#include "engine/world/SystemLibrary.h"
#include "game/economy/CitizenSystem.h"
#include "game/economy/CreditSystem.h"
#include "game/exchange/CheatTerminal_UI.h"
#include "game/hud/HUDWidget.h"
#include "game/module/ComponentSetup.h"
#include "game/module/GameTypes.h"
#include "game/overseer/VESKA_AI.h"
#include "game/player/LockedDoor.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/DialogController.h"
#include "game/terminals/NeighbourCalls.h"

namespace veska::game {

namespace {

// Used twice, to register the function and to tell a delay which function to resume. Both uses
// have to carry the same text, or the delay ends without finding its graph.
constexpr const char* EventGraph = "ExecuteUbergraph_CheatTerminal_2";
// The two overlap handler names are shared by RegisterReflection and the bindings in
// InitializeClass, which find the handlers by these strings alone.
constexpr const char* BeginOverlapHandler = "BndEvt__Box_K2Node_ComponentBoundEvent_0_ComponentBeginOverlapSignature__DelegateSignature";
constexpr const char* EndOverlapHandler = "BndEvt__Box_K2Node_ComponentBoundEvent_1_ComponentEndOverlapSignature__DelegateSignature";

// Entry points of the event graph.
namespace entry {
// The event methods pass most of these numbers; GiftPaid and DoorOpens are handed to StartDelay as
// resume points instead. The values have to stay distinct, because the switch knows nothing but
// the number about why it was entered.
constexpr int32_t MoveToNextArea = 1;
constexpr int32_t DoorOpens = 3;  // the 5 s delay ends
constexpr int32_t GiftPaid = 5;   // the 26 s delay ends
constexpr int32_t CondemnPlayer = 9;
constexpr int32_t Purchase = 20;
constexpr int32_t InitialInteraction = 24;
constexpr int32_t ProcessCooldown = 26;
constexpr int32_t BoxBeginOverlap = 30;
constexpr int32_t BoxEndOverlap = 32;
constexpr int32_t RestartCooldown = 34;
}  // namespace entry

// The gift's two delay steps, one pending delay each.
constexpr int32_t GiftDelayId = 1;
// A different id from the gift's, so that the two waits are told apart although they share one
// graph and one target.
constexpr int32_t DoorDelayId = 2;
constexpr float GiftSeconds = 26.f;
constexpr float DoorSeconds = 5.f;
constexpr int32_t GiftCredits = 50;
constexpr int32_t PointsPerSale = 5;

}  // namespace

CheatTerminal::CheatTerminal() {
    // The root is made first because the other five components are attached to it.
    SceneComponent* root = MakeComponent(*this, DefaultSceneRoot, "DefaultSceneRoot", nullptr);

    StaticMeshComponent* mesh = MakeComponent(*this, StaticMesh, "StaticMesh", root);
    mesh->SetStaticMesh(GetUsedAsset<veska::StaticMesh>(CheatTerminal::StaticClass(), 0));
    Place(*mesh, {0.f, 0.f, 1.326172f}, {0.f, -90.f, 0.f}, {1.f, 0.98999f, 0.929932f});

    WidgetComponent* widget = MakeComponent(*this, Widget, "Widget", root);
    widget->WidgetClass = ClassRef<UserWidget>(CheatTerminal_UI::StaticClass());
    // Scaled by 0.11875 below, the drawing area of 1000 by 500 comes to 118.75 by 59.375. A change
    // of one needs a matching change of the other to keep the screen fitted to the mesh.
    widget->DrawSize = {1000, 500};
    Place(*widget, {0.000041f, 3.848956f, 10.f}, {0.f, 90.f, 0.f}, {0.11875f, 0.11875f, 0.11875f});

    AudioComponent* cue = MakeComponent(*this, SC01_09_Bedroom_VESKA_Cue, "SC01_09_Bedroom_VESKA_Cue", root);
    cue->Sound = GetUsedAsset<SoundBase>(CheatTerminal::StaticClass(), 1);
    // Without this the birthday cue would start with the level; it has to wait for the GiftPaid
    // step.
    cue->bAutoActivate = false;
    // The flag makes the component use its own attenuation values instead of those of the sound.
    // The extent of 200 and the falloff of 500 beyond it add up to a reach of 700.
    cue->bOverrideAttenuation = true;
    cue->AttenuationOverrides.AttenuationShapeExtents = {200.f, 0.f, 0.f};
    cue->AttenuationOverrides.FalloffDistance = 500.f;
    cue->RelativeLocation = {-3.f, 4.f, 0.f};

    // The name "Box" is also the key by which InitializeClass binds the overlap events; renaming
    // the component in one place alone would leave the handlers unbound.
    Place(*MakeComponent(*this, Box, "Box", root), {0.f, 40.f, -30.f}, {}, {2.25f, 1.25f, 0.25f});
    MakeComponent(*this, Audio, "Audio", root)->RelativeLocation = {0.f, 15.f, 0.f};
}

void CheatTerminal::PostLoadSubobjects() {
    // The parent's step runs first, then the six components made by the constructor are marked. A
    // component added there belongs in this list as well.
    Actor::PostLoadSubobjects();
    MarkNative({DefaultSceneRoot.Get(), StaticMesh.Get(), Widget.Get(), SC01_09_Bedroom_VESKA_Cue.Get(), Box.Get(), Audio.Get()});
}

// Worked out from the index on each call, not from FinalPurchaseCompleted, so an empty list counts
// as finished although no sale ever set that flag. With three rates, indexes 0 to 2 are open and 3
// is finished.
bool CheatTerminal::IsFinished() const { return !ArrayIsValidIndex(ExchangeRates, RateIndex); }

// ---- Events: each enters the event graph ----

void CheatTerminal::MoveToNextArea() { ExecuteUbergraph_CheatTerminal_2(entry::MoveToNextArea); }
// Has an entry number of its own but shares its case with ProcessCooldown, so both do the same
// work.
void CheatTerminal::RestartCooldown() { ExecuteUbergraph_CheatTerminal_2(entry::RestartCooldown); }
void CheatTerminal::ProcessCooldown() { ExecuteUbergraph_CheatTerminal_2(entry::ProcessCooldown); }
void CheatTerminal::InitialInteraction() { ExecuteUbergraph_CheatTerminal_2(entry::InitialInteraction); }
void CheatTerminal::PurchaseCitizenPoint() { ExecuteUbergraph_CheatTerminal_2(entry::Purchase); }
void CheatTerminal::CondemnPlayer() { ExecuteUbergraph_CheatTerminal_2(entry::CondemnPlayer); }

// Any actor entering or leaving the box counts, the player or not, and nothing is counted.
void CheatTerminal::OnBoxBeginOverlap(ObjectRef<PrimitiveComponent>, ObjectRef<Actor>, ObjectRef<PrimitiveComponent>, int32_t, bool,
                                      const HitResult&) {
    ExecuteUbergraph_CheatTerminal_2(entry::BoxBeginOverlap);
}

void CheatTerminal::OnBoxEndOverlap(ObjectRef<PrimitiveComponent>, ObjectRef<Actor>, ObjectRef<PrimitiveComponent>, int32_t) {
    ExecuteUbergraph_CheatTerminal_2(entry::BoxEndOverlap);
}

// Packs what the engine needs to come back: the entry number to resume at, the id of the wait, the
// function's name and this object as the target. When the time is up the graph is called again
// with resume as its EntryPoint.
void CheatTerminal::StartDelay(float seconds, int32_t callSite, int32_t resume) { Delay(this, seconds, {resume, callSite, Name(EventGraph), this}); }

// Each call runs one case and returns; a longer sequence is split at its delays. The function may
// be entered again from inside itself, as CondemnPlayer does through ProcessCooldown, so no case
// may count on being the only one running. An unknown number does nothing.
void CheatTerminal::ExecuteUbergraph_CheatTerminal_2(int32_t EntryPoint) {
    switch (EntryPoint) {
        case entry::MoveToNextArea:
            if (CheatTerminal_UI* screen = CheatTerminalUI.Get()) screen->MoveToNextArea();
            return;

        case entry::InitialInteraction:
            // Listeners are told before the HUD appears and before the wait begins, so a bound
            // level script runs ahead of the gift.
            FirstInteraction.Broadcast();
            ShowCreditHUD();
            // Reached again while it waits, it starts no second wait: the gift is paid once.
            StartDelay(GiftSeconds, GiftDelayId, entry::GiftPaid);
            return;
        case entry::GiftPaid:
            // Each link is tested by itself: with no credit system the cue and the door step still
            // follow. Counted from the first interaction, the credit comes at 26 s and the door at
            // 26 + 5 = 31 s.
            if (game::CreditSystem* credit = CreditSystem.Get()) credit->EarnedCredit(GiftCredits);
            if (AudioComponent* cue = SC01_09_Bedroom_VESKA_Cue.Get()) cue->Play(0.f);
            StartDelay(DoorSeconds, DoorDelayId, entry::DoorOpens);
            return;
        case entry::DoorOpens:
            if (game::LockedDoor* door = LockedDoor.Get()) door->UnlockRequirementFulfilled();
            return;

        // Sells one rate. Given rates 100 and 200, the first sale charges 100 and leaves the index
        // at 1; the second charges 200, leaves it at 2 and sets FinalPurchaseCompleted. The
        // balance is not tested here: the caller asks CanPurchaseCredits beforehand, as the
        // screen's Yes button does.
        case entry::Purchase: {
            // A finished terminal sells nothing: the read reports the engine's array error.
            if (IsFinished()) {
                ArrayGet(ExchangeRates, RateIndex);
                return;
            }
            if (game::CitizenSystem* citizens = CitizenSystem.Get()) citizens->AwardCitizenPoints(PointsPerSale);
            // The price has to be read before the index moves, or the sale would charge the next
            // rate.
            const int32_t price = ArrayGet(ExchangeRates, RateIndex);
            // A charge is passed as a negative change, so a price of 100 goes in as -100.
            if (game::CreditSystem* credit = CreditSystem.Get()) credit->ModifyCredit(-price);
            CallByName(AchievementManager.Get(), "HandleCheating");
            ++RateIndex;
            // Set in the same call as the last sale, so the cooldown request that the screen sends
            // two seconds later already finds it and shuts the terminal down.
            if (RateIndex >= ArrayLength(ExchangeRates)) FinalPurchaseCompleted = true;
            return;
        }

        case entry::ProcessCooldown:
        case entry::RestartCooldown: {
            CheatTerminal_UI* screen = CheatTerminalUI.Get();
            // The flag covers a list that has been sold out, the index test also one that was
            // empty from the start. The return comes before the draw, so a finished terminal takes
            // nothing from the random stream.
            if (FinalPurchaseCompleted || IsFinished()) {
                if (screen) screen->DeactivateTerminal();
                return;
            }
            // Drawn even when no screen is linked, so the shared random stream moves on by the
            // same amount either way. With the default limits the result lies between 150 and 240
            // seconds.
            const float cooldown = GlobalRandom().RandomFloatInRange(MinCooldown, MaxCooldown);
            if (screen) screen->StartCooldown(cooldown);
            return;
        }

        case entry::CondemnPlayer: {
            // The manager's members are read directly; without a manager both read 0, and nothing happens.
            Object* manager = AchievementManager.Get();
            const int32_t target = GetMemberIfPresent<int32_t>(manager, "CheatsTarget");
            const int32_t cheated = GetMemberIfPresent<int32_t>(manager, "TimesCheated");
            // The target itself is already too many for a punishment: with a target of 3, a count
            // of 2 is punished and a count of 3 is not.
            if (cheated >= target) return;
            CallByName(DialogueController.Get(), "PlayVOData", Arg("VO Data", PunishmentVO));
            CallByName(VESKA.Get(), "ShowVESKAAngry");
            // Goes through the virtual method and not straight to the entry number, so an override
            // takes part. It comes last, and on a finished terminal it shuts the screen down
            // instead of starting a cooldown.
            ProcessCooldown();
            return;
        }

        case entry::BoxBeginOverlap:
            // Drawn but passed over by hit tests, so the cursor image cannot catch the clicks
            // meant for the buttons under it.
            if (CheatTerminal_UI* screen = CheatTerminalUI.Get()) screen->CursorVisibility = ESlateVisibility::HitTestInvisible;
            return;
        case entry::BoxEndOverlap:
            if (CheatTerminal_UI* screen = CheatTerminalUI.Get()) screen->CursorVisibility = ESlateVisibility::Hidden;
            return;
        default: return;
    }
}

// ---- Functions ----

void CheatTerminal::ActivateTerminal() {}

void CheatTerminal::IsVESKAActive(bool& isActive) {
    // No overseer: not active, so the screen always sells.
    bool active = false;
    // The answer comes back through the local, which keeps its false when the call writes nothing.
    CallByName(VESKA.Get(), "isVeskaActive", Out("isActive", active));
    isActive = active;
}

// Reads the next price without using it up: RateIndex stays, so repeated questions get the same
// number until a sale moves it.
void CheatTerminal::GetSuggestedCredits(int32_t& SuggestedCredits) { SuggestedCredits = ArrayGet(ExchangeRates, RateIndex); }

// Answers no when there is no credit system, which also keeps the screen from going on to a sale.
void CheatTerminal::CanPurchaseCredits(int32_t RequiredCredits, bool& CanPurchase) {
    bool enough = false;
    if (game::CreditSystem* credit = CreditSystem.Get()) credit->EnoughCredit(RequiredCredits, enough);
    CanPurchase = enough;
}

// Deducts only after the credit system has confirmed the amount; with too little credit, or no
// credit system, the balance is left alone and the caller is not told.
void CheatTerminal::ExchangeCredit(int32_t RequiredCredit) {
    game::CreditSystem* credit = CreditSystem.Get();
    if (!credit) return;
    bool enough = false;
    credit->EnoughCredit(RequiredCredit, enough);
    if (!enough) return;
    int32_t remaining = 0;  // not used
    credit->DeductCredit(RequiredCredit, remaining);
}

// The engine's random integer below 1: a draw from the stream, always 0.
void CheatTerminal::GenerateRandomCredit(int32_t& SuggestedCredit) { SuggestedCredit = GlobalRandom().RandomInteger(1); }

// Does nothing until a HUD has written itself into HUDReference.
void CheatTerminal::ShowCreditHUD() {
    if (HUDWidget* hud = HUDReference.Get()) hud->RevealAnimation();
}

// A new sound cuts off the one playing.
void CheatTerminal::PlayTerminalSound(ObjectRef<SoundBase> Sound) {
    AudioComponent* audio = Audio.Get();
    if (!audio) return;
    // The sound has to be set first, since Play starts whatever the component holds at that
    // moment.
    audio->SetSound(Sound);
    audio->Play(0.f);
}

// ---- Registration ----

VESKA_IMPLEMENT_GAME_CLASS(CheatTerminal, "/Game/Blueprints/Terminals/CheatTerminal")

void CheatTerminal::RegisterReflection(ClassBuilder<CheatTerminal>& b) {
    using T = CheatTerminal;
    // Short names for the flag sets of the table below. References to other actors take the level
    // set, because they are chosen for a placed terminal and not for the class as a whole.
    const uint64_t component = PropertyFlags::Component;
    const uint64_t any = PropertyFlags::EditAnywhere;
    const uint64_t defaults = PropertyFlags::EditDefaultsOnly;
    const uint64_t level = PropertyFlags::EditInstanceOnly;
    // Widget references written at run time by the widgets themselves.
    const uint64_t widget = PropertyFlags::EditAnywhere | PropertyFlags::ExportObject | PropertyFlags::InstancedReference;
    // The components in the reverse of their creation order, then the design members.
    b.Property("Audio", &T::Audio, component)
        .Property("Box", &T::Box, component)
        .Property("SC01_09_Bedroom_VESKA_Cue", &T::SC01_09_Bedroom_VESKA_Cue, component)
        .Property("Widget", &T::Widget, component)
        .Property("StaticMesh", &T::StaticMesh, component)
        .Property("DefaultSceneRoot", &T::DefaultSceneRoot, component)
        .Property("CreditSystem", &T::CreditSystem, level)
        .Property("CitizenSystem", &T::CitizenSystem, level)
        .Property("LockedDoor", &T::LockedDoor, level)
        .Property("VESKA", &T::VESKA, level)
        .Property("DialogueController", &T::DialogueController, level)
        .Property("AchievementManager", &T::AchievementManager, level)
        .Property("HUD Reference", &T::HUDReference, widget)
        .Property("CheatTerminalUI", &T::CheatTerminalUI, widget)
        .Property("ExchangeRates", &T::ExchangeRates, any)
        .Property("RateIndex", &T::RateIndex, defaults)
        .Property("FinalPurchaseCompleted", &T::FinalPurchaseCompleted, defaults)
        .Property("MinCooldown", &T::MinCooldown, any)
        .Property("MaxCooldown", &T::MaxCooldown, any)
        .Property("PunishmentVO", &T::PunishmentVO, any)
        .Property("MultiplierPerCP", &T::MultiplierPerCP, any)
        .Property("CheatCounter", &T::CheatCounter, defaults)
        .Property("SneakyPlayer_VOSequence", &T::SneakyPlayer_VOSequence, defaults)
        .Property("InteractFreely", &T::InteractFreely, defaults)
        .Property("FirstInteraction", &T::FirstInteraction, PropertyFlags::Dispatcher);

    // Registered in name order, case folded.
    const uint32_t call = FunctionFlags::Callable;
    // Marks the two overlap functions, which are reached through the delegate bindings and not
    // offered as ordinary calls.
    const uint32_t handler = FunctionFlags::BoundHandler;
    b.Function<&T::ActivateTerminal>("ActivateTerminal", {}, call)
        .Function<&T::OnBoxBeginOverlap>(BeginOverlapHandler, {"OverlappedComponent", "OtherActor", "OtherComp", "OtherBodyIndex", "bFromSweep", "SweepResult"}, handler)
        .Function<&T::OnBoxEndOverlap>(EndOverlapHandler, {"OverlappedComponent", "OtherActor", "OtherComp", "OtherBodyIndex"}, handler)
        .Function<&T::CanPurchaseCredits>("CanPurchaseCredits", {"RequiredCredits", "Can Purchase"}, call)
        .Function<&T::CondemnPlayer>("CondemnPlayer", {}, call)
        .Function<&T::ExchangeCredit>("ExchangeCredit", {"RequiredCredit"}, call)
        .Function<&T::ExecuteUbergraph_CheatTerminal_2>(EventGraph, {"EntryPoint"}, FunctionFlags::Public | FunctionFlags::Native | FunctionFlags::Final)
        .Function<&T::GenerateRandomCredit>("GenerateRandomCredit", {"SuggestedCredit"}, call)
        .Function<&T::GetSuggestedCredits>("GetSuggestedCredits", {"SuggestedCredits"}, call)
        .Function<&T::InitialInteraction>("InitialInteraction", {}, call)
        .Function<&T::IsVESKAActive>("IsVESKAActive", {"isActive"}, call)
        .Function<&T::MoveToNextArea>("MoveToNextArea", {}, call)
        .Function<&T::PlayTerminalSound>("PlayTerminalSound", {"Sound"}, call)
        .Function<&T::ProcessCooldown>("ProcessCooldown", {}, call)
        .Function<&T::PurchaseCitizenPoint>("Purchase CitizenPoint", {}, call)
        .Function<&T::RestartCooldown>("RestartCooldown", {}, call)
        .Function<&T::ShowCreditHUD>("ShowCreditHUD", {}, call)
        .Function<&T::UserConstructionScript>("UserConstructionScript", {}, FunctionFlags::EngineEvent | FunctionFlags::BlueprintCallable);
    b.DispatcherSignature("FirstInteraction__DelegateSignature");
}

// Two records for the two assets that the constructor fetches by index, the mesh as 0 and the
// sound as 1; a change of order here has to be followed there.
void CheatTerminal::GetUsedAssetList(std::vector<DependencyRecord>& out) { AppendUsedAssets(out, {98, 99}); }

void CheatTerminal::GetDependencyList(std::vector<DependencyRecord>& out) {
    GetUsedAssetList(out);
    // The parent and the struct types; the component classes and the widget component's materials;
    // the game classes and the sound classes the terminal refers to.
    AppendDependencies(out, {{22, Dep::Type, 0},             {10, Dep::Uses, Dep::Creates}, {87, Dep::Uses, Dep::Creates},
                             {100, Dep::Uses, Dep::Creates}, {101, Dep::Uses, 0},           {102, Dep::Uses, 0},
                             {103, Dep::Uses, 0},            {104, Dep::Uses, 0},           {105, Dep::Uses, 0},
                             {106, Dep::Uses, 0},            {109, Dep::Uses, 0},           {24, Dep::Uses, Dep::Creates},
                             {107, Dep::Uses, Dep::Creates}, {108, Dep::Uses, 0},           {27, Dep::Type, 0},
                             {70, Dep::Type, 0},             {29, Dep::Type, 0},            {62, Dep::Type, 0},
                             {63, Dep::Uses, 0},             {64, Dep::Uses, 0},            {74, Dep::Uses, 0},
                             {73, Dep::Uses, 0},             {66, Dep::Uses, 0},            {67, Dep::Uses, 0},
                             {32, Dep::Uses, 0},             {78, Dep::Uses, 0},            {20, Dep::Uses, 0},
                             {21, Dep::Uses, 0},             {60, Dep::Uses, 0}});
}

void CheatTerminal::InitializeClass(DynamicClass& cls) {
    // The struct is looked up by its path, the entries after it by their class functions.
    cls.ReferencedConvertedFields.push_back(FindDeferredObjectByPath("/Game/Blueprints/AudioSystem/VO_Data.VO_Data"));
    cls.ReferencedConvertedFields.push_back(CheatTerminal_UI::StaticClass());
    cls.ReferencedConvertedFields.push_back(veska::game::CreditSystem::StaticClass());
    cls.ReferencedConvertedFields.push_back(veska::game::CitizenSystem::StaticClass());
    cls.ReferencedConvertedFields.push_back(veska::game::LockedDoor::StaticClass());
    cls.ReferencedConvertedFields.push_back(VESKA_AI::StaticClass());
    cls.ReferencedConvertedFields.push_back(DialogController::StaticClass());
    cls.ReferencedConvertedFields.push_back(veska::game::AchievementManager::StaticClass());
    cls.ReferencedConvertedFields.push_back(HUDWidget::StaticClass());

    // Created with the class as its owner, because the binding describes the class and not one
    // terminal. Each row names a component, one of its events and the function to call, and all
    // three are matched as text.
    auto* binding = NewObject<ComponentDelegateBinding>(&cls, "ComponentDelegateBinding_0");
    binding->ComponentDelegateBindings = {{Name("Box"), Name("OnComponentEndOverlap"), Name(EndOverlapHandler)},
                                          {Name("Box"), Name("OnComponentBeginOverlap"), Name(BeginOverlapHandler)}};
    // Handing the object to the class is what makes the rows count when a terminal is set up.
    cls.DynamicBindingObjects.push_back(binding);
}

}  // namespace veska::game
