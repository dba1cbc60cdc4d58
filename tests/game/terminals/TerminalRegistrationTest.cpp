/*
 * Checks what a workstation has before any play: the values and components its constructor gives
 * it, and what the class initialisation adds to the class object. The tests spawn workstations
 * without the neighbours and screen of the terminal fixture. Class data is read through a cast to
 * DynamicClass, and only after an object of the class has been made, because the initialisation
 * runs with the first default object.
 */
#include <gtest/gtest.h>

#include "engine/object/Class.h"
#include "engine/world/DelegateBindings.h"
#include "game/terminals/TerminalC.h"
#include "tests/game/terminals/TerminalFixture.h"

namespace veska::test {
namespace {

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
        // The root itself has no parent to compare; the other seven must hang directly under it,
        // not under one another.
        if (scene != t->DefaultSceneRoot.Get()) {
            EXPECT_EQ(scene->GetAttachParent(), t->DefaultSceneRoot.Get()) << scene->GetName();
        }
    }
    EXPECT_FALSE(t->Cube->IsVisible());
    EXPECT_TRUE(t->ScreenMesh->IsVisible() && t->BenchTerminal->IsVisible() && t->LeftDoor->IsVisible() && t->RightDoor->IsVisible());
    ASSERT_EQ(t->Cube->OverrideMaterials.size(), 1u);
    // The scaled extent includes the component's scale, so a change to either the box size or its
    // scale shows here.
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
    // The end-overlap binding comes first of the two, so reordering them would fail this check.
    EXPECT_EQ(binding->ComponentDelegateBindings[0].DelegatePropertyName, Name("OnComponentEndOverlap"));
    EXPECT_EQ(cls->ReferencedConvertedFields.size(), 8u);
    ASSERT_EQ(cls->UsedAssets.size(), 5u);
}

// Covers the base class and a variant, so components added by the derived constructor are
// included. The cast gives both list entries one pointer type.
TEST_F(TerminalDefaultsTest, LoadingMarksEveryComponentAsMadeByTheConstructor) {
    for (game::Terminal* t : {Spawn<game::Terminal>("Base"), static_cast<game::Terminal*>(Spawn<game::TerminalC>("WorkstationC"))}) {
        // Every component is first marked with the wrong method; otherwise the check could pass
        // without PostLoadSubobjects doing anything.
        for (const auto& c : t->GetComponents()) c->CreationMethod = EComponentCreationMethod::Instance;
        t->PostLoadSubobjects();
        for (const auto& c : t->GetComponents())
            EXPECT_EQ(c->CreationMethod, EComponentCreationMethod::Native) << t->GetName() << "." << c->GetName();
    }
}

// The registered names and flags are in the golden class dumps; these are what the class initialisation adds.
TEST_F(TerminalDefaultsTest, VariantsRegisterTheirOwnFunctionsAndDispatchers) {
    Class* a = game::TerminalA::StaticClass();
    a->GetDefaultObject();  // the class initialisation runs with the first default object
    EXPECT_NE(a->FindFunctionByName(Name("PlayTerminalSounds")), nullptr);
    // Present on A and absent on B, the function is shown to be registered by the variant and not
    // shared by all workstations.
    EXPECT_EQ(game::TerminalB::StaticClass()->FindFunctionByName(Name("PlayTerminalSounds")), nullptr);
    ASSERT_EQ(static_cast<DynamicClass*>(a)->ComponentTemplates.size(), 1u);
    EXPECT_EQ(static_cast<DynamicClass*>(a)->ComponentTemplates[0]->GetName(), "DefaultSceneRoot_GEN_VARIABLE");
}

}  // namespace
}  // namespace veska::test
