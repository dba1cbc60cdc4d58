#pragma once
// The three workstation screens are one design built three times: the same five pages, stage
// buttons, progress rings, automate toggle, counters and aim cursor, registered under each class's
// own names and in each class's own order. This template holds the design; each screen class adds
// the members only it has, registers itself and names the few points where it behaves differently
// (ScreenVariant). The workstation drives the screen through the virtual operations below, and the
// screen drives its workstation through `TerminalBase`.
//
// Member definitions are in WorkstationScreenImpl.h, included only where a screen is instantiated.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Text.h"
#include "engine/object/Delegate.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/UserWidget.h"
#include "engine/ui/WidgetSwitcher.h"
#include "engine/world/Actor.h"

namespace veska::game {

class CitizenSystem;
class CreditSystem;
class FirstPersonCharacter;
class TerminalA_UI;

// The switcher's pages, the same in all three screens.
enum class ScreenPage : int32_t { Locked = 0, Unlock = 1, Job = 2, Delivered = 3, MoveOn = 4 };

// The cues every screen has its workstation play, by used-asset number.
namespace screen_cue {
inline constexpr int32_t SecondStageComplete = 16;
inline constexpr int32_t NotEnoughCredit = 17;
inline constexpr int32_t AutoOff = 18;
inline constexpr int32_t AutoOn = 19;
inline constexpr int32_t JobComplete = 20;
inline constexpr int32_t UnlockWorkstation = 21;
inline constexpr int32_t FirstStageComplete = 22;
}  // namespace screen_cue

// How one screen differs from the others: the registered names that are its own, and the few
// points where it behaves differently.
struct ScreenVariant {
    // Widgets.
    const char* ActivateButton;   // ActivateUI; Button_Activate on B
    const char* CreditCounter;    // TextBlock_6; CreditDisplay on B and C
    const char* DeliveredAmount;  // TextBlock_1, TextBlock_36, TextBlock_0
    const char* PageSwitcher;     // WidgetSwitcher_1; WidgetSwitcher_0 on B and C
    // Design members.
    const char* AutomatedFlag;         // IsAutomated; isAutomated on B and C
    const char* AutoLockedVisibility;  // AutoJob_Visibility; AutoJobVisibility
    const char* AutoOffVisibility;     // AutoJob_Disabled_Visibility; AutoJobDisabledVisbility on B
    const char* AutoOnVisibility;      // AutoJob_Enabled_Visiblity; AutoJobEnabledVisibility
    bool CreditTextPerInstance;        // B's delivered text may be set per placed screen too
    // Functions and parameters.
    const char* Job1Handler;
    const char* Job2Handler;
    const char* Job3Handler;
    const char* CitizenPointsGetter;
    const char* AutoToggleDisplay;
    const char* NotEnoughCreditFragment;  // resumes the not-enough delay
    const char* DeliveredFragment;        // resumes the delivered delay
    const char* JobToggleFlag;
    const char* SmileyAmount;
    const char* RingFlag;
    const char* ProgressValue;
    // What ResetAllProgressToZero writes into every ring.
    float RingResetValue;
    // The last ring step of UpdateNextJob: every ring reset again, or only the new stage's ring at 0.
    bool ResetAllRingsOnNextStage;
    // ToggleProgressVisibility keeps the chosen visibility in IndicatorVisibility.
    bool KeepsIndicatorVisibility;
    // A successful unlock also calls the workstation's FirstTimeActivation (A only: its voice-over).
    bool CallsFirstTimeActivation;
    // The workstation operation every cue is played through: PlayTerminalSounds on A,
    // PlayTerminalSound on B and C.
    const char* PlaySoundFunction;
};

namespace screen {
// "+40 CR"; five characters or more (a minus sign counted) go without the unit: "+12345".
std::string EarnedCreditString(int32_t earned);
// "CR: 1000", "CP: 0": a prefix and the plain decimal value, as culture-invariant text.
Text CounterText(const char* prefix, int32_t value);

// The load dependencies beyond the used assets: the font, the engine types and classes the screens
// use, and the game classes they refer to (`workstationEntry` in the module asset table; B and C
// also refer to screen A, the type of their "Terminal" member).
void AppendDependencies(std::vector<DependencyRecord>& out, int16_t workstationEntry, bool refersToScreenA);
// The class's one-time initialisation: the game classes it refers to.
void InitializeClass(DynamicClass& cls, Class* workstation, bool refersToScreenA);

// Registrations collected in any order and made in the screens' order: widget members by name, a
// trailing number after the last underscore compared as a number (Image_9 before Image_149);
// functions by name, case ignored (Get_CitizenPoints before GetCreditAmount).
class OrderedRegistrations {
public:
    void Add(std::string name, std::function<void(const char*)> add) { entries_.push_back({std::move(name), std::move(add)}); }
    void RegisterAsWidgets() { Register(&WidgetNameLess); }
    // In the order given; a name without an entry is a broken registration and stops the program,
    // an entry not named is left out.
    void RegisterInOrder(const std::vector<std::string>& order);
    void RegisterAsFunctions() { Register(&FunctionNameLess); }
    static bool WidgetNameLess(const std::string& a, const std::string& b);
    static bool FunctionNameLess(const std::string& a, const std::string& b);

private:
    void Register(bool (*less)(const std::string&, const std::string&));
    struct Entry {
        std::string name;
        std::function<void(const char*)> add;
    };
    std::vector<Entry> entries_;
};
}  // namespace screen

template <class Self, class Workstation>
class WorkstationScreen : public UserWidget {
public:
    // ---- Widgets of the tree, found by their registered names when the screen is initialised ----
    ObjectRef<Button> ActivateButton;  // ActivateUI; Button_Activate on B
    ObjectRef<Image> AutoLocked;
    ObjectRef<Button> Automate_DisabledButton;
    ObjectRef<Button> Automate_EnabledButton;
    ObjectRef<TextBlock> CitizenPoints;
    ObjectRef<TextBlock> CreditCounter;  // the bottom credit text: TextBlock_6; CreditDisplay on B and C
    ObjectRef<TextBlock> DeliveredAmount;  // shows CreditText: TextBlock_1, TextBlock_36, TextBlock_0
    ObjectRef<Button> Job_1;
    ObjectRef<Button> Job_2;
    ObjectRef<Button> Job_3;
    ObjectRef<Image> MouseCursor;
    ObjectRef<CanvasPanel> NotEnoughCreditOverlay;
    ObjectRef<Image> ProgressBar_Stage1;
    ObjectRef<Image> ProgressBar_Stage2;
    ObjectRef<Image> ProgressBar_Stage3;
    ObjectRef<WidgetSwitcher> PageSwitcher;  // WidgetSwitcher_1; WidgetSwitcher_0 on B and C

