/*
 * Drives the exchange terminal's screen: button clicks pick a page, play a cue and pass the
 * decision to the linked CheatTerminal, which calls back with StartCooldown, DeactivateTerminal or
 * MoveToNextArea. Construct makes the links first, and most steps test them again because any may
 * be missing. Pages change through SelectPage, which locks once the next-area page is shown. Timed
 * steps are small event graphs entered twice, once to start a delay and once when it ends.
 * TerminalActive is switched off by the splash steps and back on by the end of a cooldown.
 */
#include "game/exchange/CheatTerminal_UI.h"

#include <string>

#include "engine/audio/SoundBase.h"
#include "engine/world/Assets.h"
#include "engine/world/GameplayStatics.h"
#include "engine/world/SystemLibrary.h"
#include "game/economy/CitizenSystem.h"
#include "game/economy/CreditSystem.h"
#include "game/exchange/CheatTerminal.h"
#include "game/module/GameTypes.h"
#include "game/player/FirstPersonCharacter.h"
#include "game/terminal_screens/AimCursor.h"
#include "game/terminal_screens/WorkstationScreen.h"

namespace veska::game {

namespace {

// The cues, by used-asset number.
constexpr int32_t UpgradeCue = 12;
// These numbers depend on the order of the records in GetUsedAssetList, so an asset added ahead of
// the cues shifts them.
constexpr int32_t NotEnoughCreditsCue = 13;
constexpr int32_t SelectCue = 14;
constexpr int32_t BirthdayCollectCue = 15;

// Each delay step: its event graph, the entry point that starts it, the one it resumes at, and its
// call site (one pending delay per step).
struct DelayStep {
    // Serves as the registered function name and as the name the delay calls back, so both come
    // from this one string.
    const char* graph;
    int32_t entry;
    int32_t resume;
    int32_t callSite;
};
// Entry and resume have to differ within a step, since the graph tells a start from the end of its
// wait by that number alone. Purchased, for example, is started with 48 and comes back with 4. The
// call sites 1 to 5 are distinct so that one step's wait never stands in for another's.
constexpr DelayStep Purchased{"ExecuteUbergraph_CheatTerminal_UI_4", 48, 4, 1};
constexpr DelayStep Activate{"ExecuteUbergraph_CheatTerminal_UI_5", 23, 8, 2};
constexpr DelayStep Cooldown{"ExecuteUbergraph_CheatTerminal_UI_9", 52, 11, 3};
constexpr DelayStep NotEnough{"ExecuteUbergraph_CheatTerminal_UI_11", 49, 6, 4};
constexpr DelayStep Seen{"ExecuteUbergraph_CheatTerminal_UI_13", 13, 1, 5};

constexpr float PurchasedSeconds = 2.f;
// Covers the birthday page alone. The terminal times its gift separately, so the page is gone at 5
// s while the credits arrive at 26 s.
constexpr float BirthdaySeconds = 5.f;
constexpr float NotEnoughSeconds = 2.f;
constexpr float SeenSeconds = 1.f;

// The screen itself is the target, so when the time is up its graph is called again with the
// step's resume number.
void StartDelay(CheatTerminal_UI* screen, const DelayStep& step, float seconds) {
    Delay(screen, seconds, {step.resume, step.callSite, Name(step.graph), screen});
}

}  // namespace

CheatTerminal_UI::CheatTerminal_UI() {
    // Drawn darkened, as every in-world terminal screen; the screen paints nothing of its own.
    ColorAndOpacity = {0.109804f, 0.109804f, 0.109804f, 1.f};
    bCanEverPaint = false;
}

// ---- Links ----

void CheatTerminal_UI::Construct() {
    // The links are looked up once, when the screen is constructed. An actor that appears later is
    // not noticed unless its link function is called again.
    LinkCheatUI();
    LinkPlayer();
    LinkCreditSystem();
    LinkCitizenSystem();
}

// The first exchange terminal of the level, not necessarily the one showing this screen.
void CheatTerminal_UI::LinkCheatUI() {
    CheatTerminal = GetFirstActorOfClass<veska::game::CheatTerminal>(this);
    // The link is made in both directions: the screen needs the terminal for prices and sales, and
    // the terminal needs the screen to start a cooldown or shut it down.
    if (veska::game::CheatTerminal* terminal = CheatTerminal.Get()) terminal->CheatTerminalUI = this;
}

void CheatTerminal_UI::LinkCreditSystem() { CreditManager = GetFirstActorOfClass<veska::game::CreditSystem>(this); }

void CheatTerminal_UI::LinkCitizenSystem() { CitizenSystem = GetFirstActorOfClass<veska::game::CitizenSystem>(this); }

void CheatTerminal_UI::LinkPlayer() {
    // A failed cast leaves the earlier player in place, whereas the other links are overwritten
    // even when nothing is found.
    if (auto* player = Cast<FirstPersonCharacter>(GetPlayerCharacter(this, 0))) FirstPerson = player;
}

// ---- Pages and cues ----

ExchangePage CheatTerminal_UI::GetPage() const {
    // Without a switcher the answer is the page numbered 0.
    return static_cast<ExchangePage>(WidgetController ? WidgetController->GetActiveWidgetIndex() : 0);
}

void CheatTerminal_UI::SelectPage(ExchangePage page) {
    // The area has ended: nothing brings the exchange back.
    if (movedOn_) return;
    WidgetSwitcher* pages = WidgetController.Get();
    if (!pages) return;
    pages->SetActiveWidgetIndex(static_cast<int32_t>(page));
    // Reached only after the switcher has taken the page, so a request made without a switcher
    // does not lock the screen. Once this is true every later call ends at the first test,
    // including those from delays still running.
    movedOn_ = page == ExchangePage::NextArea;
}

void CheatTerminal_UI::PlayCue(int32_t usedAsset) {
    // Cues play on the terminal's own audio component, so a new one replaces the last, and without
    // a linked terminal the screen is silent.
    if (veska::game::CheatTerminal* terminal = CheatTerminal.Get())
        terminal->PlayTerminalSound(GetUsedAsset<SoundCue>(CheatTerminal_UI::StaticClass(), usedAsset));
}

void CheatTerminal_UI::ShowTerminalSplash() { SelectPage(ExchangePage::Activate); }

void CheatTerminal_UI::MoveToNextArea() { SelectPage(ExchangePage::NextArea); }

// Looks like the start of a cooldown but begins no delay, so this step arranges nothing that would
// switch the terminal on again.
void CheatTerminal_UI::DeactivateTerminal() {
    ShowTerminalSplash();
    TerminalActive = false;
}

// ---- Buttons ----

void CheatTerminal_UI::OnActivateClicked() { ExecuteUbergraph_CheatTerminal_UI_5(Activate.entry); }

void CheatTerminal_UI::ExecuteUbergraph_CheatTerminal_UI_5(int32_t EntryPoint) {
    // The end of the birthday page. The terminal is left inactive here and becomes active again
    // through a cooldown that runs out, which has to be requested from elsewhere.
    if (EntryPoint == Activate.resume) {
        ShowTerminalSplash();
        TerminalActive = false;
        return;
    }
    if (EntryPoint != Activate.entry) return;
    veska::game::CheatTerminal* terminal = CheatTerminal.Get();
    // The birthday comes first, whatever the overseer does.
    if (isFirstTime) {
        // Cleared before the terminal is called, so a further activation, even one caused by that
        // call, takes the ordinary path and not a second birthday.
        isFirstTime = false;
        if (terminal) terminal->InitialInteraction();
        PlayCue(BirthdayCollectCue);
        SelectPage(ExchangePage::Birthday);
        StartDelay(this, Activate, BirthdaySeconds);
        return;
    }
    // Without a terminal the answer of an earlier call stands.
    if (terminal) terminal->IsVESKAActive(veskaActive_);
    // The flag was refreshed just above, so each activation is judged by what the overseer is
    // doing at that moment.
    if (veskaActive_) {
        // Refused on the spot; a cooldown the condemnation starts comes back through StartCooldown.
        if (terminal) terminal->CondemnPlayer();
        PlayCue(NotEnoughCreditsCue);
        return;
    }
    // The page and its price are set up before the cue, so the sound accompanies an offer that is
    // already complete.
    ShowPurchaseMenu();
    PlayCue(SelectCue);
}

void CheatTerminal_UI::OnUnlockTerminalClicked() { ShowPurchaseMenu(); }

void CheatTerminal_UI::OnYesClicked() {
    // The price stored when the offer opened; the terminal charges its current rate itself.
    if (veska::game::CheatTerminal* terminal = CheatTerminal.Get()) terminal->CanPurchaseCredits(StoredCredits, canPurchase_);
    // With an offer of 250 stored, the terminal is asked about 250. A yes sells; a no keeps the
    // purchase page open, so the player can try again or decline.
    if (canPurchase_) {
        ShowSuccessfulPurchase();
        PlayCue(UpgradeCue);
        // The page and its two-second wait start first, and the sale is made within the same
        // click. By the time the wait asks for a cooldown, the rate index and the final-sale flag
        // are up to date.
        if (veska::game::CheatTerminal* terminal = CheatTerminal.Get()) terminal->PurchaseCitizenPoint();
        return;
    }
    // Shows the message over the current page; no page is changed and no cooldown starts.
    NotEnoughCredit();
    PlayCue(NotEnoughCreditsCue);
}

void CheatTerminal_UI::OnNoClicked() {
    ShowTerminalSplash();
    PlayCue(SelectCue);
}

// ---- The offer ----

void CheatTerminal_UI::ShowPurchaseMenu() {
    // The price is fetched each time the offer opens and kept in StoredCredits, so the text shown
    // and the amount checked by the Yes button are the same number.
    SelectPage(ExchangePage::Purchase);
    DetermineCredits(requiredCredits_);
    StoredCredits = requiredCredits_;
    CreateCreditText(StoredCredits);
}

void CheatTerminal_UI::DetermineCredits(int32_t& RequiredCredits) {
    // The price stays 0 when no terminal is linked, and the offer then reads 0.
    int32_t price = 0;
    if (veska::game::CheatTerminal* terminal = CheatTerminal.Get()) terminal->GetSuggestedCredits(price);
    RequiredCredits = price;
}

// The script's integer-to-string: digits and a leading minus sign, no separators.
void CheatTerminal_UI::CreateCreditText(int32_t Credits) {
    // A price of 250 gives "250CR = 5 CP". The 5 is fixed text and has to follow PointsPerSale in
    // the terminal, which sets how many points a sale really awards.
    CheatCreditMessage = Text::AsCultureInvariant(std::to_string(Credits) + "CR = 5 CP");
}

void CheatTerminal_UI::CanPurchaseCP(bool /*NewParam1*/, bool& NewParam) { NewParam = false; }

// ---- Delayed steps ----

void CheatTerminal_UI::ShowSuccessfulPurchase() { ExecuteUbergraph_CheatTerminal_UI_4(Purchased.entry); }

// Holds the confirmation page for two seconds, then asks the terminal what comes next: another
// cooldown, or a shutdown if that was the last rate. Either answer brings the splash page back, so
// none is selected here.
void CheatTerminal_UI::ExecuteUbergraph_CheatTerminal_UI_4(int32_t EntryPoint) {
    if (EntryPoint == Purchased.entry) {
        SelectPage(ExchangePage::Purchased);
        StartDelay(this, Purchased, PurchasedSeconds);
    } else if (EntryPoint == Purchased.resume) {
        if (veska::game::CheatTerminal* terminal = CheatTerminal.Get()) terminal->ProcessCooldown();
    }
}

void CheatTerminal_UI::NotEnoughCredit() { ExecuteUbergraph_CheatTerminal_UI_11(NotEnough.entry); }

// Only the message's visibility changes. A second refusal during the two seconds starts no new
// wait, so the message disappears two seconds after the first one.
void CheatTerminal_UI::ExecuteUbergraph_CheatTerminal_UI_11(int32_t EntryPoint) {
    if (EntryPoint == NotEnough.entry) {
        NotEnoughCreditsDisplay = ESlateVisibility::Visible;
        StartDelay(this, NotEnough, NotEnoughSeconds);
    } else if (EntryPoint == NotEnough.resume) {
        NotEnoughCreditsDisplay = ESlateVisibility::Collapsed;
    }
}

void CheatTerminal_UI::StartCooldown(float CooldownTime) {
    // Stored in a member because the graph accepts nothing but an entry number. It has to be set
    // before the graph is entered, which reads it when starting the delay.
    cooldownTime_ = CooldownTime;
    ExecuteUbergraph_CheatTerminal_UI_9(Cooldown.entry);
}

void CheatTerminal_UI::ExecuteUbergraph_CheatTerminal_UI_9(int32_t EntryPoint) {
    if (EntryPoint == Cooldown.entry) {
        // The splash page comes up at once and stays for the whole wait. A cooldown of 150
        // therefore shows it with TerminalActive false for 150 seconds.
        ShowTerminalSplash();
        TerminalActive = false;
        // A second cooldown while one runs neither restarts nor lengthens it.
        StartDelay(this, Cooldown, cooldownTime_);
    } else if (EntryPoint == Cooldown.resume) {
        // The flag is all that changes, since the splash page was already selected when the
        // cooldown began.
        TerminalActive = true;
    }
}

void CheatTerminal_UI::HandlePlayerSeen() { ExecuteUbergraph_CheatTerminal_UI_13(Seen.entry); }

void CheatTerminal_UI::ExecuteUbergraph_CheatTerminal_UI_13(int32_t EntryPoint) {
    if (EntryPoint == Seen.entry) {
        // Condemning comes before the warning on purpose: it may start a cooldown or a shutdown,
        // and both select the splash page at once. In the other order that would replace the
        // warning before it was seen. As it stands, the warning is on top for a second and then
        // gives way to the splash page.
        if (veska::game::CheatTerminal* terminal = CheatTerminal.Get()) terminal->CondemnPlayer();
        SelectPage(ExchangePage::Warning);
        StartDelay(this, Seen, SeenSeconds);
    } else if (EntryPoint == Seen.resume) {
        SelectPage(ExchangePage::Activate);
    }
}

// ---- Counters and cursor ----

Text CheatTerminal_UI::GetCreditAmount() {
    // Shows the credit system's DisplayedCredit, or 0 when none is linked.
    const veska::game::CreditSystem* credit = CreditManager.Get();
    return screen::CounterText("CR: ", credit ? credit->DisplayedCredit : 0);
}

Text CheatTerminal_UI::Get_CitizenPoints_Text_0() {
    // Starts at 0, which is what the counter shows when there is no citizen system to fill it in.
    int32_t points = 0;
    if (veska::game::CitizenSystem* citizens = CitizenSystem.Get()) citizens->GetTotalCitizenPoints(points);
    return screen::CounterText("CP: ", points);
}

Text CheatTerminal_UI::GetText_0() { return Text(); }

void CheatTerminal_UI::Tick(Geometry MyGeometry, float InDeltaTime) {
    // The two arguments are kept in members that are registered as temporaries below. The cursor
    // needs neither: FollowAim is given the cursor widget and the player.
    tickGeometry_ = MyGeometry;
    tickDeltaTime_ = InDeltaTime;
    FollowAim(MouseCursor.Get(), FirstPerson.Get());
}

// ---- Registration ----

VESKA_IMPLEMENT_GAME_CLASS(CheatTerminal_UI, "/Game/UI/Terminal/CheatTerminal_UI")

void CheatTerminal_UI::RegisterReflection(ClassBuilder<CheatTerminal_UI>& b) {
    using T = CheatTerminal_UI;
    // The widgets are split into two kinds, those exposed as variables and those that only their
    // bindings reach.
    const uint64_t variable = PropertyFlags::WidgetVariable;
    const uint64_t bound = PropertyFlags::BoundWidget;  // reached by its bindings only
    const uint64_t defaults = PropertyFlags::EditDefaultsOnly;
    const uint64_t temp = PropertyFlags::Temporary;
    b.Property("WidgetController", &T::WidgetController, variable)
        .Property("WarningImage", &T::WarningImage, variable)
        .Property("TextBlock_819", &T::TextBlock_819, bound)
        .Property("PurchaseScreen_SelectYes", &T::PurchaseScreen_SelectYes, variable)
        .Property("PurchaseScreen_SelectNo", &T::PurchaseScreen_SelectNo, variable)
        .Property("Overlay_0", &T::Overlay_0, bound)
        .Property("MouseCursor", &T::MouseCursor, variable)
        .Property("Image_198", &T::Image_198, variable)
        .Property("Image_78", &T::Image_78, variable)
        .Property("Image_57", &T::Image_57, variable)
        .Property("Image_4", &T::Image_4, variable)
        .Property("Image_3", &T::Image_3, variable)
        .Property("Image_2", &T::Image_2, variable)
        .Property("Image_1", &T::Image_1, variable)
        .Property("Image_0", &T::Image_0, variable)
        .Property("CreditDisplay", &T::CreditDisplay, bound)
        .Property("CitizenPoints", &T::CitizenPoints, bound)
        .Property("ButtonUnlockTerminal", &T::ButtonUnlockTerminal, variable)
        .Property("ActivateTerminal", &T::ActivateTerminal, variable);
    // The links and the screen's own state. TerminalActive is the one among them that may be
    // edited anywhere; the others are limited to the class defaults.
    b.Property("CheatTerminal", &T::CheatTerminal, defaults)
        .Property("CreditManager", &T::CreditManager, defaults)
        .Property("CitizenSystem", &T::CitizenSystem, defaults)
        .Property("FirstPerson", &T::FirstPerson, defaults)
        .Property("isFirstTime", &T::isFirstTime, defaults)
        .Property("ShowActivateScreen", &T::ShowActivateScreen, defaults)
        .Property("TerminalActive", &T::TerminalActive, PropertyFlags::EditAnywhere)
        .Property("StoredCredits", &T::StoredCredits, defaults)
        .Property("CheatCreditMessage", &T::CheatCreditMessage, defaults)
        .Property("NotEnoughCreditsDisplay", &T::NotEnoughCreditsDisplay, defaults)
        .Property("CursorVisibility", &T::CursorVisibility, defaults);
    // Values that the graphs keep between calls, registered under longer names than their members
    // and marked temporary.
    b.Property("CallFunc_IsVESKAActive_isActive", &T::veskaActive_, temp)
        .Property("CallFunc_CanPurchaseCredits_Can_Purchase", &T::canPurchase_, temp)
        .Property("CallFunc_DetermineCredits_RequiredCredits", &T::requiredCredits_, temp)
        .Property("K2Node_CustomEvent_CooldownTime", &T::cooldownTime_, temp)
        .Property("K2Node_Event_MyGeometry", &T::tickGeometry_, temp)
        .Property("K2Node_Event_InDeltaTime", &T::tickDeltaTime_, temp);

    // Registered in name order, case folded.
    const uint32_t call = FunctionFlags::Callable;
    // The pure flag sets the three text getters apart from the ordinary calls: they return a value
    // to show and change nothing on the screen.
    const uint32_t getter = FunctionFlags::Callable | FunctionFlags::BlueprintPure;
    const uint32_t handler = FunctionFlags::BoundHandler;
    const uint32_t engineEvent = FunctionFlags::EngineEvent | FunctionFlags::BlueprintCosmetic;
    const uint32_t graph = FunctionFlags::Public | FunctionFlags::Native | FunctionFlags::Final;
    // Button handlers are registered under long generated names, so the short method names can
    // change freely while these strings cannot. The five graphs take theirs from the DelayStep
    // constants, which keeps them equal to the names the delays call.
    b.Function<&T::OnActivateClicked>("BndEvt__ActivateTerminal_K2Node_ComponentBoundEvent_30_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .Function<&T::OnNoClicked>("BndEvt__Button_73_K2Node_ComponentBoundEvent_417_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .Function<&T::OnUnlockTerminalClicked>("BndEvt__ButtonUnlockTerminal_K2Node_ComponentBoundEvent_295_OnButtonClickedEvent__DelegateSignature", {},
                                              handler)
        .Function<&T::OnYesClicked>("BndEvt__PurchaseScreen_SelectYes_K2Node_ComponentBoundEvent_53_OnButtonClickedEvent__DelegateSignature", {},
                                   handler)
        .Function<&T::CanPurchaseCP>("CanPurchaseCP", {"NewParam1", "NewParam"}, call)
        .Function<&T::Construct>("Construct", {}, engineEvent)
        .Function<&T::CreateCreditText>("CreateCreditText", {"Credits"}, call)
        .Function<&T::DeactivateTerminal>("DeactivateTerminal", {}, call)
        .Function<&T::DetermineCredits>("DetermineCredits", {"RequiredCredits"}, call)
        .Function<&T::ExecuteUbergraph_CheatTerminal_UI_11>(NotEnough.graph, {"EntryPoint"}, graph)
        .Function<&T::ExecuteUbergraph_CheatTerminal_UI_13>(Seen.graph, {"EntryPoint"}, graph)
        .Function<&T::ExecuteUbergraph_CheatTerminal_UI_4>(Purchased.graph, {"EntryPoint"}, graph)
        .Function<&T::ExecuteUbergraph_CheatTerminal_UI_5>(Activate.graph, {"EntryPoint"}, graph)
        .Function<&T::ExecuteUbergraph_CheatTerminal_UI_9>(Cooldown.graph, {"EntryPoint"}, graph)
        .Function<&T::Get_CitizenPoints_Text_0>("Get_CitizenPoints_Text_0", {}, getter)
        .Function<&T::GetCreditAmount>("GetCreditAmount", {}, getter)
        .Function<&T::GetText_0>("GetText_0", {}, getter)
        .Function<&T::HandlePlayerSeen>("HandlePlayerSeen", {}, call)
        .Function<&T::LinkCheatUI>("LinkCheatUI", {}, call)
        .Function<&T::LinkCitizenSystem>("LinkCitizenSystem", {}, call)
        .Function<&T::LinkCreditSystem>("LinkCreditSystem", {}, call)
        .Function<&T::LinkPlayer>("LinkPlayer", {}, call)
        .Function<&T::MoveToNextArea>("MoveToNextArea", {}, call)
        .Function<&T::NotEnoughCredit>("NotEnoughCredit", {}, call)
        .Function<&T::ShowPurchaseMenu>("ShowPurchaseMenu", {}, call)
        .Function<&T::ShowSuccessfulPurchase>("ShowSuccessfulPurchase", {}, call)
        .Function<&T::ShowTerminalSplash>("ShowTerminalSplash", {}, call)
        .Function<&T::StartCooldown>("StartCooldown", {"CooldownTime"}, call)
        .Function<&T::Tick>("Tick", {"MyGeometry", "InDeltaTime"}, engineEvent);
}

void CheatTerminal_UI::GetUsedAssetList(std::vector<DependencyRecord>& out) {
    // Sixteen records, numbered from 0, which makes the cues at 12 to 15 the last four.
    AppendUsedAssets(out, {110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125});
}

void CheatTerminal_UI::GetDependencyList(std::vector<DependencyRecord>& out) {
    // The assets go in ahead of the other dependencies, through the same function that can list
    // them alone.
    GetUsedAssetList(out);
    // The font, the parent, the classes of the tree's widgets and slots, the engine types and
    // libraries the screen uses, and the game classes it refers to.
    AppendDependencies(out, {{53, Dep::Uses, 0},  {19, Dep::Type, 0},  {54, Dep::Uses, Dep::Creates}, {126, Dep::Uses, Dep::Creates},
                             {128, Dep::Uses, Dep::Creates}, {55, Dep::Uses, Dep::Creates}, {127, Dep::Uses, Dep::Creates},
                             {56, Dep::Uses, Dep::Creates}, {129, Dep::Uses, 0}, {57, Dep::Type, 0},  {130, Dep::Type, 0},
                             {62, Dep::Type, 0},  {29, Dep::Type, 0},  {15, Dep::Uses, 0},  {20, Dep::Uses, 0},  {28, Dep::Uses, 0},
                             {60, Dep::Uses, 0},  {61, Dep::Uses, 0},  {131, Dep::Uses, 0}, {8, Dep::Uses, 0},   {11, Dep::Uses, 0},
                             {65, Dep::Uses, 0},  {63, Dep::Uses, 0},  {64, Dep::Uses, 0},  {132, Dep::Uses, 0}});
}

void CheatTerminal_UI::InitializeClass(DynamicClass& cls) {
    // These are the four game classes that the link functions search for or cast to.
    cls.ReferencedConvertedFields.push_back(veska::game::CheatTerminal::StaticClass());
    cls.ReferencedConvertedFields.push_back(FirstPersonCharacter::StaticClass());
    cls.ReferencedConvertedFields.push_back(veska::game::CreditSystem::StaticClass());
    cls.ReferencedConvertedFields.push_back(veska::game::CitizenSystem::StaticClass());
}

}  // namespace veska::game
