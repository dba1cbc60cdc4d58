/*
 * Holds one table of class paths against the class registry from three sides: the registered class
 * objects, their default objects, and the list the executable prints. Each row names a kind, which
 * is turned into the full set of flags expected of that class. The fixture processes deferred
 * registrations before each test, because the lookups by path depend on them. The listing test
 * starts a separate process, so what it sees comes from that program's own start-up and not from
 * the registrations made here.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/object/Class.h"
#include "engine/object/Flags.h"
#include "game/module/RunVeska.h"

using namespace veska;

namespace {

// What a class's parent passes on, besides the flags every built class carries.
enum class Kind { Actor, Widget, Anim, Instance, CrosshairHud };

// Returns the complete set of flags for a kind, not a few bits to look for, because the
// registration test compares it for equality. Anim, for example, gives Native, Constructed,
// Intrinsic, Transient and HasInstancedReference.
uint32_t FlagsOf(Kind kind) {
    const uint32_t always = ClassFlags::Native | ClassFlags::Constructed | ClassFlags::Intrinsic;
    switch (kind) {
        case Kind::Actor: return always | ClassFlags::HasInstancedReference;
        case Kind::Widget:
            return always | ClassFlags::EditInlineNew | ClassFlags::DefaultToInstanced | ClassFlags::HasInstancedReference;
        case Kind::Anim: return always | ClassFlags::Transient | ClassFlags::HasInstancedReference;
        // The one kind without HasInstancedReference; adding that flag to the common set would
        // break the game instance's row.
        case Kind::Instance: return always | ClassFlags::Transient;
        // The Config flag is separate from the config name in the table: the game instance and the
        // first person character also use "Game", yet their kinds do not carry Config.
        case Kind::CrosshairHud:
            return always | ClassFlags::Config | ClassFlags::Transient | ClassFlags::NotPlaceable | ClassFlags::HasInstancedReference;
    }
    // Not reached by any row, since each enumerator returns above; it gives the function a value
    // on the path after the switch.
    return 0;
}

// One row of expectations. The path serves both as the lookup key and as the name the class must
// report. The parent is the direct parent, also by path: TerminalA_C expects Terminal_C, not the
// engine's Actor further up.
struct ExpectedClass {
    const char* path;
    const char* parent;
    const char* config;
    Kind kind;
};

// Every class of the module (the converted sky sphere is left out).
const ExpectedClass kClasses[] = {
    {"/Game/Blueprints/BaseSystems/CreditSystem.CreditSystem_C", "/Script/Engine.Actor", "Engine", Kind::Actor},
    {"/Game/Blueprints/BaseSystems/CitizenSystem.CitizenSystem_C", "/Script/Engine.Actor", "Engine", Kind::Actor},
    {"/Game/UI/VESKA_GameInstance.VESKA_GameInstance_C", "/Script/Engine.GameInstance", "Game", Kind::Instance},
    {"/Game/Blueprints/Terminals/TerminalTracker.TerminalTracker_C", "/Script/Engine.Actor", "Engine", Kind::Actor},
    {"/Game/Blueprints/CheatActor.CheatActor_C", "/Script/Engine.Actor", "Engine", Kind::Actor},
    {"/Game/Blueprints/Terminals/Terminal.Terminal_C", "/Script/Engine.Actor", "Engine", Kind::Actor},
    {"/Game/Blueprints/Terminals/TerminalA.TerminalA_C", "/Game/Blueprints/Terminals/Terminal.Terminal_C", "Engine", Kind::Actor},
    {"/Game/Blueprints/Terminals/TerminalB.TerminalB_C", "/Game/Blueprints/Terminals/Terminal.Terminal_C", "Engine", Kind::Actor},
    {"/Game/Blueprints/Terminals/TerminalC.TerminalC_C", "/Game/Blueprints/Terminals/Terminal.Terminal_C", "Engine", Kind::Actor},
    {"/Game/UI/Terminal/ExampleTerminal.ExampleTerminal_C", "/Script/Engine.Actor", "Engine", Kind::Actor},
    {"/Game/UI/Terminal/TerminalA_UI.TerminalA_UI_C", "/Script/UMG.UserWidget", "Engine", Kind::Widget},
    {"/Game/UI/Terminal/TerminalB_UI.TerminalB_UI_C", "/Script/UMG.UserWidget", "Engine", Kind::Widget},
    {"/Game/UI/Terminal/TerminalC_UI.TerminalC_UI_C", "/Script/UMG.UserWidget", "Engine", Kind::Widget},
    {"/Game/UI/Terminal/ExampleUI.ExampleUI_C", "/Script/UMG.UserWidget", "Engine", Kind::Widget},
    {"/Game/Blueprints/FirstPersonBP/Blueprints/FirstPersonCharacter.FirstPersonCharacter_C", "/Script/Engine.Character", "Game", Kind::Actor},
    {"/Game/Assets/Characters/FirstPerson/Animations/FirstPerson_AnimBP.FirstPerson_AnimBP_C", "/Script/Engine.AnimInstance", "Engine", Kind::Anim},
    {"/Game/Blueprints/FirstPersonBP/Blueprints/FirstPersonProjectile.FirstPersonProjectile_C", "/Script/Engine.Actor", "Engine", Kind::Actor},
    {"/Game/Blueprints/LockedDoor.LockedDoor_C", "/Script/Engine.Actor", "Engine", Kind::Actor},
    {"/Game/Blueprints/WallListener.WallListener_C", "/Script/Engine.Actor", "Engine", Kind::Actor},
    {"/Game/Assets/Materials/TextRender.TextRender_C", "/Script/Engine.Actor", "Engine", Kind::Actor},
    {"/Game/SampleLevel/Blueprints/Skybox1.Skybox1_C", "/Script/Engine.Actor", "Engine", Kind::Actor},
    {"/Game/Blueprints/TestMenu.TestMenu_C", "/Script/Engine.Actor", "Engine", Kind::Actor},
    {"/Game/UI/HUD.HUD_C", "/Script/UMG.UserWidget", "Engine", Kind::Widget},
    {"/Game/Blueprints/AlarmClockBP.AlarmClockBP_C", "/Script/Engine.Actor", "Engine", Kind::Actor},
    {"/Game/UI/AlarmClockFace.AlarmClockFace_C", "/Script/UMG.UserWidget", "Engine", Kind::Widget},
    {"/Game/Blueprints/FirstPersonBP/Blueprints/FirstPersonHUD.FirstPersonHUD_C", "/Script/Engine.HUD", "Game", Kind::CrosshairHud},
    {"/Game/Blueprints/Terminals/UpgradeTerminal.UpgradeTerminal_C", "/Script/Engine.Actor", "Engine", Kind::Actor},
    {"/Game/UI/Terminal/UpgradeTerminal_UI.UpgradeTerminal_UI_C", "/Script/UMG.UserWidget", "Engine", Kind::Widget},
    {"/Game/Blueprints/VESKA/VESKA_AI.VESKA_AI_C", "/Script/Engine.Actor", "Engine", Kind::Actor},
    {"/Game/Blueprints/VESKA/VESKAHead.VESKAHead_C", "/Script/Engine.Actor", "Engine", Kind::Actor},
    {"/Game/Blueprints/VESKA/VESKA_Head.VESKA_Head_C", "/Script/Engine.Actor", "Engine", Kind::Actor},
    {"/Game/Blueprints/VESKA/VeskaAnim.VeskaAnim_C", "/Script/Engine.AnimInstance", "Engine", Kind::Anim},
    {"/Game/Blueprints/Terminals/CheatTerminal.CheatTerminal_C", "/Script/Engine.Actor", "Engine", Kind::Actor},
    {"/Game/UI/Terminal/CheatTerminal_UI.CheatTerminal_UI_C", "/Script/UMG.UserWidget", "Engine", Kind::Widget},
    {"/Game/Blueprints/Achievements/AchievementManager.AchievementManager_C", "/Script/Engine.Actor", "Engine", Kind::Actor},
    {"/Game/UI/Achievement.Achievement_C", "/Script/UMG.UserWidget", "Engine", Kind::Widget},
    {"/Game/Blueprints/AudioSystem/DialogController.DialogController_C", "/Script/Engine.Actor", "Engine", Kind::Actor},
    {"/Game/UI/Menus/PreMainMenu.PreMainMenu_C", "/Script/UMG.UserWidget", "Engine", Kind::Widget},
    {"/Game/UI/Menus/MainMenu.MainMenu_C", "/Script/UMG.UserWidget", "Engine", Kind::Widget},
    {"/Game/UI/Menus/SubtitleRequest.SubtitleRequest_C", "/Script/UMG.UserWidget", "Engine", Kind::Widget},
    {"/Game/UI/Menus/Settings.Settings_C", "/Script/UMG.UserWidget", "Engine", Kind::Widget},
    {"/Game/UI/PauseMenu.PauseMenu_C", "/Script/UMG.UserWidget", "Engine", Kind::Widget},
    {"/Game/UI/Menus/Credits.Credits_C", "/Script/UMG.UserWidget", "Engine", Kind::Widget},
    {"/Game/UI/Menus/Credits_MainMenu.Credits_MainMenu_C", "/Script/UMG.UserWidget", "Engine", Kind::Widget},
};

// Shared by the three tests, so each of them can also be run alone with a filter.
class GameClassRegistrationTest : public ::testing::Test {
protected:
    // Runs before each test, so the registrations are processed again for every test of the
    // process. The call has to stay repeatable, and the lookups by path must come after it.
    void SetUp() override { ProcessDeferredRegistrations(); }
};

}  // namespace

// Looks each class up by path and checks its identity, parent, config name, flags and dependency
// entry. The trace adds the row's path to a failure, as the assertions alone would not say which
// class was meant.
TEST_F(GameClassRegistrationTest, EveryClassIsRegisteredAtItsPathWithParentConfigAndFlags) {
    // Pins the size of the table, so a row lost or added by accident fails here. A new class needs
    // both its row and a new number.
    EXPECT_EQ(std::size(kClasses), 44u);
    for (const ExpectedClass& expected : kClasses) {
        SCOPED_TRACE(expected.path);
        Class* cls = FindClassByPath(expected.path);
        // An assertion that ends the test, because the lines below dereference the class; rows
        // after a missing class are then not checked in that run.
        ASSERT_NE(cls, nullptr);
        EXPECT_EQ(cls->GetPathName(), expected.path);
        // Two different questions: the cast checks the C++ type of the class object, and the next
        // line checks which class the object itself reports. One could hold without the other.
        EXPECT_NE(dynamic_cast<DynamicClass*>(cls), nullptr);
        EXPECT_EQ(cls->GetClass(), DynamicClass::StaticClass());
        // Checked for null before its path is read on the next line.
        ASSERT_NE(cls->GetSuperClass(), nullptr);
        EXPECT_EQ(cls->GetSuperClass()->GetPathName(), expected.parent);
        EXPECT_EQ(cls->ConfigName(), expected.config);
        // Compares the flags as text, so a failure prints two readable strings instead of two
        // numbers.
        EXPECT_EQ(ClassFlags::ToString(cls->GetClassFlags()), ClassFlags::ToString(FlagsOf(expected.kind)));
        // The dependency lookup goes by the name of the class's outer, not by the class path used
        // everywhere else in this test.
        EXPECT_NE(FindConvertedClassDependencies(cls->GetOuter()->GetName()), nullptr);
        // A second lookup must give the same object, so looking a class up may not build another
        // one.
        EXPECT_EQ(FindClassByPath(expected.path), cls);
    }
}

// Asks each class for its default object and checks that the object belongs to that very class. A
// child such as TerminalA_C that handed out an object of Terminal_C would fail.
TEST_F(GameClassRegistrationTest, DefaultObjectsAreMadeOfTheirOwnClass) {
    for (const ExpectedClass& expected : kClasses) {
        SCOPED_TRACE(expected.path);
        Class* cls = FindClassByPath(expected.path);
        ASSERT_NE(cls, nullptr);
        Object* cdo = cls->GetDefaultObject();
        ASSERT_NE(cdo, nullptr);
        EXPECT_EQ(cdo->GetClass(), cls);
        // Read after the default object was fetched, so this says nothing about whether the class
        // was initialised before that call.
        EXPECT_TRUE(cls->ClassInitialised());
    }
}

TEST_F(GameClassRegistrationTest, ListClassesShowsEveryGameClass) {
    // Starts at -1 because RunVeska returns without writing the exit code when the pipe cannot be
    // opened; such a run then fails the check for 0.
    int exitCode = -1;
    const std::string output = test::RunVeska("--list-classes", &exitCode);
    EXPECT_EQ(exitCode, 0);
    // The newline added to each path requires the path to end its line, so a longer name that
    // merely begins with it does not count. What stands before the path on the line is not
    // checked.
    for (const ExpectedClass& expected : kClasses)
        EXPECT_NE(output.find(std::string(expected.path) + "\n"), std::string::npos) << expected.path;
    // Searches for the bare name, so the sky sphere may not appear anywhere in the output,
    // whatever its path or suffix.
    EXPECT_EQ(output.find("BP_Sky_Sphere"), std::string::npos);
}