    // ---- Design members (registered names in each class's registration) ----
    ObjectRef<TerminalA_UI> OtherScreen;  // "Terminal": nothing reads or writes it
    ObjectRef<Workstation> TerminalBase;
    MulticastDelegate TestDispatch;  // never broadcast here
    float RemainingTime = 0.f;
    Text CooldownText;
    int32_t CurrentJobIndex = 0;
    bool IsAutomated = false;
    ESlateVisibility AutoJobVisibility = ESlateVisibility::Visible;
    Text CreditText;
    ESlateVisibility AutoJobDisabledVisibility = ESlateVisibility::Collapsed;
    ESlateVisibility AutoJobEnabledVisibility = ESlateVisibility::Collapsed;
    ObjectRef<MaterialInstanceDynamic> SelectedProgressMat;
    // Entry i is the material of ring i, or none; only added to.
    std::vector<ObjectRef<MaterialInstanceDynamic>> ProgressMaterials;
    ESlateVisibility IndicatorVisibility = ESlateVisibility::Visible;  // B and C only
    ObjectRef<FirstPersonCharacter> FirstPerson;
    ESlateVisibility CursorVisibility = ESlateVisibility::Hidden;
    ESlateVisibility NotEnoughCreditDisplay = ESlateVisibility::Hidden;
    ObjectRef<veska::game::CreditSystem> CreditManager;
    ObjectRef<veska::game::CitizenSystem> CitizenSystem;

    // ---- Events the workstation raises ----
    virtual void MoveToNextArea();
    virtual void NotEnoughCredit();
    virtual void ToggleRingVisibility(bool Enable);
    virtual void ShowUnlock();
    virtual void AutoJob_Unlocked();
    virtual void UpdateNextJob(int32_t NextJobIndex);
    virtual void ShowSmiley(int32_t CreditAmount);

