// The HUD classes as `veska --dump-class` prints them: members in declaration order, functions in
// registration order with their parameter names, and the flags that say how each is exposed.
#include <gtest/gtest.h>

#include "engine/object/MathStructs.h"
#include "engine/object/Property.h"
#include "game/module/RunVeska.h"

namespace veska::test {
namespace {

// Runs the program's own class dump and returns its text. The exit code starts at -1 so that a run
// which never sets it counts as a failure. The check does not stop the test, so the caller still
// gets the output to compare.
std::string Dump(const std::string& path) {
    int exitCode = -1;
    const std::string dump = RunVeska("--dump-class " + path, &exitCode);
    EXPECT_EQ(exitCode, 0) << dump;
    return dump;
}

// Each expected line is searched for with its two-space indent and its line end, so a line with
// further text after it does not match. The order of the lines is not checked here. A miss prints
// the line and the entire dump.
void ExpectLines(const std::string& dump, std::initializer_list<const char*> lines) {
    for (const char* line : lines) EXPECT_NE(dump.find(std::string("  ") + line + "\n"), std::string::npos) << line << "\n" << dump;
}

TEST(HudRegistrationTest, TheHudWidgetListsItsMembersAndFunctionsInOrder) {
    const std::string dump = Dump("/Game/UI/HUD.HUD_C");
    EXPECT_NE(dump.find("parent: /Script/UMG.UserWidget\n"), std::string::npos);
    // The lists are compared whole, so adding, removing or moving a member fails this test even
    // where its own line is right.
    EXPECT_EQ(DumpSection(dump, "members:"),
              (std::vector<std::string>{"Subtitle_FadeOut", "Subtitle_FadeIn", "RevealUI", "Achievement", "AchievementBackground", "AchievementPanel",
                                        "AchievementTextDisplay", "BackgroundImage", "CitizenLevelAmount", "CitizenPointsAmount",
                                        "CitizenPointsIndicator", "CL_Base", "CreditAmount", "Image_1", "Image_2", "SubtitleBase", "SubtitleDisplay",
                                        "CreditManager", "AchievementText", "SubtitleText", "AchievementDisplay", "CitizenManager",
                                        "MaxCharactersOnScreen", "_StoredSubtitles", "_SubtitleDuration", "_SubtitleIndex", "_SubtitleLength",
                                        "ShowSubtitles", "SubtitleVisibility"}));
    // Names compared without case, an underscore before any letter.
    EXPECT_EQ(DumpSection(dump, "functions:"),
              (std::vector<std::string>{"Construct", "ExecuteUbergraph_HUD_2", "GenerateSubtitles", "Get_CitizenLevelAmount_Text_0",
                                        "Get_CitizenPointsAmount_Text_0", "Get_CitizenPointsIndicator_Percent_0", "Get_CreditAmount_Text_0",
                                        "HandleSubtitle", "HideSubtitle", "HideUI", "LinkCitizenSystem", "LinkSystems", "LinkToAchievementManager",
                                        "LinkToCheatSystem", "LinkToCreditSystem", "LinkToDialogSystem", "ProcessSubtitles", "RenderSubtitle",
                                        "RevealAnimation", "SetSubtitleVisibility", "ShowAchievement", "ShowSubtitle", "ToggleSubtitles",
                                        "ToggleUIElements"}));
    // A sample covering different kinds of exposure. RevealUI is BlueprintReadOnly and
    // CitizenPointsIndicator is not; CreditAmount lacks BlueprintVisible as well. An output
    // parameter is printed with "out" before its name, a result after "->", and parameter names
    // may hold spaces, as in "Display Text".
    ExpectLines(dump, {
        "RevealUI : WidgetAnimation* [BlueprintVisible|ExportObject|BlueprintReadOnly|ZeroConstructor|InstancedReference|NativePublic]",
        "CitizenPointsIndicator : ProgressBar* [BlueprintVisible|ExportObject|ZeroConstructor|InstancedReference|NativePublic]",
        "CreditAmount : TextBlock* [ExportObject|ZeroConstructor|InstancedReference|NativePublic]",
        "CreditManager : CreditSystem_C* [Edit|BlueprintVisible|DisableEditOnTemplate|NativePublic]",
        "AchievementText : FText [Edit|BlueprintVisible|NativePublic]",
        "MaxCharactersOnScreen : int32 [Edit|BlueprintVisible|DisableEditOnInstance|NativePublic]",
        "_StoredSubtitles : TArray<FString> [Edit|BlueprintVisible|DisableEditOnInstance|NativePublic]",
        "ShowSubtitle(Display Text: FText, Time OnScreen: float) [Native|Public|HasOutParms|BlueprintCallable]",
        "GenerateSubtitles(Subtitle: FText, out Subtitles: TArray<FString>) [Native|Public|HasOutParms|BlueprintCallable]",
        "Get_CitizenPointsIndicator_Percent_0() -> float [Native|Public|HasOutParms|BlueprintCallable|BlueprintPure]",
        "ExecuteUbergraph_HUD_2(EntryPoint: int32) [Final|Native|Public]",
    });
}

// The three classes each hold a pointer back to the HUD. It is printed as "HUD Reference", with a
// space, while the C++ member is HUDReference, so a search by the C++ name would not find this
// line.
TEST(HudRegistrationTest, TheDriversCarryTheirHudReference) {
    for (const char* path : {"/Game/Blueprints/Achievements/AchievementManager.AchievementManager_C",
                             "/Game/Blueprints/AudioSystem/DialogController.DialogController_C",
                             "/Game/Blueprints/Terminals/CheatTerminal.CheatTerminal_C"}) {
        // Every path runs the same check, so the trace adds the class to a failure message.
        SCOPED_TRACE(path);
        ExpectLines(Dump(path), {"HUD Reference : HUD_C* [Edit|BlueprintVisible|ExportObject|InstancedReference|NativePublic]"});
    }
}

TEST(HudRegistrationTest, TheClockAndTheCrosshairHud) {
    const std::string clock = Dump("/Game/Blueprints/AlarmClockBP.AlarmClockBP_C");
    EXPECT_EQ(DumpSection(clock, "members:"), (std::vector<std::string>{"Widget"}));
    EXPECT_EQ(DumpSection(clock, "functions:"), (std::vector<std::string>{"UserConstructionScript"}));
    const std::string face = Dump("/Game/UI/AlarmClockFace.AlarmClockFace_C");
    // The face's fields with CallFunc_ and K2Node_ prefixes are registered as members too, and
    // come after the four plain ones.
    EXPECT_EQ(DumpSection(face, "members:"),
              (std::vector<std::string>{"TextBlock_0", "TimeDisplay", "CurrentTime", "Time", "CallFunc_BreakTimespan_Days",
                                        "CallFunc_BreakTimespan_Hours", "CallFunc_BreakTimespan_Minutes", "CallFunc_BreakTimespan_Seconds",
                                        "CallFunc_BreakTimespan_Milliseconds", "K2Node_Event_MyGeometry", "K2Node_Event_InDeltaTime"}));
    ExpectLines(face, {"Time : Timespan [Edit|BlueprintVisible|DisableEditOnInstance|NativePublic]",
                       "Tick(MyGeometry: Geometry, InDeltaTime: float) [Final|Native|Event|Public|BlueprintEvent]"});
    // The face's Time member is of this struct type. Its reflected form has a single 64-bit
    // integer, Ticks; days, hours and the smaller units are not properties.
    ScriptStruct* timespan = StaticStructOf(Timespan{});
    EXPECT_EQ(timespan->GetPathName(), "/Script/CoreUObject.Timespan");
    // Stops the test here if the count differs, since the next lines index the first property.
    ASSERT_EQ(timespan->Properties().size(), 1u);
    EXPECT_EQ(timespan->Properties()[0]->GetName(), "Ticks");
    EXPECT_EQ(timespan->Properties()[0]->Type().kind, TypeKind::Int64);
    const std::string crosshair = Dump("/Game/Blueprints/FirstPersonBP/Blueprints/FirstPersonHUD.FirstPersonHUD_C");
    // Unlike HUD_C, which derives from UserWidget, this class derives from the engine's HUD.
    EXPECT_NE(crosshair.find("parent: /Script/Engine.HUD\n"), std::string::npos);
    EXPECT_EQ(DumpSection(crosshair, "members:"),
              (std::vector<std::string>{"DefaultSceneRoot", "K2Node_Event_SizeX", "K2Node_Event_SizeY", "K2Node_MakeStruct_LinearColor"}));
    // The two events differ by one flag each: drawing is BlueprintCosmetic and the construction
    // script is BlueprintCallable.
    ExpectLines(crosshair, {"ReceiveDrawHUD(SizeX: int32, SizeY: int32) [Final|BlueprintCosmetic|Native|Event|Public|BlueprintEvent]",
                            "UserConstructionScript() [Final|Native|Event|Public|BlueprintCallable|BlueprintEvent]"});
}

}  // namespace
}  // namespace veska::test
