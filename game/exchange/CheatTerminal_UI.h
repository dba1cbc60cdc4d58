#pragma once
// The screen of the credit exchange terminal. Eight pages in WidgetController: the gift picture
// with the activate button (0), "ILLEGAL ACTION" (1), the offer with yes and no (2), a
// not-enough-credit page nothing shows (3), "ORDER COMPLETE" (4), "HAPPY BIRTHDAY!" (5), a splash
// nothing shows (6) and "MOVE TO NEXT AREA" (7). The first press of the activate button starts the
// terminal's gift; later presses ask whether the overseer is active and either condemn the player
// or open the offer. The terminal locks the screen for its cooldowns and shuts it down after the
// last sale. Once the move-on page shows, it stays: a pending delay or a later cooldown does not
// bring page 0 back. The cursor image follows the player's aim. The tree is
// content/ui/CheatTerminal_UI.json.
#include <vector>

#include "engine/core/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/UserWidget.h"
#include "engine/ui/WidgetSwitcher.h"

namespace veska::game {

class CheatTerminal;
class CitizenSystem;
class CreditSystem;
class FirstPersonCharacter;

// The pages of `WidgetController`, by index.
enum class ExchangePage : int32_t {
    Activate = 0,
    Warning = 1,
    Purchase = 2,
    NotEnoughCredit = 3,
    Purchased = 4,
    Birthday = 5,
    Splash = 6,
    NextArea = 7,
};

class CheatTerminal_UI : public UserWidget {
    VESKA_GAME_CLASS(CheatTerminal_UI, UserWidget)
    static void GetUsedAssetList(std::vector<DependencyRecord>& out);
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void InitializeClass(DynamicClass& cls);

public:
    CheatTerminal_UI();

    // ---- Widgets of the tree ----
    ObjectRef<WidgetSwitcher> WidgetController;
    ObjectRef<Image> WarningImage;
    ObjectRef<TextBlock> TextBlock_819;
    ObjectRef<Button> PurchaseScreen_SelectYes;
    ObjectRef<Button> PurchaseScreen_SelectNo;
    ObjectRef<Overlay> Overlay_0;
    ObjectRef<Image> MouseCursor;
    ObjectRef<Image> Image_198;
    ObjectRef<Image> Image_78;
    ObjectRef<Image> Image_57;
    ObjectRef<Image> Image_4;
    ObjectRef<Image> Image_3;
    ObjectRef<Image> Image_2;
    ObjectRef<Image> Image_1;
    ObjectRef<Image> Image_0;
    ObjectRef<TextBlock> CreditDisplay;
    ObjectRef<TextBlock> CitizenPoints;
    ObjectRef<Button> ButtonUnlockTerminal;
    ObjectRef<Button> ActivateTerminal;

    // ---- Design members ----
    ObjectRef<veska::game::CheatTerminal> CheatTerminal;
    ObjectRef<veska::game::CreditSystem> CreditManager;
    ObjectRef<veska::game::CitizenSystem> CitizenSystem;
    ObjectRef<FirstPersonCharacter> FirstPerson;
    bool isFirstTime = true;         // the next activation runs the birthday
    bool ShowActivateScreen = true;  // nothing reads it
    bool TerminalActive = true;      // enables both activation buttons
    int32_t StoredCredits = 0;       // the price on offer, stored when the offer opens
    Text CheatCreditMessage;         // the offer line
    ESlateVisibility NotEnoughCreditsDisplay = ESlateVisibility::Collapsed;
    // The terminal shows the cursor while something is in its trigger box.
    ESlateVisibility CursorVisibility = ESlateVisibility::Hidden;

    // ---- Events, handlers and functions, in the class's own order (overridable) ----
    virtual void MoveToNextArea();
    virtual void DeactivateTerminal();
    virtual void OnUnlockTerminalClicked();
    virtual void ShowTerminalSplash();  // page 0, not the splash page
    virtual void StartCooldown(float CooldownTime);
    virtual void NotEnoughCredit();
    virtual void ShowSuccessfulPurchase();
    virtual void OnYesClicked();
    virtual void OnNoClicked();
    virtual void ShowPurchaseMenu();
    virtual void OnActivateClicked();
    // Condemns the player and shows "ILLEGAL ACTION" for a second; callable by name only.
    virtual void HandlePlayerSeen();
    virtual void DetermineCredits(int32_t& RequiredCredits);
    virtual void CreateCreditText(int32_t Credits);
    virtual void CanPurchaseCP(bool NewParam1, bool& NewParam);  // always false
    virtual Text GetText_0();
    virtual Text GetCreditAmount();
    virtual void LinkCitizenSystem();
    virtual void LinkCreditSystem();
    virtual void LinkPlayer();
    virtual void LinkCheatUI();
    virtual Text Get_CitizenPoints_Text_0();

    // ---- Engine events ----
    void Construct();
    void Tick(Geometry MyGeometry, float InDeltaTime);

    // ---- The event graph: entered by the events, resumed by their delays ----
    void ExecuteUbergraph_CheatTerminal_UI_4(int32_t EntryPoint);
    void ExecuteUbergraph_CheatTerminal_UI_5(int32_t EntryPoint);
    void ExecuteUbergraph_CheatTerminal_UI_9(int32_t EntryPoint);
    void ExecuteUbergraph_CheatTerminal_UI_11(int32_t EntryPoint);
    void ExecuteUbergraph_CheatTerminal_UI_13(int32_t EntryPoint);

    ExchangePage GetPage() const;

private:
    void SelectPage(ExchangePage page);
    void PlayCue(int32_t usedAsset);

    bool movedOn_ = false;
    // Event-graph state: the last results and arguments, kept between events.
    bool veskaActive_ = false;    // CallFunc_IsVESKAActive_isActive
    bool canPurchase_ = false;   // CallFunc_CanPurchaseCredits_Can_Purchase
    int32_t requiredCredits_ = 0;  // CallFunc_DetermineCredits_RequiredCredits
    float cooldownTime_ = 0.f;     // K2Node_CustomEvent_CooldownTime
    Geometry tickGeometry_;
    float tickDeltaTime_ = 0.f;
};

}  // namespace veska::game
