/*
 * Drives the console's in-world screen: the player picks a job branch, sees its levels and prices,
 * and buys upgrades with credit. Construct links the screen to the first console found and to the
 * credit, player and citizen objects, and later steps work through those links. A branch click
 * sets the console's SelectedTerminal, refreshes the cached prices and opens the upgrades page. A
 * purchase click tests the cached price against the credit system, lets the console apply the
 * upgrade, refreshes the screen and then spends the price noted beforehand. Page changes here go
 * through SelectPage, which stops responding once the move-on page is shown.
 */
#include "game/upgrades/UpgradeTerminal_UI.h"

#include <string>

#include "engine/audio/SoundBase.h"
#include "engine/core/ScriptOps.h"
#include "engine/ui/WidgetInteractionComponent.h"
#include "engine/world/GameplayStatics.h"
#include "engine/world/SystemLibrary.h"
#include "game/economy/CitizenSystem.h"
#include "game/economy/CreditSystem.h"
#include "game/module/GameTypes.h"
#include "game/player/FirstPersonCharacter.h"
#include "game/terminals/Terminal.h"
#include "game/upgrades/UpgradeTerminal.h"

namespace veska::game {

namespace {

// The cues, by used-asset number.
constexpr int32_t SelectCue = 14;
constexpr int32_t NotEnoughCreditCue = 15;
constexpr int32_t UpgradeCue = 16;

// The not-enough delay: its call site and the event-graph entry point it resumes at.
constexpr int32_t NotEnoughCreditDelayId = 1;
// Travels as the delay's Linkage and comes back as EntryPoint, so NotEnoughCredit and
// ExecuteUbergraph_UpgradeTerminal_UI_4 must both use this constant.
constexpr int32_t NotEnoughCreditResume = 1;
constexpr float NotEnoughCreditSeconds = 1.f;
// The delay finds its callback by this name, and RegisterReflection registers the function under
// the same constant. If the two differed, the overlay would not be hidden again.
constexpr const char* EventGraph = "ExecuteUbergraph_UpgradeTerminal_UI_4";

Text AsNumberText(int32_t value) { return Text::AsNumber(value, true); }

// Joins the prefix and plain digits, with no digit grouping: "CR: " with 3500 gives "CR: 3500".
Text CounterText(const char* prefix, int32_t value) { return Text::AsCultureInvariant(prefix + std::to_string(value)); }

}  // namespace

UpgradeTerminal_UI::UpgradeTerminal_UI() { ColorAndOpacity = {0.109804f, 0.109804f, 0.109804f, 1.f}; }

// ---- Links ----

void UpgradeTerminal_UI::Construct() {
    // Kept in the event graph's members; no console is the engine's array error and none.
    GetAllActorsOfClass<veska::game::UpgradeTerminal>(this, foundConsoles_);
    // With several consoles in the level, only the first one found is linked; the others never
    // receive this screen.
    firstConsole_ = Cast<veska::game::UpgradeTerminal>(ArrayGet(foundConsoles_, 0).Get());
    BaseTerminal = firstConsole_;
    // Hands the screen to the console, which needs it to call back ActivateTerminal and
    // MoveToNextArea. BaseTerminal is set first, so a call arriving during the hand-over already
    // finds its console.
    if (veska::game::UpgradeTerminal* console = BaseTerminal.Get()) console->SaveTerminalUI(this);
    // These lookups run once, here. An object created later is not picked up unless its link
    // function is called again, so the code that uses the links tests them each time.
    GetCreditSystem();
    LinkFirstPerson();
    LinkCitizenSystem();
}

void UpgradeTerminal_UI::GetCreditSystem() { CreditSystem = GetFirstActorOfClass<veska::game::CreditSystem>(this); }

void UpgradeTerminal_UI::LinkCitizenSystem() { CitizenSystem = GetFirstActorOfClass<veska::game::CitizenSystem>(this); }

// Assigns only when the cast succeeds, so a failed lookup leaves an earlier link in place instead
// of clearing it.
void UpgradeTerminal_UI::LinkFirstPerson() {
    if (auto* player = Cast<FirstPersonCharacter>(GetPlayerCharacter(this, 0))) FirstPerson = player;
}

// ---- Pages ----

UpgradePage UpgradeTerminal_UI::GetPage() const {
    // Without a switcher this reports the page whose value is 0. The cast relies on UpgradePage
    // values matching the switcher's child order, as does the reverse cast in SelectPage.
    return static_cast<UpgradePage>(Menus ? Menus->GetActiveWidgetIndex() : 0);
}

// Shows a page, unless the move-on page has already been shown. That page is final: later branch,
// back or unlock calls still run their other steps but no longer change what is displayed.
void UpgradeTerminal_UI::SelectPage(UpgradePage page) {
    if (movedOn_) return;
    WidgetSwitcher* pages = Menus.Get();
    if (!pages) return;
    pages->SetActiveWidgetIndex(static_cast<int32_t>(page));
    // Set after the switcher has changed, so a move-on request made while Menus is unset does not
    // lock the screen. For other pages this writes false over a value already known to be false.
    movedOn_ = page == UpgradePage::MoveOn;
}

// Opens the same branch page whichever job was activated; the job itself is only recorded. A
// player who is on the upgrades page is brought back to the branch choice.
void UpgradeTerminal_UI::ActivateTerminal(JobType TerminalActivated) {
    activatedJob_ = TerminalActivated;
    SelectPage(UpgradePage::Branches);
}

void UpgradeTerminal_UI::MoveToNextArea() { SelectPage(UpgradePage::MoveOn); }

// Sounds go through the console, so a screen with no console stays silent.
void UpgradeTerminal_UI::PlaySound(int32_t usedAsset) {
    if (veska::game::UpgradeTerminal* console = BaseTerminal.Get())
        console->PlayTerminalSounds(GetUsedAsset<SoundCue>(UpgradeTerminal_UI::StaticClass(), usedAsset));
}

// Shared by the three branch buttons. Selection, refresh and page change run in that order, so the
// upgrades page never opens on the figures of the branch chosen before.
void UpgradeTerminal_UI::ChooseBranch(JobType job, const char* display) {
    PlaySound(SelectCue);
    JobSelected = job;
    TerminalDisplay = display;
    // Must come before the refresh: the console answers GetLevel and CalculateUpgradeCost for its
    // own SelectedTerminal, not for a job passed by the screen.
    if (veska::game::UpgradeTerminal* console = BaseTerminal.Get()) console->SelectedTerminal = JobSelected;
    UpdateUpgradeScreen();
    SelectPage(UpgradePage::Upgrades);
    if (veska::game::UpgradeTerminal* console = BaseTerminal.Get()) console->CheckIfAllJobBranchesUnlocked();
}

// The branch is chosen first, so by the time FirstInteraction broadcasts, the console has its
// selection and the prices are up to date.
void UpgradeTerminal_UI::OnUniformClicked() {
    ChooseBranch(JobType::Uniform, "UNIFORM");
    // A one-shot latch: the console's first interaction happens on the first uniform choice only.
    latchInitialised_ = true;
    // Only latchClosed_ decides; latchInitialised_ is set on each click and not tested here. The
    // latch closes before the console is called, so a click handled during the broadcast cannot
    // trigger it twice.
    if (latchClosed_) return;
    latchClosed_ = true;
    if (veska::game::UpgradeTerminal* console = BaseTerminal.Get()) console->FirstInteraction();
}

void UpgradeTerminal_UI::OnRationClicked() { ChooseBranch(JobType::Ration, "RATIONS"); }

void UpgradeTerminal_UI::OnArtilleryClicked() { ChooseBranch(JobType::Artillery, "ARTILLERY"); }

// Leaves JobSelected and the console's SelectedTerminal as they were; the next branch choice
// overwrites both.
void UpgradeTerminal_UI::OnBackClicked() {
    PlaySound(SelectCue);
    SelectPage(UpgradePage::Branches);
}

// ---- Purchases ----

void UpgradeTerminal_UI::OnCoolDownClicked() { Purchase(UpgradeType::FasterCooldown, cooldownEnough_, cooldownCost_); }
// Each path hands Purchase its own pair of members, so the result of one path's check does not
// overwrite another's.
void UpgradeTerminal_UI::OnQualityClicked() { Purchase(UpgradeType::BetterQuality, qualityEnough_, qualityCost_); }
void UpgradeTerminal_UI::OnAutoClicked() { Purchase(UpgradeType::Automatic, autoEnough_, autoCost_); }

// Looks up the workstation by the console's SelectedTerminal rather than JobSelected, because that
// is the one the console will upgrade. It is false when there is no console or the workstation
// reference is empty.
bool UpgradeTerminal_UI::CanApplyPurchase() const {
    veska::game::UpgradeTerminal* console = BaseTerminal.Get();
    if (!console) return false;
    ObjectRef<Terminal> workstation;
    console->GetTerminal(console->SelectedTerminal, workstation);
    return workstation.Get() != nullptr;
}

// Checks the price, applies the upgrade, refreshes the screen, then spends. The enough and cost
// references point at the members belonging to the path, so they keep the result of its last check
// after the call.
void UpgradeTerminal_UI::Purchase(UpgradeType path, bool& enough, int32_t& cost) {
    CanPurchaseUpgrade(path, enough, cost);
    // Keeps the agreed price out of reach of the refresh below. With the default tables a cooldown
    // upgrade at level 1 costs 100; once the level is 2, the refresh sets CooldownCost to 125, yet
    // SpendCredit still receives 100.
    CalculatedCost = cost;
    // Lack of credit is tested before the workstation, so the player gets the not-enough message
    // even if there is no workstation to upgrade.
    if (!enough) {
        NotEnoughCredit();
        return;
    }
    // No workstation to apply it to: the console would buy nothing, so nothing is spent.
    if (!CanApplyPurchase()) return;
    // Needs no null test: CanApplyPurchase has just returned true, which requires a console.
    veska::game::UpgradeTerminal* console = BaseTerminal.Get();
    switch (path) {
        case UpgradeType::Automatic: console->IncrementAuto(); break;
        case UpgradeType::FasterCooldown: console->IncrementCooldown(); break;
        case UpgradeType::BetterQuality: console->IncrementQuality(); break;
        default: break;
    }
    // Has to follow the increment, or the screen would go on showing the old level and offering
    // the next one at the old price.
    UpdateUpgradeScreen();
    // The price read before the refresh re-priced the path.
    if (veska::game::CreditSystem* credit = CreditSystem.Get()) credit->SpendCredit(CalculatedCost);
    PlaySound(UpgradeCue);
}

// Tests the price cached by the last UpdateUpgradeScreen and does not ask the console again. The
// check is therefore made against the figure the player sees, and a refresh must have run for the
// selected branch beforehand, as ChooseBranch ensures.
void UpgradeTerminal_UI::CanPurchaseUpgrade(UpgradeType UpgradePath, bool& EnoughCredit, int32_t& Cost) {
    int32_t cost = 0;
    switch (UpgradePath) {
        case UpgradeType::Automatic: cost = AutoCost; break;
        case UpgradeType::FasterCooldown: cost = CooldownCost; break;
        case UpgradeType::BetterQuality: cost = QualityCost; break;
        // For a path outside the three, neither output is written, so the caller keeps whatever
        // values it passed in.
        default: return;
    }
    // Cleared before the query, so a missing credit system counts as not enough credit and the
    // purchase ends in NotEnoughCredit.
    EnoughCredit = false;
    if (veska::game::CreditSystem* credit = CreditSystem.Get()) credit->CanPurchase(cost, EnoughCredit);
    // Written whether or not the credit suffices; EnoughCredit alone carries the verdict.
    Cost = cost;
}

// Re-reads levels and prices for the console's selected branch into the texts and costs that the
// widgets and CanPurchaseUpgrade use. Call it after anything that changes the selection or a
// level.
void UpgradeTerminal_UI::UpdateUpgradeScreen() {
    veska::game::UpgradeTerminal* console = BaseTerminal.Get();
    // Gives 0 without a console. Since 0 is not 1, automation then appears as already unlocked and
    // its button is disabled.
    const auto level = [console](UpgradeType path) {
        int32_t value = 0;
        if (console) console->GetLevel(path, value);
        return value;
    };
    const auto price = [console](UpgradeType path) {
        int32_t value = 0;
        // The null workstation is harmless, because the console ignores that argument and prices
        // its SelectedTerminal.
        if (console) console->CalculateUpgradeCost(nullptr, path, value);
        return value;
    };
    // Automation is bought once: priced and buyable only while its level is 1.
    const int32_t autoLevel = level(UpgradeType::Automatic);
    const bool autoBuyable = autoLevel == 1;
    // This label and the next are set to opposite states, so exactly one of them shows when both
    // exist.
    if (TextBlock* label = TextLEVEL_Auto.Get()) label->SetVisibility(autoBuyable ? ESlateVisibility::Visible : ESlateVisibility::Hidden);
    if (TextBlock* label = TextLEVEL_AutoUnlocked.Get())
        label->SetVisibility(autoBuyable ? ESlateVisibility::Hidden : ESlateVisibility::Visible);
    if (autoBuyable) {
        AutoLevelText = AsNumberText(autoLevel);
        AutoCost = price(UpgradeType::Automatic);
        AutoUpgradeCostDisplay = AsNumberText(AutoCost);
    } else {
        // The texts are blanked but AutoCost keeps its last price, so it must not be read as a
        // current offer once automation is bought.
        AutoUpgradeCostDisplay = Text();
        AutoLevelText = Text();
    }
    // The disabled button is what prevents a second automation purchase from this screen, since
    // neither Purchase nor CanPurchaseUpgrade looks at the level.
    if (Button* button = Button_Auto.Get()) button->SetIsEnabled(autoBuyable);

    // Unlike automation, cooldown and quality have no level limit on this screen: they are priced
    // and shown at whatever level the console reports.
    CooldownLevelText = AsNumberText(level(UpgradeType::FasterCooldown));
    CooldownCost = price(UpgradeType::FasterCooldown);
    CooldownUpgradeCostDisplay = AsNumberText(CooldownCost);

    QualityLevelText = AsNumberText(level(UpgradeType::BetterQuality));
    QualityCost = price(UpgradeType::BetterQuality);
    QualityUpgradeCostDisplay = AsNumberText(QualityCost);
}

// Shows the overlay through its bound visibility value, then starts a delay that re-enters the
// event graph to collapse it. The call returns at once; nothing waits for the second to pass.
void UpgradeTerminal_UI::NotEnoughCredit() {
    NotEnoughCreditDisplay = ESlateVisibility::Visible;
    PlaySound(NotEnoughCreditCue);
    LatentActionInfo info;
    // The resume information has to name the function, the entry point and this object together,
    // since the delay has nothing else to tell it where to continue.
    info.Linkage = NotEnoughCreditResume;
    info.UUID = NotEnoughCreditDelayId;
    info.ExecutionFunction = Name(EventGraph);
    info.CallbackTarget = this;
    Delay(this, NotEnoughCreditSeconds, info);
}

// Where the delay lands. Entry points other than the not-enough one do nothing.
void UpgradeTerminal_UI::ExecuteUbergraph_UpgradeTerminal_UI_4(int32_t EntryPoint) {
    if (EntryPoint == NotEnoughCreditResume) NotEnoughCreditDisplay = ESlateVisibility::Collapsed;
}

// ---- Counters and cursor ----

Text UpgradeTerminal_UI::GetCreditAmount() {
    // Before the credit system is linked the counter reads "CR: 0" instead of staying empty.
    const veska::game::CreditSystem* credit = CreditSystem.Get();
    return CounterText("CR: ", credit ? credit->DisplayedCredit : 0);
}

Text UpgradeTerminal_UI::Get_CitizenPoints_Text_0() {
    // Stays 0 when there is no citizen system, giving "CP: 0".
    int32_t points = 0;
    if (veska::game::CitizenSystem* citizens = CitizenSystem.Get()) citizens->GetTotalCitizenPoints(points);
    return CounterText("CP: ", points);
}

void UpgradeTerminal_UI::HandleMouseCursor() {
    Image* cursor = MouseCursor.Get();
    // A position can only be set on a canvas slot, so the cursor image must sit directly in a
    // canvas panel; under another kind of parent the cast fails and nothing moves.
    auto* slot = cursor ? Cast<CanvasPanelSlot>(cursor->Slot.Get()) : nullptr;
    // Also the fallback: without a player or pointer, the cursor image is placed at 0, 0 rather
    // than left at its last position.
    Vector2D position{0.f, 0.f};
    // The last hit on any in-world screen, in that screen's units, unchanged.
    if (FirstPersonCharacter* player = FirstPerson.Get())
        if (WidgetInteractionComponent* pointer = player->WidgetInteraction.Get()) position = pointer->Get2DHitLocation();
    if (slot) slot->SetPosition(position);
}

void UpgradeTerminal_UI::Tick(Geometry MyGeometry, float InDeltaTime) {
    // The arguments are kept because both members are registered as event-graph temporaries; the
    // cursor update does not read them.
    tickGeometry_ = MyGeometry;
    tickDeltaTime_ = InDeltaTime;
    HandleMouseCursor();
}

// ---- Registration ----

VESKA_IMPLEMENT_GAME_CLASS(UpgradeTerminal_UI, "/Game/UI/Terminal/UpgradeTerminal_UI")

void UpgradeTerminal_UI::RegisterReflection(ClassBuilder<UpgradeTerminal_UI>& b) {
    using T = UpgradeTerminal_UI;
    const uint64_t variable = PropertyFlags::WidgetVariable;
    const uint64_t bound = PropertyFlags::BoundWidget;
    const uint64_t defaults = PropertyFlags::EditDefaultsOnly;
    const uint64_t any = PropertyFlags::EditAnywhere;
    const uint64_t temp = PropertyFlags::Temporary;
    // The strings are the names the widget asset is matched by, and they can differ from the
    // members: "TextLEVEL-Auto" has a hyphen where the C++ member has an underscore. Renaming a
    // member must leave its string alone.
    b.Property("ArtilleryButton", &T::ArtilleryButton, variable)
        .Property("AutoLevel", &T::AutoLevel, bound)
        .Property("Button_Auto", &T::Button_Auto, variable)
        .Property("Button_Back", &T::Button_Back, variable)
        .Property("Button_CoolDown", &T::Button_CoolDown, variable)
        .Property("Button_Quality", &T::Button_Quality, variable)
        .Property("CitizenPoints", &T::CitizenPoints, bound)
        .Property("CooldownLevel", &T::CooldownLevel, bound)
        .Property("CreditDisplay", &T::CreditDisplay, bound)
        .Property("Image_0", &T::Image_0, variable)
        .Property("Image_1", &T::Image_1, variable)
        .Property("Image_2", &T::Image_2, variable)
        .Property("Image_3", &T::Image_3, variable)
        .Property("Image_4", &T::Image_4, variable)
        .Property("Menus", &T::Menus, variable)
        .Property("MouseCursor", &T::MouseCursor, variable)
        .Property("NotEnoughCreditOverlay", &T::NotEnoughCreditOverlay, bound)
        .Property("PurchaseCost_Auto", &T::PurchaseCost_Auto, bound)
        .Property("PurchaseCost_CoolDown", &T::PurchaseCost_CoolDown, bound)
        .Property("PurchaseCost_Quality", &T::PurchaseCost_Quality, bound)
        .Property("QualityLevel", &T::QualityLevel, bound)
        .Property("RationButton", &T::RationButton, variable)
        .Property("TextBlock_33", &T::TextBlock_33, bound)
        .Property("TextLEVEL-Auto", &T::TextLEVEL_Auto, variable)
        .Property("TextLEVEL-AutoUnlocked", &T::TextLEVEL_AutoUnlocked, variable)
        .Property("UniformButton", &T::UniformButton, variable);
    b.Property("JobSelected", &T::JobSelected, defaults)
        .Property("UpgradeSelected", &T::UpgradeSelected, defaults)
        .Property("BaseTerminal", &T::BaseTerminal, defaults)
        .Property("TerminalDisplay", &T::TerminalDisplay, any)
        .Property("CooldownLevelText", &T::CooldownLevelText, defaults)
        .Property("AutoLevelText", &T::AutoLevelText, defaults)
        .Property("QualityLevelText", &T::QualityLevelText, defaults)
        .Property("CreditSystem", &T::CreditSystem, defaults)
        .Property("NewEventDispatcher_0", &T::NewEventDispatcher_0, PropertyFlags::Dispatcher)
        .Property("CooldownUpgradeCostDisplay", &T::CooldownUpgradeCostDisplay, defaults)
        .Property("AutoUpgradeCostDisplay", &T::AutoUpgradeCostDisplay, defaults)
        .Property("QualityUpgradeCostDisplay", &T::QualityUpgradeCostDisplay, defaults)
        .Property("CooldownCost", &T::CooldownCost, defaults)
        .Property("AutoCost", &T::AutoCost, defaults)
        .Property("QualityCost", &T::QualityCost, defaults)
        .Property("NotEnoughCreditDisplay", &T::NotEnoughCreditDisplay, defaults)
        .Property("CalculatedCost", &T::CalculatedCost, defaults)
        .Property("ArtilleryTerminalUnlocked", &T::ArtilleryTerminalUnlocked, any)
        .Property("RationsTerminalUnlocked", &T::RationsTerminalUnlocked, any)
        .Property("AllUnlocksCompleted", &T::AllUnlocksCompleted, defaults)
        .Property("FirstPerson", &T::FirstPerson, defaults)
        .Property("CursorVisibility", &T::CursorVisibility, defaults)
        .Property("CitizenSystem", &T::CitizenSystem, defaults);
    // Names of the event graph's own temporaries. For the purchase results, the plain name belongs
    // to automation, suffix 2 to cooldown and suffix 3 to quality, so the pairs must not be
    // swapped.
    b.Property("Temp_bool_Has_Been_Initd_Variable", &T::latchInitialised_, temp)
        .Property("Temp_bool_IsClosed_Variable", &T::latchClosed_, temp)
        .Property("K2Node_Event_MyGeometry", &T::tickGeometry_, temp)
        .Property("K2Node_Event_InDeltaTime", &T::tickDeltaTime_, temp)
        .Property("CallFunc_GetAllActorsOfClass_OutActors", &T::foundConsoles_, temp)
        .Property("CallFunc_Array_Get_Item", &T::firstConsole_, temp)
        .Property("K2Node_CustomEvent_TerminalActivated", &T::activatedJob_, temp)
        .Property("CallFunc_CanPurchaseUpgrade_EnoughCredit", &T::autoEnough_, temp)
        .Property("CallFunc_CanPurchaseUpgrade_CalculatedCost", &T::autoCost_, temp)
        .Property("CallFunc_CanPurchaseUpgrade_EnoughCredit2", &T::cooldownEnough_, temp)
        .Property("CallFunc_CanPurchaseUpgrade_CalculatedCost2", &T::cooldownCost_, temp)
        .Property("CallFunc_CanPurchaseUpgrade_EnoughCredit3", &T::qualityEnough_, temp)
        .Property("CallFunc_CanPurchaseUpgrade_CalculatedCost3", &T::qualityCost_, temp);

    const uint32_t call = FunctionFlags::Callable;
    const uint32_t getter = FunctionFlags::Callable | FunctionFlags::BlueprintPure;
    const uint32_t handler = FunctionFlags::BoundHandler;
    const uint32_t engineEvent = FunctionFlags::EngineEvent | FunctionFlags::BlueprintCosmetic;
    // The long BndEvt names tie each handler to its button's click event, so they have to stay
    // exact. Parameter names are given separately too: CanPurchaseUpgrade exposes its Cost
    // argument as "CalculatedCost".
    b.Function<&T::ActivateTerminal>("ActivateTerminal", {"TerminalActivated"}, call)
        .Function<&T::OnArtilleryClicked>("BndEvt__ArtilleryButton_K2Node_ComponentBoundEvent_85_OnButtonClickedEvent__DelegateSignature", {},
                  handler)
        .Function<&T::OnAutoClicked>("BndEvt__Button_Auto_K2Node_ComponentBoundEvent_639_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .Function<&T::OnBackClicked>("BndEvt__Button_Back_K2Node_ComponentBoundEvent_272_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .Function<&T::OnCoolDownClicked>("BndEvt__Button_CoolDown_K2Node_ComponentBoundEvent_10_OnButtonClickedEvent__DelegateSignature", {},
                  handler)
        .Function<&T::OnQualityClicked>("BndEvt__Button_Quality_K2Node_ComponentBoundEvent_31_OnButtonClickedEvent__DelegateSignature", {},
                  handler)
        .Function<&T::OnRationClicked>("BndEvt__RationButton_K2Node_ComponentBoundEvent_268_OnButtonClickedEvent__DelegateSignature", {},
                  handler)
        .Function<&T::OnUniformClicked>("BndEvt__UniformButton_K2Node_ComponentBoundEvent_50_OnButtonClickedEvent__DelegateSignature", {},
                  handler)
        .Function<&T::CanPurchaseUpgrade>("CanPurchaseUpgrade", {"UpgradePath", "EnoughCredit", "CalculatedCost"}, call)
        .Function<&T::Construct>("Construct", {}, engineEvent)
        .Function<&T::ExecuteUbergraph_UpgradeTerminal_UI_4>(EventGraph, {"EntryPoint"},
                  FunctionFlags::Public | FunctionFlags::Native | FunctionFlags::Final)
        .Function<&T::Get_CitizenPoints_Text_0>("Get_CitizenPoints_Text_0", {}, getter)
        .Function<&T::GetCreditAmount>("GetCreditAmount", {}, getter)
        .Function<&T::GetCreditSystem>("GetCreditSystem", {}, call)
        .Function<&T::HandleMouseCursor>("HandleMouseCursor", {}, call)
        .Function<&T::LinkCitizenSystem>("LinkCitizenSystem", {}, call)
        .Function<&T::LinkFirstPerson>("LinkFirstPerson", {}, call)
        .Function<&T::MoveToNextArea>("MoveToNextArea", {}, call)
        .Function<&T::NotEnoughCredit>("NotEnoughCredit", {}, call)
        .Function<&T::Tick>("Tick", {"MyGeometry", "InDeltaTime"}, engineEvent)
        .Function<&T::UpdateUpgradeScreen>("UpdateUpgradeScreen", {}, call);
    b.DispatcherSignature("NewEventDispatcher_0__DelegateSignature");
}

void UpgradeTerminal_UI::GetUsedAssetList(std::vector<DependencyRecord>& out) {
    // The order matters: the cue constants are positions in this list, counted from 0, so 14, 15
    // and 16 pick its last three entries. Inserting or removing an entry before them means
    // changing the constants.
    AppendUsedAssets(out, {120, 141, 119, 142, 143, 144, 145, 146, 147, 148, 149, 150, 116, 121, 124, 123, 122});
}

void UpgradeTerminal_UI::GetDependencyList(std::vector<DependencyRecord>& out) {
    // The used assets come first and the remaining dependencies are appended after them, so an
    // asset added to the first list is included here without a second entry.
    GetUsedAssetList(out);
    AppendDependencies(out, {{53, Dep::Uses, 0},  {57, Dep::Type, 0},  {127, Dep::Uses, Dep::Creates}, {56, Dep::Uses, Dep::Creates},
                             {54, Dep::Uses, Dep::Creates}, {55, Dep::Uses, Dep::Creates}, {126, Dep::Uses, Dep::Creates},
                             {130, Dep::Type, 0}, {15, Dep::Uses, 0},  {60, Dep::Uses, 0},  {72, Dep::Uses, 0},  {20, Dep::Uses, 0},
                             {62, Dep::Type, 0},  {19, Dep::Type, 0},  {21, Dep::Uses, 0},  {61, Dep::Uses, 0},  {25, Dep::Uses, 0},
                             {129, Dep::Uses, 0}, {131, Dep::Uses, 0}, {132, Dep::Uses, 0}, {8, Dep::Uses, 0},   {28, Dep::Uses, 0},
                             {63, Dep::Uses, 0},  {29, Dep::Type, 0},  {64, Dep::Uses, 0},  {76, Dep::Type, 0},  {75, Dep::Type, 0}});
}

void UpgradeTerminal_UI::InitializeClass(DynamicClass& cls) {
    // The two enums are looked up by asset path, while the classes below are referenced through
    // StaticClass; moving either enum asset means updating its path here.
    cls.ReferencedConvertedFields.push_back(FindDeferredObjectByPath("/Game/Blueprints/Upgrades/UpgradeType.UpgradeType"));
    cls.ReferencedConvertedFields.push_back(FindDeferredObjectByPath("/Game/Blueprints/Upgrades/JobType.JobType"));
    cls.ReferencedConvertedFields.push_back(veska::game::UpgradeTerminal::StaticClass());
    cls.ReferencedConvertedFields.push_back(FirstPersonCharacter::StaticClass());
    cls.ReferencedConvertedFields.push_back(veska::game::CreditSystem::StaticClass());
    cls.ReferencedConvertedFields.push_back(veska::game::CitizenSystem::StaticClass());
}

}  // namespace veska::game