    // ---- Button handlers ----
    virtual void OnActivateClicked();
    virtual void OnAutomateOnClicked();   // Automate_EnabledButton: switches automation off
    virtual void OnAutomateOffClicked();  // Automate_DisabledButton: switches automation on
    virtual void OnJob1Clicked() { PerformJob(); }
    virtual void OnJob2Clicked() { PerformJob(); }
    virtual void OnJob3Clicked() { PerformJob(); }

    // ---- The screen's own events and functions ----
    virtual void SetCreditText(int32_t EarnedCredit);
    virtual void PerformJob();
    virtual void JobButtonToggle(int32_t JobIndex, bool Enabled);
    virtual void UpdateAutoToggleDisplay() {}
    virtual void LinkProgressMats();
    virtual void AddProgressMats(ObjectRef<MaterialInstanceDynamic> Mat);
    virtual void UpdateProgressPercentage(float Percentage);
    virtual void ToggleProgressVisibility(int32_t Index, bool Enabled);
    virtual void SetSelectedMat(int32_t Index);
    virtual void DriveProgressRing();
    virtual void HandleMouseCursor();
    virtual void LinkFirstPerson();
    virtual Text GetCreditAmount();
    virtual void LinkCreditSystem();
    virtual Text GetCitizenPointsText();
    virtual void LinkCitizenSystem();
    virtual void ResetAllProgressToZero();

    // ---- Engine events and the event-graph fragments that resume the delays ----
    void Construct();
    void Tick(Geometry MyGeometry, float InDeltaTime);
    void NotEnoughCreditFragment(int32_t EntryPoint);
    void DeliveredFragment(int32_t EntryPoint);

    // Entry points of the two fragments: where each event enters, and where its delay resumes.
    static constexpr int32_t NotEnoughCreditEntry = 1;
    static constexpr int32_t NotEnoughCreditResume = 5;
    static constexpr int32_t DeliveredEntry = 3;
    static constexpr int32_t DeliveredResume = 1;

protected:
    explicit WorkstationScreen(const ScreenVariant& variant);

    // Registration shared by the three screens, under the variant's names: the widgets (with the
    // screen's own `widgets` added, in name order), the design members, the event-graph
    // temporaries, then the 34 functions in name order and the dispatcher's signature.
    static void RegisterWidgets(ClassBuilder<Self>& b, const ScreenVariant& v, screen::OrderedRegistrations widgets);
    // The design members in the screen's own `order`, its own `members` among them.
    static void RegisterDesignMembers(ClassBuilder<Self>& b, const ScreenVariant& v, screen::OrderedRegistrations members,
                                      const std::vector<std::string>& order);
    static void RegisterEventGraphMembers(ClassBuilder<Self>& b, const ScreenVariant& v);
    static void RegisterFunctions(ClassBuilder<Self>& b, const ScreenVariant& v);

    // A member of this template, as a member of the registering screen class.
    template <class T>
    static T Self::*Own(T WorkstationScreen::*member) {
        return member;
    }

    // Event-graph temporaries: the parameters of events and the results of calls, kept between
    // steps and across the delays. Each screen registers them under its names.
    bool activated_ = false;  // CallFunc_ActivateTerminal_Activated: left as it was by an active workstation
    int32_t smileyAmount_ = 0;
    int32_t earnedCredit_ = 0;
    int32_t nextJobIndex_ = 0;
    bool ringEnable_ = false;
    std::vector<ObjectRef<Actor>> foundActors_;
    ObjectRef<Actor> firstActor_;
    Geometry tickGeometry_;
    float tickDeltaTime_ = 0.f;

private:
    // Every page change goes through here: skipped without a switcher, and none once the move-on
    // page has been shown (the play area is over; a late delivery must not bring the job page back).
    void SelectPage(ScreenPage page);
    // Has the workstation play one of the screen's cues.
    void PlayCue(int32_t usedAsset);
    Image* Ring(int32_t index) const;
    Button* JobButton(int32_t index) const;

    const ScreenVariant& variant_;
    bool movedOn_ = false;
};

}  // namespace veska::game
