#pragma once
// The upgrade console: sells the workstations' upgrades by job branch. It prices the next level of
// a path on the branch its screen has selected (cost tables per path and branch, grown by a
// percentage per level above 1, in single precision, truncated), applies purchases to that
// branch's workstation with a citizen point each, opens the screen's branches as workstations
// unlock, and reports the unlock, the first upgrade and the all-paths-everywhere achievements.
// It never tests or spends credit: the screen does, around the Increment events. A purchase on a
// branch whose workstation is unset or gone is refused (nothing applied, no point, no report), so
// that the screen, which checks the same workstation before spending, never takes credit for nothing.
#include <string>
#include <vector>

#include "engine/object/Delegate.h"
#include "engine/ui/WidgetComponent.h"
#include "engine/world/Actor.h"
#include "engine/world/AudioComponent.h"
#include "engine/world/MeshComponent.h"
#include "engine/world/ShapeComponent.h"
#include "game/module/Achievement.h"
#include "game/module/JobType.h"
#include "game/module/UpgradeType.h"

namespace veska::game {

class AchievementManager;
class CitizenSystem;
class Terminal;
class UpgradeTerminal_UI;

class UpgradeTerminal : public Actor {
    VESKA_GAME_CLASS(UpgradeTerminal, Actor)
    static void GetUsedAssetList(std::vector<DependencyRecord>& out);
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void InitializeClass(DynamicClass& cls);

public:
    UpgradeTerminal();

    // ---- Components ----
    ObjectRef<SceneComponent> DefaultSceneRoot;
    ObjectRef<StaticMeshComponent> StaticMesh;
    ObjectRef<WidgetComponent> Widget;
    ObjectRef<BoxComponent> Box;
    ObjectRef<AudioComponent> Audio;

    // ---- Design members ----
    // The console's screen (registered "Terminal"); it hands itself over when it is constructed.
    ObjectRef<UpgradeTerminal_UI> Screen;
    ObjectRef<veska::game::AchievementManager> AchievementManager;
    Achievement TerminalAchievement;  // nothing reads or writes it
    ObjectRef<veska::game::Terminal> RationTerminal;
    ObjectRef<veska::game::Terminal> ArtilleryTerminal;
    ObjectRef<veska::game::Terminal> UniformTerminal;
    // The branch the screen selected: the workstation priced and upgraded, and the cost column.
    JobType SelectedTerminal = JobType::Uniform;
    // Cost tables, indexed by JobType; the level must give each at least three entries.
    std::vector<float> BaseAutoCost{3500.f, 7000.f, 9000.f};
    std::vector<float> Auto_PercentageIncrease{0.25f, 0.25f, 0.25f};
    std::vector<float> BaseCooldownCost{100.f, 100.f, 100.f};
    std::vector<float> Cooldown_PercentageIncrease{0.25f, 0.25f, 0.25f};
    std::vector<float> BaseQualityCost{100.f, 100.f, 100.f};
    std::vector<float> Quality_PercentageIncrease{0.25f, 0.25f, 0.25f};
    UpgradeType UpgradeRequest = UpgradeType::Automatic;
    bool AllJobBranchesUnlocked = false;  // set once, when every path of every branch is bought
    bool JobUpgradeOneCompleted = false;  // set by the first purchase
    ObjectRef<veska::game::CitizenSystem> CitizenSystem;
    // Broadcast by First Interaction; the level's script binds the overseer's line to it.
    MulticastDelegate UpgradeVO;

    // ---- Events and functions, in the class's own order (overridable) ----
    // "Move To Next Area": the screen shows its move-on page.
    virtual void MoveToNextArea();
    virtual void UnlockUpgradeTerminal();
    // "First Interaction": broadcasts UpgradeVO.
    virtual void FirstInteraction();
    virtual void OnBoxEndOverlap(ObjectRef<PrimitiveComponent> OverlappedComponent, ObjectRef<Actor> OtherActor,
                                 ObjectRef<PrimitiveComponent> OtherComp, int32_t OtherBodyIndex);
    virtual void OnBoxBeginOverlap(ObjectRef<PrimitiveComponent> OverlappedComponent, ObjectRef<Actor> OtherActor,
                                   ObjectRef<PrimitiveComponent> OtherComp, int32_t OtherBodyIndex, bool bFromSweep,
                                   const HitResult& SweepResult);
    virtual void UnlockArtillery();
    virtual void UnlockRations();
    virtual void IncrementCooldown();
    virtual void IncrementQuality();
    virtual void IncrementAuto();
    virtual void ActivateTerminal(JobType TerminalActivated);
    virtual void SaveTerminalUI(ObjectRef<UpgradeTerminal_UI> TerminalRef);
    virtual void GetTerminal(JobType Terminal, ObjectRef<veska::game::Terminal>& Found);  // registered "SelectedTerminal"
    virtual void GetLevel(UpgradeType UpgradePath, int32_t& Level);
    // `Terminal` is not used: the branch is always SelectedTerminal.
    virtual void CalculateUpgradeCost(ObjectRef<veska::game::Terminal> Terminal, UpgradeType UpgradePath, int32_t& Cost);
    virtual void GetUpgradeCosts(UpgradeType UpgradePath, JobType TerminalType, float& BaseCost, float& PercentageIncrease);
    virtual void CalculatePercentageCost(float Credits, float Percentage, float& NewCredits);
    virtual void CheckIfAllJobBranchesUnlocked();
    virtual void PlayTerminalSounds(ObjectRef<SoundCue> Sound);

    void UserConstructionScript() {}
    void PostLoadSubobjects() override;
    std::string CheckPlacedValues() const override;

private:
    // The purchase shared by the three Increment events.
    void Purchase(UpgradeType path);
    // The unlock steps shared by ActivateTerminal and UnlockUpgradeTerminal.
    void Unlock();

    // Event-graph temporaries: event arguments and call results as last received.
    JobType activatedJob_ = JobType::Uniform;  // K2Node_CustomEvent_Terminal_Activated: reused by UnlockUpgradeTerminal
    ObjectRef<UpgradeTerminal_UI> savedTerminalRef_;
    ObjectRef<SoundCue> playedSound_;
    Achievement unlockRecord_;
    ObjectRef<veska::game::Terminal> purchaseTerminal_;
    bool rationBranchesBought_ = false;
    bool artilleryBranchesBought_ = false;
    bool uniformBranchesBought_ = false;
};

}  // namespace veska::game
