#pragma once
// The screen of the upgrade console. Four pages: locked, the branch choice, the three upgrade
// paths of the chosen branch (level and price of each, bought with credit), and the move-on page.
// It links itself to the console, the credit account, the citizen points and the player when it
// is constructed; prices come from the console's last refresh, and a purchase spends the price
// shown before it. A short balance shows "NOT ENOUGH Cr" for one second (one pending hide). The
// cursor image follows the player's aim on in-world screens. Once the move-on page shows, it
// stays: a later unlock does not bring the branch choice back. The tree is content/ui/UpgradeTerminal_UI.json.
#include <vector>

#include "engine/core/Text.h"
#include "engine/object/Delegate.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/UserWidget.h"
#include "engine/ui/WidgetSwitcher.h"
#include "engine/world/Actor.h"
#include "game/module/JobType.h"
#include "game/module/UpgradeType.h"

namespace veska::game {

class CitizenSystem;
class CreditSystem;
class FirstPersonCharacter;
class UpgradeTerminal;

// The pages of `Menus`, by index.
enum class UpgradePage : int32_t { Locked = 0, Branches = 1, Upgrades = 2, MoveOn = 3 };

class UpgradeTerminal_UI : public UserWidget {
    VESKA_GAME_CLASS(UpgradeTerminal_UI, UserWidget)
    static void GetUsedAssetList(std::vector<DependencyRecord>& out);
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void InitializeClass(DynamicClass& cls);

public:
    UpgradeTerminal_UI();

    // ---- Widgets of the tree (registered under these names; TextLEVEL-Auto and TextLEVEL-AutoUnlocked) ----
    ObjectRef<Button> ArtilleryButton;
    ObjectRef<TextBlock> AutoLevel;
    ObjectRef<Button> Button_Auto;
    ObjectRef<Button> Button_Back;
    ObjectRef<Button> Button_CoolDown;
    ObjectRef<Button> Button_Quality;
    ObjectRef<TextBlock> CitizenPoints;
    ObjectRef<TextBlock> CooldownLevel;
    ObjectRef<TextBlock> CreditDisplay;
    ObjectRef<Image> Image_0;
    ObjectRef<Image> Image_1;
    ObjectRef<Image> Image_2;
    ObjectRef<Image> Image_3;
    ObjectRef<Image> Image_4;
    ObjectRef<WidgetSwitcher> Menus;
    ObjectRef<Image> MouseCursor;
    ObjectRef<CanvasPanel> NotEnoughCreditOverlay;
    ObjectRef<TextBlock> PurchaseCost_Auto;
    ObjectRef<TextBlock> PurchaseCost_CoolDown;
    ObjectRef<TextBlock> PurchaseCost_Quality;
    ObjectRef<TextBlock> QualityLevel;
    ObjectRef<Button> RationButton;
    ObjectRef<TextBlock> TextBlock_33;
    ObjectRef<TextBlock> TextLEVEL_Auto;
    ObjectRef<TextBlock> TextLEVEL_AutoUnlocked;
    ObjectRef<Button> UniformButton;

    // ---- Design members ----
    JobType JobSelected = JobType::Uniform;  // copied to the console's SelectedTerminal
    UpgradeType UpgradeSelected = UpgradeType::Automatic;  // nothing reads or writes it
    ObjectRef<veska::game::UpgradeTerminal> BaseTerminal;
    std::string TerminalDisplay = "UNIFORM";  // the chosen branch's name on the upgrade page
    Text CooldownLevelText;
    Text AutoLevelText;
    Text QualityLevelText;
    ObjectRef<veska::game::CreditSystem> CreditSystem;
    MulticastDelegate NewEventDispatcher_0;  // never broadcast here
    Text CooldownUpgradeCostDisplay;
    Text AutoUpgradeCostDisplay;
    Text QualityUpgradeCostDisplay;
    // Prices as the last refresh computed them; a purchase tests and spends these.
    int32_t CooldownCost = 0;
    int32_t AutoCost = 0;
    int32_t QualityCost = 0;
    ESlateVisibility NotEnoughCreditDisplay = ESlateVisibility::Collapsed;
    int32_t CalculatedCost = 0;  // the price of the purchase in progress
    bool ArtilleryTerminalUnlocked = false;
    bool RationsTerminalUnlocked = false;
    bool AllUnlocksCompleted = false;  // nothing reads or writes it
    ObjectRef<FirstPersonCharacter> FirstPerson;
    // The console shows the cursor while something is in its trigger box.
    ESlateVisibility CursorVisibility = ESlateVisibility::Hidden;
    ObjectRef<veska::game::CitizenSystem> CitizenSystem;

    // ---- Events, handlers and functions, in the class's own order (overridable) ----
    virtual void MoveToNextArea();
    virtual void NotEnoughCredit();
    virtual void OnQualityClicked();
    virtual void OnCoolDownClicked();
    virtual void OnAutoClicked();
    virtual void OnRationClicked();
    virtual void OnBackClicked();
    // From the console when its shop opens: shows the branch choice.
    virtual void ActivateTerminal(JobType TerminalActivated);
    virtual void OnArtilleryClicked();
    virtual void OnUniformClicked();
    // Re-reads the selected branch's levels and prices from the console.
    virtual void UpdateUpgradeScreen();
    virtual void GetCreditSystem();
    // Tests the cached price of the path against the balance; prices nothing itself.
    virtual void CanPurchaseUpgrade(UpgradeType UpgradePath, bool& EnoughCredit, int32_t& Cost);  // registered "CalculatedCost"
    virtual void LinkFirstPerson();
    virtual void HandleMouseCursor();
    virtual Text GetCreditAmount();
    virtual void LinkCitizenSystem();
    virtual Text Get_CitizenPoints_Text_0();

    // ---- Engine events ----
    void Construct();
    void Tick(Geometry MyGeometry, float InDeltaTime);
    // Resumes after the not-enough delay (entry point 1 hides the overlay).
    void ExecuteUbergraph_UpgradeTerminal_UI_4(int32_t EntryPoint);

    UpgradePage GetPage() const;

private:
    void SelectPage(UpgradePage page);
    // Branch buttons: select the branch on the console and show its paths.
    void ChooseBranch(JobType job, const char* display);
    // Purchase buttons; `enough` and `cost` are the button's own event-graph members.
    void Purchase(UpgradeType path, bool& enough, int32_t& cost);
    // The console's workstation of the selected branch exists: a purchase can apply.
    bool CanApplyPurchase() const;
    void PlaySound(int32_t usedAsset);

    bool movedOn_ = false;
    // Event-graph temporaries.
    bool latchInitialised_ = false;  // Temp_bool_Has_Been_Initd_Variable
    bool latchClosed_ = false;       // Temp_bool_IsClosed_Variable
    Geometry tickGeometry_;
    float tickDeltaTime_ = 0.f;
    std::vector<ObjectRef<Actor>> foundConsoles_;
    ObjectRef<veska::game::UpgradeTerminal> firstConsole_;
    JobType activatedJob_ = JobType::Uniform;
    bool autoEnough_ = false;
    int32_t autoCost_ = 0;
    bool cooldownEnough_ = false;
    int32_t cooldownCost_ = 0;
    bool qualityEnough_ = false;
    int32_t qualityCost_ = 0;
};

}  // namespace veska::game
