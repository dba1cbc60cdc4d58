#include <gtest/gtest.h>

#include "engine/object/Class.h"
#include "engine/world/DelegateBindings.h"
#include "game/module/RunVeska.h"
#include "game/terminals/TerminalC.h"
#include "tests/game/terminals/TerminalFixture.h"

namespace veska::test {
namespace {

TEST(TerminalRegistrationTest, DumpListsComponentsDesignMembersAndFunctionsInOrder) {
    int exitCode = -1;
    const std::string dump = RunVeska("--dump-class /Game/Blueprints/Terminals/Terminal.Terminal_C", &exitCode);
    ASSERT_EQ(exitCode, 0) << dump;
    const std::vector<std::string> members = DumpSection(dump, "members:");
    const std::vector<std::string> expectedMembers = {
        "Box", "RightDoor", "LeftDoor", "BenchTerminal", "Cube", "StaticMesh", "Terminal", "DefaultSceneRoot",
        "Process", "CreditManager", "CurrentStep", "TimeForProcess", "CurrentDelayTime", "CreditOutput", "CreditMultiplier",
        "SpeedMultiplier", "Automated", "IsTerminalActive", "TerminalUnlockCost", "CitizenSystem", "UpgradeLevels", "UpgradeTerminal",
        "TerminalType", "AchievementManager", "AutoJob_BaseSpeed", "AutoJob_IncreasePerLevel", "AutoJobSpeed", "Cooldown_IncreasePerLevel",
        "Cooldown_BaseSpeed", "Quality_IncreasePerLevel", "CanAutomate", "_UpgradeLevel", "AllUpgradesUnlockStatus", "AllUpgradesCalled",
        "TerminalTracker", "AdditionalClickAmount", "isProcessingJob", "StoredTime"};
    ASSERT_GE(members.size(), expectedMembers.size());
    EXPECT_EQ(std::vector<std::string>(members.begin(), members.begin() + static_cast<long>(expectedMembers.size())), expectedMembers);
    EXPECT_NE(dump.find("  Box : BoxComponent* [BlueprintVisible|ExportObject|BlueprintReadOnly|ZeroConstructor|InstancedReference|NativePublic]"),
              std::string::npos);
    EXPECT_NE(dump.find("  Process : TArray<LevelSequenceActor*> [Edit|BlueprintVisible|DisableEditOnTemplate|NativePublic]"), std::string::npos);
    EXPECT_NE(dump.find("  CreditManager : CreditSystem_C* [Edit|BlueprintVisible|DisableEditOnInstance|NativePublic]"), std::string::npos);
    EXPECT_NE(dump.find("  TimeForProcess : float [Edit|BlueprintVisible|NativePublic]"), std::string::npos);
    for (size_t i = expectedMembers.size(); i < members.size(); ++i)
        EXPECT_NE(dump.find("  " + members[i] + " : "), std::string::npos);

    const std::vector<std::string> expectedFunctions = {
        "ActivateTerminal", "AutoUnlocked", "BndEvt__Box_K2Node_ComponentBoundEvent_2_ComponentBeginOverlapSignature__DelegateSignature",
        "BndEvt__Box_K2Node_ComponentBoundEvent_3_ComponentEndOverlapSignature__DelegateSignature", "CheckAllBranchesUnlocked",
        "DisableJobRing", "DriveProcessTimer", "EnableJobRing", "GetCurrentSequence", "GetLevel", "GetMultiplier", "HandleNextStep",
        "HandleUpgrade_Automatic", "HandleUpgrade_Cooldowns", "HandleUpgrade_Quality", "HideCursor", "IsLastStep", "IsProcessCompleted",
        "MoveToNextArea", "MoveToNextStep", "NotEnoughCredit", "PayCredits", "PerformProcess", "PerformUpgrade", "PlaySequence",
        "PushProgressFaster", "ReceiveTick", "SetCreditMultiplier", "ShowCursor", "ShowSmiley", "SpeedUpgraded", "TerminalInteract",
        "ToggleAutomated", "UpdateUI_JobIndex", "UpdateUnlockCostUI", "UpgradePurchased", "UserConstructionScript"};
    EXPECT_EQ(DumpSection(dump, "functions:"), expectedFunctions);
    EXPECT_NE(dump.find("functions: 37"), std::string::npos);
    EXPECT_NE(dump.find("  GetCurrentSequence(out Process: LevelSequenceActor*) [Native|Public|HasOutParms|BlueprintCallable]"), std::string::npos);
    EXPECT_NE(dump.find("  PayCredits(out CreditsEarnt: int32)"), std::string::npos);
    EXPECT_NE(dump.find("bFromSweep: bool, SweepResult: HitResult) [Native|Public|HasOutParms]"), std::string::npos);
}

class TerminalDefaultsTest : public GameWorldTest {};

TEST_F(TerminalDefaultsTest, APlacedWorkstationStartsLockedWithTheDesignDefaults) {
    auto* t = Spawn<game::Terminal>("Workstation");
    EXPECT_EQ(t->CreditOutput, 20);
    EXPECT_EQ(t->TerminalUnlockCost, 40);
    EXPECT_FLOAT_EQ(t->AdditionalClickAmount, 0.1f);
    EXPECT_FLOAT_EQ(t->AutoJob_BaseSpeed, 0.8f);
    EXPECT_FLOAT_EQ(t->Quality_IncreasePerLevel, 0.01f);
    EXPECT_EQ(t->UpgradeLevels, (std::vector<int32_t>{1, 1, 1}));
    EXPECT_EQ(t->AllUpgradesUnlockStatus, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(t->TerminalType, game::JobType::Uniform);
    EXPECT_FALSE(t->IsTerminalActive);
    EXPECT_TRUE(t->Process.empty());

    ASSERT_EQ(t->GetComponents().size(), 8u);
    for (const auto& c : t->GetComponents()) {
        auto* scene = Cast<SceneComponent>(c.Get());
        ASSERT_NE(scene, nullptr);
        if (scene != t->DefaultSceneRoot.Get()) {
            EXPECT_EQ(scene->GetAttachParent(), t->DefaultSceneRoot.Get()) << scene->GetName();
        }
    }
    EXPECT_FALSE(t->Cube->IsVisible());
    EXPECT_TRUE(t->ScreenMesh->IsVisible() && t->BenchTerminal->IsVisible() && t->LeftDoor->IsVisible() && t->RightDoor->IsVisible());
    ASSERT_EQ(t->Cube->OverrideMaterials.size(), 1u);
    const Vector extent = t->Box->GetScaledBoxExtent();
    EXPECT_FLOAT_EQ(extent.X, 96.f);
    EXPECT_FLOAT_EQ(extent.Y, 64.f);
    EXPECT_FLOAT_EQ(extent.Z, 24.f);
    EXPECT_EQ(t->Box->GetCollisionProfileName(), Name("OverlapAllDynamic"));

    auto* cls = static_cast<DynamicClass*>(game::Terminal::StaticClass());
    ASSERT_EQ(cls->DynamicBindingObjects.size(), 1u);
    auto* binding = Cast<ComponentDelegateBinding>(cls->DynamicBindingObjects[0].Get());
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(binding->GetName(), "ComponentDelegateBinding_3");
    ASSERT_EQ(binding->ComponentDelegateBindings.size(), 2u);
    EXPECT_EQ(binding->ComponentDelegateBindings[0].DelegatePropertyName, Name("OnComponentEndOverlap"));
    EXPECT_EQ(cls->ReferencedConvertedFields.size(), 8u);
    ASSERT_EQ(cls->UsedAssets.size(), 5u);
}

TEST_F(TerminalDefaultsTest, LoadingMarksEveryComponentAsMadeByTheConstructor) {
    for (game::Terminal* t : {Spawn<game::Terminal>("Base"), static_cast<game::Terminal*>(Spawn<game::TerminalC>("WorkstationC"))}) {
        for (const auto& c : t->GetComponents()) c->CreationMethod = EComponentCreationMethod::Instance;
        t->PostLoadSubobjects();
        for (const auto& c : t->GetComponents())
            EXPECT_EQ(c->CreationMethod, EComponentCreationMethod::Native) << t->GetName() << "." << c->GetName();
    }
}

TEST_F(TerminalDefaultsTest, VariantsRegisterTheirOwnFunctionsAndDispatchers) {
    const struct {
        Class* cls;
        size_t functions;
    } cases[] = {{game::TerminalA::StaticClass(), 17}, {game::TerminalB::StaticClass(), 14}, {game::TerminalC::StaticClass(), 14}};
    for (const auto& c : cases) EXPECT_EQ(c.cls->OwnFunctions().size(), c.functions) << c.cls->GetName();
    Class* a = game::TerminalA::StaticClass();
    a->GetDefaultObject();  // the class initialisation runs with the first default object
    EXPECT_EQ(a->OwnFunctions()[15]->GetName(), "FireActivationVo__DelegateSignature");
    EXPECT_NE(a->FindFunctionByName(Name("PlayTerminalSounds")), nullptr);
    EXPECT_EQ(game::TerminalB::StaticClass()->FindFunctionByName(Name("PlayTerminalSounds")), nullptr);
    ASSERT_EQ(static_cast<DynamicClass*>(a)->ComponentTemplates.size(), 1u);
    EXPECT_EQ(static_cast<DynamicClass*>(a)->ComponentTemplates[0]->GetName(), "DefaultSceneRoot_GEN_VARIABLE");
    std::vector<std::string> members;
    for (const auto& p : a->OwnProperties()) members.push_back(p->GetName());
    ASSERT_GE(members.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(members.begin(), members.begin() + 4),
              (std::vector<std::string>{"Audio", "TerminalUI", "FireActivationVo", "FireFirstJobVo"}));
    // The level script binds and calls the dispatchers; a placed instance cannot edit them.
    const uint64_t bindable = PropertyFlags::BlueprintVisible | PropertyFlags::BlueprintAssignable | PropertyFlags::BlueprintCallable |
                              PropertyFlags::DisableEditOnInstance;
    for (size_t i : {2u, 3u}) EXPECT_EQ(a->OwnProperties()[i]->Flags() & bindable, bindable) << members[i];
}

}  // namespace
}  // namespace veska::test
