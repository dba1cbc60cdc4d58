// What the screens register, as `veska --dump-class` lists it: members by kind in each class's own
// order and spelling, the 34 functions in ascending order of name (case ignored) with each class's
// names and parameter names, and the dispatcher signature last.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/module/RunVeska.h"

namespace veska::test {
namespace {

using Strings = std::vector<std::string>;

// Turns a short name into an object path, so "TerminalA_UI" asks for
// "/Game/UI/Terminal/TerminalA_UI.TerminalA_UI_C". EXPECT is used because ASSERT needs a function
// returning void; after a failed run the output is still returned, and the caller's checks run
// against it.
std::string Dump(const std::string& screen) {
    // Starts at -1 so that a run which leaves the code unset fails the zero check.
    int exitCode = -1;
    const std::string dump = RunVeska("--dump-class /Game/UI/Terminal/" + screen + "." + screen + "_C", &exitCode);
    EXPECT_EQ(exitCode, 0) << dump;
    return dump;
}

// The count is cut to the size of the list, so a dump with too few members gives a shorter list,
// which then compares unequal, instead of an iterator past the end.
Strings Prefix(const Strings& names, size_t count) {
    return Strings(names.begin(), names.begin() + static_cast<long>(std::min(count, names.size())));
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char may hold.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Order counts here as much as presence: the vectors are compared element by element, so a member
// that is registered in the wrong place fails as well as a missing one.
TEST(ScreenRegistrationTest, EachScreenRegistersItsWidgetsThenItsDesignMembersInItsOwnOrder) {
    struct Case {
        const char* screen;
        Strings members;
    };
    // Spellings are data, not slips to tidy up: A has "IsAutomated" and
    // "AutoJob_Enabled_Visiblity", B has "isAutomated" and "AutoJobDisabledVisbility". Order
    // differs too: C puts CooldownText before RemainingTime, A and B the other way round. Changing
    // an entry means the class registers something else.
    const Case cases[] = {
        {"TerminalA_UI",
         {"ActivateUI", "AutoLocked", "Automate_DisabledButton", "Automate_EnabledButton", "CitizenPoints", "Image_0", "Image_1", "Image_2",
          "Image_3", "Image_4", "Image_5", "Image_69", "Image_92", "Job_1", "Job_2", "Job_3", "MouseCursor", "NotEnoughCreditOverlay",
          "ProgressBar_Stage1", "ProgressBar_Stage2", "ProgressBar_Stage3", "TextBlock_0", "TextBlock_1", "TextBlock_6", "WidgetSwitcher_1",
          "Terminal", "TerminalBase", "TestDispatch", "RemainingTime", "CooldownText", "CurrentJobIndex", "IsAutomated", "Auto Button Text",
          "DisplayAuto", "AutoJob_Visibility", "CreditText", "AutoJob_Disabled_Visibility", "AutoJob_Enabled_Visiblity",
          "SelectedProgressMat", "ProgressMaterials", "ProgressVisibility", "FirstPerson", "CursorVisibility", "NotEnoughCreditDisplay",
          "CreditManager", "CitizenSystem"}},
        {"TerminalB_UI",
         {"AutoLocked", "Automate_DisabledButton", "Automate_EnabledButton", "Button_Activate", "CitizenPoints", "CreditDisplay", "Image_0",
          "Image_1", "Image_2", "Image_3", "Image_4", "Image_5", "Job_1", "Job_2", "Job_3", "MouseCursor", "NotEnoughCreditOverlay",
          "ProgressBar_Stage1", "ProgressBar_Stage2", "ProgressBar_Stage3", "TextBlock_36", "TextBlock_55", "WidgetSwitcher_0", "Terminal",
          "TerminalBase", "TestDispatch", "RemainingTime", "CooldownText", "CurrentJobIndex", "isAutomated", "CreditText",
          "AutoJobVisibility", "AutoJobDisabledVisbility", "AutoJobEnabledVisibility", "UnlockCostDisplay", "ProgressMaterials",
          "SelectedProgressMat", "IndicatorVisibility", "FirstPerson", "CursorVisibility", "NotEnoughCreditDisplay", "CreditManager",
          "CitizenSystem"}},
        {"TerminalC_UI",
         {"ActivateUI", "AutoLocked", "Automate_DisabledButton", "Automate_EnabledButton", "CitizenPoints", "CreditDisplay", "Image_0",
          "Image_1", "Image_2", "Image_3", "Image_9", "Image_149", "Job_1", "Job_2", "Job_3", "MouseCursor", "NotEnoughCreditOverlay",
          "ProgressBar_Stage1", "ProgressBar_Stage2", "ProgressBar_Stage3", "TextBlock_0", "TextBlock_68", "WidgetSwitcher_0", "Terminal",
          "TerminalBase", "TestDispatch", "CooldownText", "RemainingTime", "CurrentJobIndex", "CreditText", "AutoJobVisibility",
          "AutoJobDisabledVisibility", "AutoJobEnabledVisibility", "isAutomated", "UnlockCostDisplay", "ProgressMaterials",
          "SelectedProgressMat", "IndicatorVisibility", "FirstPerson", "CursorVisibility", "NotEnoughCreditDisplay", "CreditManager",
          "CitizenSystem"}},
    };
    for (const Case& c : cases) {
        const std::string dump = Dump(c.screen);
        const Strings members = DumpSection(dump, "members:");
        // Compares the leading part of the list, because the dump may go on after the designed
        // members. What follows them is looked at by the loop below, which does not run when the
        // dump is no longer than the expected list.
        EXPECT_EQ(Prefix(members, c.members.size()), c.members) << c.screen;
        // After the design: only event-graph temporaries, invisible to Blueprints.
        for (size_t i = c.members.size(); i < members.size(); ++i)
            EXPECT_NE(dump.find("  " + members[i] + " : ") , std::string::npos);
        // The two leading spaces keep a longer name that ends in "CitizenPoints" from matching,
        // and the closing bracket pins the end of the flag list. One flag more or less, such as
        // BlueprintVisible, which Job_1 below does have, makes the search fail.
        EXPECT_NE(dump.find("  CitizenPoints : TextBlock* [ExportObject|ZeroConstructor|InstancedReference|NativePublic]"), std::string::npos)
            << c.screen << ": a bound widget is not visible to Blueprints";
        EXPECT_NE(dump.find("  Job_1 : Button* [BlueprintVisible|ExportObject|ZeroConstructor|InstancedReference|NativePublic]"),
                  std::string::npos);
        EXPECT_NE(dump.find("  Terminal : TerminalA_UI_C* [Edit|BlueprintVisible|ExportObject|InstancedReference|NativePublic]"),
                  std::string::npos) << c.screen << ": every screen's Terminal is a screen A";
        // Index 8 is the letter after "Terminal", so "TerminalB_UI" gives "TerminalB_C". The
        // one-character std::string is needed because adding a char to a literal would move a
        // pointer instead of joining text.
        EXPECT_NE(dump.find("  TerminalBase : Terminal" + std::string(1, c.screen[8]) + "_C* [Edit|BlueprintVisible|DisableEditOnTemplate|NativePublic]"),
                  std::string::npos) << c.screen;
        // One of the event-graph temporaries that follow the designed members. It carries
        // transient flags in place of the edit and Blueprint flags.
        EXPECT_NE(dump.find("  CallFunc_ActivateTerminal_Activated : bool [Transient|DuplicateTransient]"), std::string::npos);
    }
    EXPECT_NE(Dump("TerminalB_UI").find("  CreditText : FText [Edit|BlueprintVisible|NativePublic]"), std::string::npos)
        << "B's delivered text is editable per instance too";
}

// Checks the order on the bare names first, then searches the raw dump for whole signatures, since
// the section list is compared by name and the flags and parameters stand in the text.
TEST(ScreenRegistrationTest, FunctionsComeInNameOrderWithEachScreensNamesAndParameters) {
    for (const char* screen : {"TerminalA_UI", "TerminalB_UI", "TerminalC_UI"}) {
        const std::string dump = Dump(screen);
        Strings functions = DumpSection(dump, "functions:");
        // 34 functions plus the dispatcher signature. ASSERT stops the test here, so back() and
        // pop_back() below do not meet an empty list.
        ASSERT_EQ(functions.size(), 35u) << screen;
        EXPECT_EQ(functions.back(), "TestDispatch__DelegateSignature");
        // The signature has to come off before the order check: it stands last whatever its name,
        // and "TestDispatch" would sort before "UpdateProgressPercentage".
        functions.pop_back();
        // Ignoring case changes the result, not just the looks: in lower case '_' sorts before
        // letters, so "Get_CitizenPoints" precedes "GetCreditAmount", while by raw ASCII 'C' would
        // come before '_'.
        EXPECT_TRUE(std::is_sorted(functions.begin(), functions.end(), [](const std::string& a, const std::string& b) { return Lower(a) < Lower(b); }))
            << screen;
        const std::string own = screen;
        // Two event-graph entry points per screen, told apart by the suffix after the class's own
        // name.
        for (const char* kind : {"_3", "_6"})
            EXPECT_NE(dump.find("  ExecuteUbergraph_" + own + kind + "(EntryPoint: int32) [Final|Native|Public]"), std::string::npos) << own;
        EXPECT_NE(dump.find("  Construct() [Final|BlueprintCosmetic|Native|Event|Public|BlueprintEvent]"), std::string::npos);
        EXPECT_NE(dump.find("  Tick(MyGeometry: Geometry, InDeltaTime: float) [Final|BlueprintCosmetic|Native|Event|Public|BlueprintEvent]"),
                  std::string::npos);
        // The newline in the pattern pins the end of the line, so nothing may follow the two
        // flags.
        EXPECT_NE(dump.find("  BndEvt__Activate_K2Node_ComponentBoundEvent_85_OnButtonClickedEvent__DelegateSignature() [Native|Public]\n"),
                  std::string::npos) << "handlers are not callable from content";
        EXPECT_NE(dump.find("  GetCreditAmount() -> FText [Native|Public|HasOutParms|BlueprintCallable|BlueprintPure]"), std::string::npos);
    }
    struct Spelling {
        const char* screen;
        Strings lines;
    };
    // These lines hold the signature without its flags. The screens disagree on parameter names
    // (Enabled, IsEnabled, ButtonEnabled) and on case (B's "UpdateAutoToggleDIsplay"), and the
    // dump must repeat each as written.
    const Spelling spellings[] = {
        {"TerminalA_UI",
         {"Get_CitizenPoints() -> FText", "JobButtonToggle(JobIndex: int32, Enabled: bool)", "ShowSmiley(CreditAmount: int32)",
          "ToggleRingVisibility(Enable: bool)", "UpdateAutoToggleDisplay()", "UpdateProgressPercentage(Percentage: float)",
          "BndEvt__Job_1_K2Node_ComponentBoundEvent_319_OnButtonClickedEvent__DelegateSignature()"}},
        {"TerminalB_UI",
         {"Get_CitizenPoints_Text_0() -> FText", "JobButtonToggle(JobIndex: int32, IsEnabled: bool)", "ShowSmiley(Credits: int32)",
          "ToggleRingVisibility(Enabled: bool)", "UpdateAutoToggleDIsplay()", "UpdateProgressPercentage(Percentage: float)",
          "BndEvt__Button_1_K2Node_ComponentBoundEvent_90_OnButtonClickedEvent__DelegateSignature()"}},
        {"TerminalC_UI",
         {"Get_CitizenPoints_Text_0() -> FText", "JobButtonToggle(JobIndex: int32, ButtonEnabled: bool)", "ShowSmiley(Credits: int32)",
          "ToggleRingVisibility(Enabled: bool)", "UpdateAutoToggleDisplay()", "UpdateProgressPercentage(Progress: float)",
          "BndEvt__Button_DoJob_K2Node_ComponentBoundEvent_145_OnButtonClickedEvent__DelegateSignature()"}},
    };
    for (const Spelling& s : spellings) {
        const std::string dump = Dump(s.screen);
        // The added " [" means that the flags must follow at once, so a function that gained a
        // return type would no longer match its line without "->".
        for (const std::string& line : s.lines) EXPECT_NE(dump.find("  " + line + " ["), std::string::npos) << s.screen << ": " << line;
    }
    EXPECT_EQ(Dump("TerminalA_UI").find("Get_CitizenPoints_Text_0"), std::string::npos);
    // The open parenthesis matters: "Get_CitizenPoints" alone is the start of B's own
    // "Get_CitizenPoints_Text_0" and would be found.
    EXPECT_EQ(Dump("TerminalB_UI").find("Get_CitizenPoints("), std::string::npos);
}

// Calls RunVeska directly, so that a bad exit code can end the test with ASSERT. Members are
// compared as a prefix of six, but the function list must match in full: two names in order, then
// the dispatcher signature.
TEST(ScreenRegistrationTest, ThePrototypeScreenRegistersItsButtonsDispatcherAndTwoFunctions) {
    int exitCode = -1;
    const std::string dump = RunVeska("--dump-class /Game/UI/Terminal/ExampleUI.ExampleUI_C", &exitCode);
    ASSERT_EQ(exitCode, 0) << dump;
    const Strings members = DumpSection(dump, "members:");
    EXPECT_EQ(Prefix(members, 6), (Strings{"Button1", "Button2", "Button3", "Button4", "TerminalButtonOne", "Terminal"}));
    EXPECT_EQ(DumpSection(dump, "functions:"),
              (Strings{"BndEvt__Button1_K2Node_ComponentBoundEvent_100_OnButtonClickedEvent__DelegateSignature", "Construct",
                       "TerminalButtonOne__DelegateSignature"}));
    // DisableEditOnInstance here, where TerminalBase on the three screens has
    // DisableEditOnTemplate.
    EXPECT_NE(dump.find("  Terminal : ExampleTerminal_C* [Edit|BlueprintVisible|DisableEditOnInstance|NativePublic]"), std::string::npos);
}

}  // namespace
}  // namespace veska::test
