#pragma once
// The credit exchange terminal: a birthday gift, then citizen points sold for credit.
//
// Its screen (CheatTerminal_UI) drives it: the first activation starts the gift (the HUD revealed
// at once, 50 credits and a cue after 26 s, the door 5 s later, on two latent delays); later ones
// sell 5 citizen points at the next rate of ExchangeRates, counted by the achievement manager as
// cheating, each sale followed by a cooldown drawn between MinCooldown and MaxCooldown. Used while
// the overseer is active, it condemns the player: below the manager's cheat target a punishment
// line and a cooldown. After the last rate every cooldown request shuts the screen down instead.
// A terminal whose rate index lies outside its list (an empty list, or a call after the last sale)
// is finished: it sells nothing and offers nothing, so that no sale awards points for nothing.
//
// The overseer, the achievement manager and the dialogue controller are reached by name.
#include <vector>

#include "engine/object/Delegate.h"
#include "engine/ui/WidgetComponent.h"
#include "engine/world/Actor.h"
#include "engine/world/AudioComponent.h"
#include "engine/world/MeshComponent.h"
#include "engine/world/ShapeComponent.h"
#include "game/module/VO_Data.h"

namespace veska::game {

class AchievementManager;
class CheatTerminal_UI;
class CitizenSystem;
class CreditSystem;
class DialogController;
class HUDWidget;
class LockedDoor;
class VESKA_AI;

class CheatTerminal : public Actor {
    VESKA_GAME_CLASS(CheatTerminal, Actor)
    static void GetUsedAssetList(std::vector<DependencyRecord>& out);
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void InitializeClass(DynamicClass& cls);

public:
    CheatTerminal();

    // ---- Components ----
    ObjectRef<SceneComponent> DefaultSceneRoot;
    ObjectRef<StaticMeshComponent> StaticMesh;
    ObjectRef<WidgetComponent> Widget;
    ObjectRef<AudioComponent> SC01_09_Bedroom_VESKA_Cue;  // the gift's cue, played only when asked
    ObjectRef<BoxComponent> Box;
    ObjectRef<AudioComponent> Audio;  // the screen's sound effects

    // ---- Design members ----
    ObjectRef<veska::game::CreditSystem> CreditSystem;
    ObjectRef<veska::game::CitizenSystem> CitizenSystem;
    ObjectRef<veska::game::LockedDoor> LockedDoor;
    ObjectRef<VESKA_AI> VESKA;
    ObjectRef<DialogController> DialogueController;
    ObjectRef<veska::game::AchievementManager> AchievementManager;
    // The HUD writes itself in here when it is constructed; through it this terminal reveals the HUD.
    ObjectRef<HUDWidget> HUDReference;
    // The screen writes itself in here when it is constructed.
    ObjectRef<CheatTerminal_UI> CheatTerminalUI;
    std::vector<int32_t> ExchangeRates;  // the price of each sale, in order
    int32_t RateIndex = 0;                // the next sale's rate
    bool FinalPurchaseCompleted = false;  // set by the sale of the last rate
    float MinCooldown = 150.f;
    float MaxCooldown = 240.f;
    VO_Data PunishmentVO;
    float MultiplierPerCP = 0.f;          // nothing reads it
    int32_t CheatCounter = 0;             // nothing reads it
    int32_t SneakyPlayer_VOSequence = 0;  // nothing reads it
    bool InteractFreely = false;          // nothing reads it
    // Broadcast at the start of the first interaction; the level's script may bind it.
    MulticastDelegate FirstInteraction;

    // ---- Events and functions, in the class's own order (overridable) ----
    virtual void MoveToNextArea();
    // ProcessCooldown's steps, for the level's script: after the gift nothing else unlocks the screen.
    virtual void RestartCooldown();
    virtual void OnBoxEndOverlap(ObjectRef<PrimitiveComponent> OverlappedComponent, ObjectRef<Actor> OtherActor,
                                 ObjectRef<PrimitiveComponent> OtherComp, int32_t OtherBodyIndex);
    virtual void OnBoxBeginOverlap(ObjectRef<PrimitiveComponent> OverlappedComponent, ObjectRef<Actor> OtherActor,
                                   ObjectRef<PrimitiveComponent> OtherComp, int32_t OtherBodyIndex, bool bFromSweep,
                                   const HitResult& SweepResult);
    virtual void ProcessCooldown();
    virtual void ActivateTerminal();  // does nothing
    virtual void InitialInteraction();
    virtual void PurchaseCitizenPoint();  // registered "Purchase CitizenPoint"
    virtual void CondemnPlayer();
    virtual void GenerateRandomCredit(int32_t& SuggestedCredit);
    virtual void ExchangeCredit(int32_t RequiredCredit);
    virtual void IsVESKAActive(bool& isActive);
    virtual void GetSuggestedCredits(int32_t& SuggestedCredits);
    virtual void CanPurchaseCredits(int32_t RequiredCredits, bool& CanPurchase);  // registered "Can Purchase"
    virtual void ShowCreditHUD();
    virtual void PlayTerminalSound(ObjectRef<SoundBase> Sound);

    // The event graph: each event enters it at its entry point, each delay resumes it at another.
    void ExecuteUbergraph_CheatTerminal_2(int32_t EntryPoint);
    void UserConstructionScript() {}
    void PostLoadSubobjects() override;

    // No rate left at RateIndex: an empty list, or every rate sold.
    bool IsFinished() const;

private:
    void StartDelay(float seconds, int32_t callSite, int32_t resume);
};

}  // namespace veska::game
