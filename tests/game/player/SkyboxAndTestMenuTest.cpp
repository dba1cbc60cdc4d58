// The sky box's sphere and material, and the test actor that shows workstation A's screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/object/Class.h"
#include "engine/world/Assets.h"
#include "game/player/Skybox1.h"
#include "game/player/TestMenu.h"
#include "game/terminal_screens/TerminalA_UI.h"
#include "game/terminals/TerminalA.h"
#include "tests/game/player/LevelObjectFixture.h"

namespace veska::test {
namespace {

// Checks the two actors first by the values their components start with, then by what their
// construction scripts and widget set-up change. Actors made with PlaceActor get their level
// values before the construction script is run by hand, so a test can set a material in between. A
// screen's widget is read only after RunConstructionScripts and InitializeWidgetComponents, in
// that order. The last test needs no world and searches the level files on disk instead.
class SkyboxAndTestMenuTest : public LevelObjectTest {};

TEST_F(SkyboxAndTestMenuTest, SkyIsAStillShadowlessSphereWithoutCollision) {
    auto* sky = Spawn<game::Skybox1>("Sky");
    StaticMeshComponent* sphere = sky->Skybox.Get();
    EXPECT_EQ(sky->GetRootComponent(), sky->DefaultSceneRoot.Get());
    EXPECT_TRUE(sky->DefaultSceneRoot->bAbsoluteScale);
    EXPECT_EQ(sky->DefaultSceneRoot->Mobility, EComponentMobility::Static);
    EXPECT_EQ(sphere->GetAttachParent(), sky->DefaultSceneRoot.Get());
    // Fatal, because the next line reads the mesh's path through this pointer.
    ASSERT_TRUE(sphere->GetStaticMesh());
    EXPECT_EQ(sphere->GetStaticMesh()->GetPathName(), "/Engine/BasicShapes/Sphere.Sphere");
    EXPECT_EQ(sphere->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
    EXPECT_FALSE(sphere->CastShadow);
    EXPECT_EQ(sphere->RelativeScale3D, Vector(400.f, 400.f, 400.f));
    EXPECT_EQ(sphere->Mobility, EComponentMobility::Static);
    // The slot exists but is empty. The size is checked fatally first so that reading element 0 is
    // valid.
    ASSERT_EQ(sphere->OverrideMaterials.size(), 1u);
    EXPECT_FALSE(sphere->OverrideMaterials[0]) << "no material given: the mesh's own";
}

TEST_F(SkyboxAndTestMenuTest, ConstructionPutsThePlacedMaterialOnElementZero) {
    auto* clouds = NewObject<Material>(world, "Clouds");
    auto* night = NewObject<Material>(world, "Night");
    auto* sky = world->PlaceActor<game::Skybox1>("Sky");
    // Set before the script runs, as a level value would be; the script then copies it to the
    // sphere.
    sky->SkyboxMaterial = clouds;
    sky->RunConstructionScript();
    EXPECT_EQ(sky->Skybox->OverrideMaterials[0].Get(), clouds);
    sky->SkyboxMaterial = night;
    sky->UserConstructionScript();  // constructed again after a change
    EXPECT_EQ(sky->Skybox->OverrideMaterials[0].Get(), night);
    // Clearing the material must also clear the override left by the previous run; the slot goes
    // back to empty instead of keeping the night material.
    sky->SkyboxMaterial = nullptr;
    sky->UserConstructionScript();
    EXPECT_FALSE(sky->Skybox->OverrideMaterials[0]);
}

TEST_F(SkyboxAndTestMenuTest, TestMenuShowsWorkstationAScreenOnATwoSidedComponent) {
    auto* menu = world->PlaceActor<game::TestMenu>("Menu");
    WidgetComponent* screen = menu->Terminal.Get();
    EXPECT_EQ(screen->GetAttachParent(), menu->DefaultSceneRoot.Get());
    EXPECT_EQ(screen->WidgetClass.Get(), game::TerminalA_UI::StaticClass());
    EXPECT_TRUE(screen->bIsTwoSided);
    EXPECT_EQ(screen->DrawSize, (IntPoint{500, 500}));
    EXPECT_EQ(screen->Space, EWidgetSpace::World);
    EXPECT_EQ(screen->BlendMode, EWidgetBlendMode::Masked);
    EXPECT_EQ(screen->TimingPolicy, EWidgetTimingPolicy::RealTime);
    EXPECT_EQ(screen->Pivot, Vector2D(0.5f, 0.5f));
    // Up to here only the component's settings are read. The widget itself is looked up after both
    // steps, and the cast proves it was made from the class set on the component.
    world->RunConstructionScripts();
    world->InitializeWidgetComponents();
    EXPECT_NE(Cast<game::TerminalA_UI>(screen->GetUserWidgetObject().Get()), nullptr) << "a workstation A screen";
}

TEST_F(SkyboxAndTestMenuTest, TestMenuScreenTakesWorkstationAScreenLink) {
    // The screen links itself in its Construct, which the workstation screen class brings.
    if (!game::TerminalA_UI::StaticClass()->FindFunctionByName(Name("Construct"))) GTEST_SKIP() << "TerminalA_UI has no Construct yet";
    // The workstation talks to the screen constructed last: the menu's, placed after it.
    auto* workstation = world->PlaceActor<game::TerminalA>("WorkstationA");
    auto* menu = world->PlaceActor<game::TestMenu>("Menu");
    // Both actors are placed before the scripts run. The link is read only after the widgets are
    // set up, since it comes from the screen's Construct.
    world->RunConstructionScripts();
    world->InitializeWidgetComponents();
    auto* shown = Cast<game::TerminalA_UI>(menu->Terminal->GetUserWidgetObject().Get());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(workstation->TerminalUI.Get(), shown) << "it takes workstation A's screen link";
}

TEST(TestMenuContentTest, NoLevelOfTheGamePlacesTheTestActor) {
    size_t levels = 0;
    // Visits the entries directly inside the folder and does not go down into subfolders.
    for (const auto& entry : std::filesystem::directory_iterator(ContentDir() + "/levels")) {
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // A plain text search for the start of the asset path, so a longer name that begins the
        // same way would fail too.
        EXPECT_EQ(text.str().find("/Game/Blueprints/TestMenu"), std::string::npos) << entry.path();
        ++levels;
    }
    // Without this count an empty folder would pass, as the loop would have checked nothing.
    EXPECT_GT(levels, 0u);
}

}  // namespace
}  // namespace veska::test
