// Loading levels: instance values and references, the loading order, the level script, and the
// one-line error of each kind of broken level.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "LevelFixtures.h"
#include "engine/audio/SoundBase.h"
#include "engine/content/AnimGraphFile.h"
#include "engine/content/LevelLoader.h"
#include "engine/render/Material.h"
#include "engine/core/EventLog.h"
#include "engine/object/Class.h"
#include "engine/world/PlayerController.h"
#include "engine/world/AnimInstance.h"
#include "engine/world/Assets.h"
#include "engine/world/StaticMeshActor.h"
#include "engine/world/World.h"
#include "TestFolder.h"

namespace veska::test {

// An animation class whose graph file is missing: a level that animates a mesh with it is no
// level that can be loaded.
class UnreadableAnim : public AnimInstance {
    // The graph is requested while the class is being set up. A file that cannot be read does not
    // stop the class from existing: the error is kept and read back through AnimGraphLoadError.
    VESKA_GAME_CLASS(UnreadableAnim, AnimInstance)
    static void InitializeClass(DynamicClass& cls) { InitializeAnimGraph(cls, "UnreadableAnim"); }
};
VESKA_IMPLEMENT_GAME_CLASS(UnreadableAnim, "/Game/Tests/Anim/UnreadableAnim")
void UnreadableAnim::RegisterReflection(ClassBuilder<UnreadableAnim>&) {}

// A character whose mesh uses the animation class above, so that merely placing it in a level is
// enough to make the load fail.
class UnreadablyAnimated : public Character {
    VESKA_GAME_CLASS(UnreadablyAnimated, Character)

public:
    UnreadablyAnimated() { GetMesh()->AnimClass = UnreadableAnim::StaticClass(); }
};
VESKA_IMPLEMENT_GAME_CLASS(UnreadablyAnimated, "/Game/Tests/Anim/UnreadablyAnimated")
void UnreadablyAnimated::RegisterReflection(ClassBuilder<UnreadablyAnimated>&) {}

namespace {

// Records what the script asks of the engine.
class RecordingHost final : public LevelScriptHost {
public:
    // Unlike the other requests, this one is carried out as well as recorded, because later steps
    // need a real widget to work on.
    Object* CreateWidget(Class* cls) override {
        calls.push_back("create " + cls->GetName());
        return veska::CreateWidget(world, cls);
    }
    // Recorded only: the widget is not put on a viewport, so these tests need none.
    void AddToViewport(Object* w, int z) override { calls.push_back("add " + w->GetClass()->GetName() + " " + std::to_string(z)); }
    void RemoveFromParent(Object*) override { calls.push_back("remove"); }
    void RemoveAllWidgets() override { calls.push_back("remove all"); }
    // Only UIOnly is told apart, other modes are logged as "other"; the suffix tells whether a
    // focus object was passed, not which one.
    void SetInputMode(InputMode mode, Object* focus) override {
        calls.push_back(std::string("input ") + (mode == InputMode::UIOnly ? "UIOnly" : "other") + (focus ? " focus" : ""));
    }
    void ShowMouseCursor(bool show) override { calls.push_back(std::string("cursor ") + (show ? "on" : "off")); }
    void SetGamePaused(bool paused) override { calls.push_back(std::string("paused ") + (paused ? "true" : "false")); }
    void OpenLevel(const std::string& name) override { calls.push_back("open " + name); }
    void QuitGame() override { calls.push_back("quit"); }
    // "$PlayerCharacter" gives the first controller's pawn, or null while there is no controller.
    // Other names are compared exactly with the actor names, skipping null entries, and an unknown
    // name gives null.
    Object* FindTarget(const std::string& name) override {
        if (name == "$PlayerCharacter") return world->GetFirstPlayerController() ? world->GetFirstPlayerController()->GetPawn() : nullptr;
        for (const ObjectRef<Actor>& a : world->GetActors())
            if (a && a->GetName() == name) return a.Get();
        return nullptr;
    }
    // Has to be set before the script runs: CreateWidget and FindTarget use it without a null
    // check. The host does not own it.
    World* world = nullptr;
    std::vector<std::string> calls;
};

class LevelLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProcessDeferredRegistrations();
        // The fixture level refers to this picture by path, so it has to exist before the level is
        // loaded.
        MakeFixturePicture();
        // The journal outlives a test, and lines from an earlier one would upset the positions and
        // the emptiness checked here.
        Journal().clear();
    }
    // Null means failure at either stage, reading the file or building the level from it; the
    // error then tells which part was wrong.
    std::unique_ptr<LoadedLevel> Load(const std::string& file, std::string& error) {
        LevelFile level;
        if (!ReadLevelFile(std::string(VESKA_TEST_DATA_DIR) + "/levels/" + file, level, error)) return nullptr;
        return LoadLevel(level, nullptr, error);
    }
    // The fixture level, loaded and begun with the host.
    std::unique_ptr<LoadedLevel> BeginFixture(RecordingHost& host) {
        std::string error;
        auto level = Load("Fixture.json", error);
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded here and the caller stops on the null result.
        EXPECT_TRUE(level) << error;
        if (!level) return nullptr;
        // The world exists only after loading and is needed as soon as the script begins, hence
        // between the two calls.
        host.world = level->world;
        BeginLevel(*level, host);
        return level;
    }
    // Position of the first matching line. A missing line is recorded as a failure and gives the
    // journal's size, which is past every real entry, so order checks that follow may fail as
    // well.
    size_t IndexOf(const std::string& entry) {
        auto it = std::find(Journal().begin(), Journal().end(), entry);
        EXPECT_NE(it, Journal().end()) << entry;
        return static_cast<size_t>(it - Journal().begin());
    }
};

TEST_F(LevelLoaderTest, InstanceValuesAndReferencesAreApplied) {
    std::string error;
    auto level = Load("Fixture.json", error);
    ASSERT_TRUE(level) << error;
    World& world = *level->world;
    auto boxes = world.GetAllActorsOfClass(LevelBox::StaticClass());
    ASSERT_EQ(boxes.size(), 2u);
    // The order follows the file: Alpha is listed first, so it is made before the Beta it refers
    // to.
    auto* alpha = Cast<LevelBox>(boxes[0]);
    auto* beta = Cast<LevelBox>(boxes[1]);
    EXPECT_EQ(alpha->GetName(), "Alpha");
    EXPECT_EQ(alpha->Credit, 250);
    EXPECT_FLOAT_EQ(alpha->Speed, 1.5f);
    EXPECT_EQ(alpha->Label, "first");
    EXPECT_EQ(alpha->Caption.ToString(), "Hello");
    ASSERT_EQ(alpha->Goals.size(), 2u);
    EXPECT_EQ(alpha->Goals[1].Target, 9);
    EXPECT_TRUE(alpha->Goals[1].Achieved);
    EXPECT_EQ(alpha->Partner.Get(), beta);  // a reference forward in the file
    EXPECT_EQ(beta->Partner.Get(), alpha);
    EXPECT_EQ(beta->Credit, -4);
    // The path is the package followed by the object's name within it; this is the object that
    // SetUp made.
    EXPECT_EQ(alpha->Picture.Get(), FindObjectByPath("/Game/Tests/Pictures/Pic.Pic"));
    ASSERT_TRUE(alpha->Sequence);
    EXPECT_FLOAT_EQ(alpha->Sequence->Length, 2.5f);
    EXPECT_FLOAT_EQ(alpha->K2_GetActorLocation().X, 100.f);
    EXPECT_FLOAT_EQ(alpha->K2_GetActorRotation().Yaw, 90.f);
    // Nothing has run yet: construction scripts come after every actor has its values.
    EXPECT_TRUE(Journal().empty());
    UnloadLevel(*level);
}

TEST_F(LevelLoaderTest, LevelRunsInTheEngineOrderAndItsScriptMakesItsCalls) {
    // Created before the level begins, so that the calls made by the script's begin play steps are
    // captured.
    events::Capture log;
    RecordingHost host;
    auto level = BeginFixture(host);
    ASSERT_TRUE(level);

    auto* alpha = Cast<LevelBox>(host.FindTarget("Alpha"));
    auto* beta = Cast<LevelBox>(host.FindTarget("Beta"));
    // Recorded during the construction script itself, so it proves the reference was resolved by
    // then; looking at Partner now would not.
    EXPECT_TRUE(alpha->PartnerSetAtConstruction);
    // Every construction script, then the component widgets' Construct, then begin play, then the script.
    const size_t lastConstruct = std::max(IndexOf("construct Alpha"), IndexOf("construct Beta"));
    const size_t widget = IndexOf("widget construct");
    const size_t firstBegin = std::min(IndexOf("begin Alpha"), IndexOf("begin Beta"));
    // This line comes from the level script's own call, so its position marks when the script
    // started.
    const size_t poke = IndexOf("poke Alpha 7 from Beta");
    EXPECT_LT(lastConstruct, widget);
    EXPECT_LT(widget, firstBegin);
    EXPECT_LT(firstBegin, poke);
    // The player possesses the named pawn before any widget is constructed.
    PlayerController* pc = level->world->GetFirstPlayerController();
    ASSERT_NE(pc, nullptr);
    EXPECT_EQ(pc->GetPawn(), host.FindTarget("Player"));
    // Construct writes two lines in a row, so the entry right after the first belongs to the same
    // widget; without possession it would say "no pawn".
    EXPECT_EQ(Journal()[widget + 1], "widget sees Player") << "the component screen's Construct runs after possession";

    // The whole list is compared: an extra, missing or reordered request fails. The script's
    // "create" is separate from the actor's component screen, which does not go through the host.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"create LevelScreen", "add LevelScreen 0", "cursor on", "input UIOnly focus"}));
    ASSERT_NE(level->script.Variable("menu"), nullptr);
    EXPECT_TRUE(log.Contains("call", R"(Alpha.Poke({"Amount":7,"From":"Beta"}))"));
    // The one call so far added 7, so CountPokes gives Total 7 and Any true, since 7 is above 0.
    EXPECT_TRUE(log.Contains("result", "Alpha.CountPokes: Total=7, Any=true")) << "a call's outs are in the event log";

    // The rest waits 0.5 s of world time.
    level->script.Tick(0.4f, host);
    EXPECT_EQ(beta->Poked, 0);
    level->script.Tick(0.2f, host);
    EXPECT_EQ(beta->Poked, 1);

    // An input action runs its steps; the bound dispatcher reaches its listener.
    EXPECT_TRUE(level->script.OnAction("Pause", host));
    EXPECT_FALSE(level->script.OnAction("Jump", host));
    EXPECT_EQ(host.calls.back(), "paused true");
    // The script bound Beta's handler to a dispatcher, so firing it leaves Beta's line as the
    // newest one.
    EXPECT_EQ(Journal().back(), "fired at Beta");
    EXPECT_TRUE(level->script.Errors().empty());
    UnloadLevel(*level);
}

// Runs get steps against a level that has already begun, using a second script, and checks both
// the values logged and the errors of the steps that fail.
TEST_F(LevelLoaderTest, GetStepsRecordMembersOfActorsWidgetsAndObjectMembers) {
    events::Capture log;
    RecordingHost host;
    auto level = BeginFixture(host);
    ASSERT_TRUE(level);
    // Parsed on its own and not as part of a level, because LoadLevel refuses steps such as 6 and
    // 7 beforehand. This way they reach the running script and its own errors can be checked.
    const nlohmann::json steps = nlohmann::json::parse(R"({"beginPlay": [
        {"do": "get", "target": "Alpha", "member": "Credit"},
        {"do": "get", "target": "Alpha.Partner", "member": "Credit"},
        {"do": "get", "target": "Alpha", "member": "Label"},
        {"do": "createWidget", "class": "/Script/LevelTests.LevelScreen", "as": "panel"},
        {"do": "get", "target": "$panel", "member": "Visibility"},
        {"do": "get", "target": "Alpha", "member": "Cash"},
        {"do": "get", "target": "Alpha.Credit", "member": "Credit"},
        {"do": "get", "target": "Beta.Picture", "member": "Credit"},
        {"do": "get", "target": "Alpha.Picture", "parameter": "Glow"},
        {"do": "get", "target": "Alpha.Partner", "parameter": "Glow"}
    ]})");
    auto* alpha = Cast<LevelBox>(host.FindTarget("Alpha"));
    ASSERT_NE(alpha, nullptr);
    auto* face = NewObject<MaterialInstanceDynamic>(level->world, "AlphaFace");
    face->SetScalarParameterValue(Name("Glow"), 0.25f);
    // Replaces the fixture's picture, which is no material, so that step 9 finds a scalar
    // parameter to read. Beta's picture stays unset, which gives step 8 its error.
    alpha->Picture = face;
    LevelScript script(ReadLevelScript(steps, "Get.json"), "Get.json");
    script.BeginPlay(host);
    EXPECT_TRUE(log.Contains("result", "Alpha.Credit: Credit=250"));
    // -4 is Beta's credit, reached through Alpha's Partner; Alpha's own is 250, so the two cannot
    // be confused.
    EXPECT_TRUE(log.Contains("result", "Alpha.Partner.Credit: Credit=-4")) << "a member's object is read through the actor";
    EXPECT_TRUE(log.Contains("result", "Alpha.Label: Label=\"first\""));
    EXPECT_TRUE(log.Contains("result", "$panel.Visibility: Visibility=ESlateVisibility::SelfHitTestInvisible"));
    // This is step 9, after three failing ones: an error is noted and the script goes on with the
    // next step. 0.25 is exact in binary, so it prints without rounding digits.
    EXPECT_TRUE(log.Contains("result", "Alpha.Picture.Glow: Glow=0.25")) << "a material's scalar parameter";
    // Steps are counted from 1, and the full list is compared, so the steps that succeed must add
    // nothing to it.
    EXPECT_EQ(script.Errors(), (std::vector<std::string>{
                                   R"(Get.json: script "beginPlay" step 6: LevelBox has no member "Cash")",
                                   R"(Get.json: script "beginPlay" step 7: LevelBox has no object member "Credit")",
                                   R"(Get.json: script "beginPlay" step 8: "Beta.Picture" is none)",
                                   R"(Get.json: script "beginPlay" step 10: "Alpha.Partner" is a LevelBox, not a material)",
                               }));
    UnloadLevel(*level);
}

// Runs each broken level through reading and, if that succeeds, loading. The message has to match
// in full, and a failed load must release the objects it had already made.
TEST_F(LevelLoaderTest, BrokenLevelsGiveOneLineErrorsAndLeaveNothing) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Faults of form, such as an unknown field, can be found while reading; names of classes,
    // members or actors can be checked only against real objects, so the loop accepts a failure at
    // either stage. Messages lead from the file to the innermost place: an unnamed actor is given
    // by position, counted from 1, as in "actor 1", while array elements in a member path count
    // from 0, as in "Goals[0].Target". For "$value" the types must agree: Speed is a float and
    // Amount an int32, so that call is refused before it can run.
    const Case cases[] = {
        {R"([1, 2])", R"(content/levels/Bad.json: expected an object with "actors")"},
        {R"({"actor": []})", R"(content/levels/Bad.json: unknown field "actor" (actors, sequences, sounds, player, script))"},
        {R"({"actors": [{"name": "A", "class": "/Script/Nowhere.Thing"}]})", R"(content/levels/Bad.json: actor "A": "class": no class "/Script/Nowhere.Thing")"},
        {R"({"actors": [{"name": "A", "class": "/Script/LevelTests.LevelScreen"}]})", R"(content/levels/Bad.json: actor "A": "class": LevelScreen is not an actor class)"},
        {R"({"actors": [{"class": "/Script/LevelTests.LevelBox"}]})", R"(content/levels/Bad.json: actor 1: "name": expected a string)"},
        {R"({"actors": [{"name": "A", "class": "/Script/LevelTests.LevelBox"}, {"name": "A", "class": "/Script/LevelTests.LevelBox"}]})",
         R"(content/levels/Bad.json: actor "A": a second actor of that name)"},
        {R"({"actors": [{"name": "A", "class": "/Script/LevelTests.LevelBox", "location": [1, 2]}]})",
         R"(content/levels/Bad.json: actor "A": "location": expected [x, y, z], got an array)"},
        {R"({"actors": [{"name": "Terminal1", "class": "/Script/LevelTests.LevelBox", "values": {"Credit": "abc"}}]})",
         R"(content/levels/Bad.json: actor "Terminal1": member "Credit": expected an integer, got "abc")"},
        {R"({"actors": [{"name": "A", "class": "/Script/LevelTests.LevelBox", "values": {"Cash": 1}}]})",
         R"(content/levels/Bad.json: actor "A": member "Cash": LevelBox has no such member)"},
        {R"({"actors": [{"name": "A", "class": "/Script/LevelTests.LevelBox", "values": {"DefaultsOnly": 1}}]})",
         R"(content/levels/Bad.json: actor "A": member "DefaultsOnly": cannot be set per instance)"},
        {R"({"actors": [{"name": "A", "class": "/Script/LevelTests.LevelBox", "values": {"Internal": 1}}]})",
         R"(content/levels/Bad.json: actor "A": member "Internal": cannot be set per instance)"},
        {R"({"actors": [{"name": "A", "class": "/Script/LevelTests.LevelBox", "values": {"Shown": 1}}]})",
         R"(content/levels/Bad.json: actor "A": member "Shown": cannot be set per instance)"},
        {R"({"actors": [{"name": "A", "class": "/Script/LevelTests.LevelBox", "values": {"Partner": "Ghost"}}]})",
         R"(content/levels/Bad.json: actor "A": member "Partner": no actor "Ghost" in the level)"},
        {R"({"actors": [{"name": "A", "class": "/Script/LevelTests.LevelBox", "values": {"Picture": "/Game/Missing/Pic.Pic"}}]})",
         R"(content/levels/Bad.json: actor "A": member "Picture": no asset "/Game/Missing/Pic.Pic")"},
        {R"({"actors": [{"name": "A", "class": "/Script/LevelTests.LevelBox", "values": {"Goals": [{"Target": true}]}}]})",
         R"(content/levels/Bad.json: actor "A": member "Goals[0].Target": expected an integer, got true)"},
        {R"({"actors": [{"name": "A", "class": "/Script/Engine.StaticMeshActor", "values": {"StaticMeshComponent": {"Mesh": 1}}}]})",
         R"(content/levels/Bad.json: actor "A": member "StaticMeshComponent": member "Mesh": StaticMeshComponent has no such member)"},
        {R"({"actors": [{"name": "A", "class": "/Script/Engine.StaticMeshActor", "values": {"StaticMeshComponent": {"StaticMesh": 1}}}]})",
         R"(content/levels/Bad.json: actor "A": member "StaticMeshComponent": member "StaticMesh": expected a reference to StaticMesh, got 1)"},
        {R"({"sequences": {"S": "long"}})", R"(content/levels/Bad.json: sequence "S": expected a length in seconds, got "long")"},
        {R"({"sounds": {"Line": -1}})", R"(content/levels/Bad.json: sound "Line": expected a length in seconds or {"duration", "speech"}, got -1)"},
        {R"({"sounds": ["Line"]})", R"(content/levels/Bad.json: "sounds": expected an object of name to length in seconds, got an array)"},
        {R"({"sounds": {"Line": {"speech": "Hello"}}})", R"(content/levels/Bad.json: sound "Line": expected a length in seconds or {"duration", "speech"}, got an object)"},
        {R"({"sounds": {"Line": {"duration": 1, "speech": 2}}})", R"(content/levels/Bad.json: sound "Line": "speech": expected a text to speak, got 2)"},
        {R"({"sounds": {"Line": {"duration": 1, "voice": "x"}}})", R"(content/levels/Bad.json: sound "Line": unknown field "voice" (duration, speech))"},
        {R"({"sounds": {"../Line": 1}})", R"(content/levels/Bad.json: sound "../Line": a sound's name is letters, digits, "_" and "-")"},
        {R"({"actors": [{"name": "A", "class": "/Script/LevelTests.LevelBox"}], "sounds": {"A": 1}})",
         R"(content/levels/Bad.json: sound "A": an actor or a sequence has that name too)"},
        {R"({"script": {"beginPlay": [{"do": "get", "target": "A", "member": "Credit", "parameter": "Glow"}]}})",
         R"(content/levels/Bad.json: script "beginPlay" step 1: expected either "member" or "parameter")"},
        {R"({"actors": [{"name": "A", "class": "/Script/LevelTests.LevelBox"}], "script": {"beginPlay": [{"do": "get", "target": "A", "parameter": "Glow"}]}})",
         R"(content/levels/Bad.json: script "beginPlay" step 1: "A" is not a material)"},
        {R"({"actors": [], "player": "Nobody"})", R"(content/levels/Bad.json: "player": no actor "Nobody" in the level)"},
        {R"({"script": {"beginPlay": [{"do": "dance"}]}})",
         R"(content/levels/Bad.json: script "beginPlay" step 1: unknown operation "dance" (createWidget, addToViewport, removeFromParent, removeAllWidgets, setInputMode, showCursor, pause, call, bind, wait, openLevel, quit, get))"},
        {R"({"script": {"beginPlay": [{"do": "call", "target": "Nobody", "function": "Poke"}]}})",
         R"(content/levels/Bad.json: script "beginPlay" step 1: no actor "Nobody" in the level)"},
        {R"({"actors": [{"name": "A", "class": "/Script/LevelTests.LevelBox"}], "script": {"input": {"Pause": [{"do": "call", "target": "A", "function": "Poke", "args": {"Amount": "x"}}]}}})",
         R"(content/levels/Bad.json: script input "Pause" step 1: parameter "Amount": expected an integer, got "x")"},
        {R"({"actors": [{"name": "A", "class": "/Script/LevelTests.LevelBox"}], "script": {"beginPlay": [{"do": "call", "target": "A", "function": "Jump"}]}})",
         R"(content/levels/Bad.json: script "beginPlay" step 1: LevelBox has no function "Jump")"},
        {R"({"script": {"beginPlay": [{"do": "createWidget", "class": "/Script/LevelTests.LevelBox", "as": "w"}]}})",
         R"(content/levels/Bad.json: script "beginPlay" step 1: "class": LevelBox is not a user widget class)"},
        {R"({"script": {"beginPlay": [{"do": "get", "target": "Ghost.Door", "member": "Credit"}]}})",
         R"(content/levels/Bad.json: script "beginPlay" step 1: no actor "Ghost" in the level)"},
        {R"({"script": {"beginPlay": [{"do": "get", "target": "A"}]}})", R"(content/levels/Bad.json: script "beginPlay" step 1: "member" missing)"},
        {R"({"script": {"onChange": [{"target": "A", "member": "Credit", "step": []}]}})",
         R"(content/levels/Bad.json: script "onChange" trigger 1: unknown field "step" (target, member, steps))"},
        {R"({"script": {"onChange": [{"target": "A", "member": "Credit"}]}})", R"(content/levels/Bad.json: script "onChange" trigger 1: "steps" missing)"},
        {R"({"script": {"onChange": [{"target": "Ghost", "member": "Credit", "steps": []}]}})",
         R"(content/levels/Bad.json: script onChange "Ghost.Credit": "target": no actor "Ghost" in the level)"},
        {R"({"actors": [{"name": "A", "class": "/Script/LevelTests.LevelBox"}], "script": {"onChange": [{"target": "A", "member": "Cash", "steps": []}]}})",
         R"(content/levels/Bad.json: script onChange "A.Cash": "member": LevelBox has no member "Cash")"},
        {R"({"actors": [{"name": "A", "class": "/Script/LevelTests.LevelBox"}], "script": {"onChange": [{"target": "A", "member": "Speed", "steps": [
            {"do": "call", "target": "A", "function": "Poke", "args": {"Amount": "$value"}}]}]}})",
         R"(content/levels/Bad.json: script onChange "A.Speed" step 1: parameter "Amount": is a int32, the watched member a float)"},
        {R"({"actors": [{"name": "A", "class": "/Script/LevelTests.LevelBox"}], "script": {"beginPlay": [
            {"do": "call", "target": "A", "function": "Poke", "args": {"Amount": "$value"}}]}})",
         R"(content/levels/Bad.json: script "beginPlay" step 1: parameter "Amount": "$value" is known only in onChange steps)"},
        {R"({"script": {"onEnter": [{"name": "Hall", "min": [0, 0], "max": [1, 1, 1], "steps": []}]}})",
         R"(content/levels/Bad.json: script onEnter "Hall": "min": expected [x, y, z], got an array)"},
        {R"({"script": {"onEnter": [{"name": "Hall", "min": [0, 5, 0], "max": [1, 1, 1], "steps": []}]}})",
         R"(content/levels/Bad.json: script onEnter "Hall": "min" is above "max")"},
        {R"({"script": {"onEnter": [{"min": [0, 0, 0], "max": [1, 1, 1], "steps": []}]}})", R"(content/levels/Bad.json: script "onEnter" box 1: "name" missing)"},
        {R"({"script": {"onEnter": [{"name": "Hall", "min": [0, 0, 0], "max": [1, 1, 1], "steps": [{"do": "call", "target": "Nobody", "function": "Poke"}]}]}})",
         R"(content/levels/Bad.json: script onEnter "Hall" step 1: no actor "Nobody" in the level)"},
        {R"({"script": {"onEnter": {}}})", R"(content/levels/Bad.json: script "onEnter": expected an array of boxes, got an object)"},
        {R"({"actors": [{"name": "A", "class": "/Script/LevelTests.LevelBox"}], "script": {"beginPlay": [{"do": "get", "target": "A", "member": "Cash"}]}})",
         R"(content/levels/Bad.json: script "beginPlay" step 1: LevelBox has no member "Cash")"},
        {R"({"actors": [{"name": "A", "class": "/Script/LevelTests.LevelBox"}], "script": {"beginPlay": [{"do": "get", "target": "A.Credit", "member": "Credit"}]}})",
         R"(content/levels/Bad.json: script "beginPlay" step 1: LevelBox has no object member "Credit")"},
        {R"({"script": {"beginPlay": [{"do": "addToViewport", "widget": "$never"}]}})",
         R"(content/levels/Bad.json: script "beginPlay" step 1: no widget "$never" made by the script)"},
        {R"({"actors": [{"name": "P", "class": "/Game/Tests/Anim/UnreadablyAnimated.UnreadablyAnimated_C"}]})",
         "content/anim/UnreadableAnim.json: cannot be read"},
    };
    // A full load and unload first: classes, structs and default objects are made once, on first use.
    std::string warmUp;
    auto fixture = Load("Fixture.json", warmUp);
    ASSERT_TRUE(fixture) << warmUp;
    UnloadLevel(*fixture);
    // These two default objects are needed by cases below. Made inside a case, they would stay
    // alive and be counted as left behind by it.
    StaticMeshActor::StaticClass()->GetDefaultObject();
    UnreadablyAnimated::StaticClass()->GetDefaultObject();
    // The failure is already known on the class before a level uses it. The last case expects this
    // same text, which names the graph file and not the level.
    EXPECT_EQ(AnimGraphLoadError(*UnreadableAnim::StaticClass()), "content/anim/UnreadableAnim.json: cannot be read");
    // Taken after the warm-up and not renewed, so objects left by one case also make the cases
    // after it fail; the first failure is the one to look at.
    const int objectsBefore = LiveObjectCount();
    for (const Case& c : cases) {
        LevelFile level;
        level.levelName = "Bad";
        std::string error;
        // The parser throws on malformed text, so the cases have to be valid JSON; broken syntax
        // is tested separately through ReadLevelFile.
        const bool read = ReadLevelJson(nlohmann::json::parse(c.json), "content/levels/Bad.json", level, error);
        if (read) {
            // Loading is skipped when reading fails, so the message checked below belongs to the
            // first stage that refused the level. If both stages accepted it, the error would not
            // match and the case would fail.
            auto loaded = LoadLevel(level, nullptr, error);
            EXPECT_EQ(loaded, nullptr) << c.json;
        }
        EXPECT_EQ(error, c.error) << c.json;
        EXPECT_EQ(error.find('\n'), std::string::npos);
        EXPECT_EQ(LiveObjectCount(), objectsBefore) << "left behind by " << c.json;
    }
}

// A member's change runs its steps with the new value; the player's entering a box runs its steps,
// once for a box that fires once.
TEST_F(LevelLoaderTest, TriggersRunOnAMembersChangeAndOnThePlayerEnteringABox) {
    LevelFile file;
    std::string error;
    // The boxes overlap: along X the hall spans 400 to 600 and the door 450 to 600. The player
    // stays at Y 0 and Z 100, inside both on those axes, so X alone decides which box is entered.
    ASSERT_TRUE(ReadLevelJson(nlohmann::json::parse(R"({
        "actors": [{"name": "A", "class": "/Script/LevelTests.LevelBox", "values": {"Credit": 5}},
                   {"name": "B", "class": "/Script/LevelTests.LevelBox"},
                   {"name": "Player", "class": "/Script/Engine.Character", "location": [0, 0, 100]}],
        "player": "Player",
        "script": {
          "beginPlay": [{"do": "call", "target": "A", "function": "Poke", "args": {"Amount": 1}}],
          "onChange": [{"target": "A", "member": "Credit", "steps": [
              {"do": "call", "target": "B", "function": "Poke", "args": {"Amount": "$value", "From": "A"}}]}],
          "onEnter": [{"name": "Hall", "min": [400, -100, 0], "max": [600, 100, 300], "steps": [{"do": "call", "target": "B", "function": "OnFired"}]},
                      {"name": "Door", "min": [450, -100, 0], "max": [600, 100, 300], "once": true, "steps": [
                          {"do": "wait", "seconds": 0.5}, {"do": "call", "target": "A", "function": "OnFired"}]}]
        }})"),
                              "Triggers.json", file, error))
        << error;
    auto level = LoadLevel(file, nullptr, error);
    ASSERT_TRUE(level) << error;
    RecordingHost host;
    host.world = level->world;
    // Captures from before begin play on; the trigger line checked further down is found by its
    // text.
    events::Capture log;
    BeginLevel(*level, host);
    auto* a = Cast<LevelBox>(host.FindTarget("A"));
    auto* b = Cast<LevelBox>(host.FindTarget("B"));
    auto* player = Cast<Actor>(host.FindTarget("Player"));
    ASSERT_TRUE(a && b && player);
    // Drops the lines from construction, begin play and the script's first poke, which are not
    // under test here.
    Journal().clear();

    level->script.Tick(0.1f, host);
    EXPECT_EQ(b->Poked, 0) << "the value at begin play is no change";
    // The member is written directly, with no notification, so the change is noticed when the
    // script next ticks.
    a->Credit = 40;
    level->script.Tick(0.1f, host);
    EXPECT_EQ(b->Poked, 40) << "the new value reaches the call";
    level->script.Tick(0.1f, host);
    EXPECT_EQ(b->Poked, 40) << "an unchanged value runs nothing";
    a->Credit = -3;
    level->script.Tick(0.1f, host);
    // The step receives the new value and not the difference: 40 + (-3) = 37, while the difference
    // of -43 would have given -3.
    EXPECT_EQ(b->Poked, 37);
    EXPECT_TRUE(log.Contains("trigger", "onChange A.Credit = -3"));
    // The two pokes from the changes are in the journal by now; the counts below must include the
    // box lines only.
    Journal().clear();

    // Moves the player at once, without passing through the places between, and then ticks, since
    // boxes are tested during the tick. Two steps of 0.25 s add up to exactly the door's 0.5 s
    // wait.
    const auto walkTo = [&](float x) {
        player->SetActorLocation({x, 0.f, 100.f});
        level->script.Tick(0.25f, host);
    };
    // X 420 is past the hall's edge at 400 but short of the door's at 450, so "fired at B" is
    // written and nothing else starts.
    walkTo(420.f);  // into the hall only
    // The door's wait starts during this tick, and this tick's 0.25 s does not count towards it.
    // Staying in the hall must not fire the hall again.
    walkTo(500.f);  // on into the door's box, still in the hall
    walkTo(500.f);
    // Half of the wait has passed, so the one line is still the hall's.
    EXPECT_EQ(Journal().size(), 1u) << "the door's steps wait";
    walkTo(500.f);  // the door's wait of 0.5 s ends
    // Leaving runs no steps, but it is needed to make the next arrival count as an entry.
    walkTo(0.f);    // out of both
    walkTo(500.f);  // into both again: the hall fires again, the door does not
    // This step and the next give 0.5 s more, enough for a second wait at the door to end and show
    // its line if the door had fired again.
    walkTo(500.f);
    walkTo(500.f);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"fired at B", "fired at A", "fired at B"}))
        << "the hall on each entry, the door once, after its wait";
    EXPECT_TRUE(level->script.Errors().empty());
    UnloadLevel(*level);
}

// Checks that a level can define a sound by length and speech, that an actor's value can refer to
// it by its plain name, and that the cue made for it belongs to the level's world.
TEST_F(LevelLoaderTest, LevelSoundsAreStandInCuesThatValuesNameAndTheLevelOwns) {
    LevelFile file;
    std::string error;
    ASSERT_TRUE(ReadLevelJson(nlohmann::json::parse(R"({"sounds": {"Line": {"duration": 2.5, "speech": "Hello."}},
        "actors": [{"name": "A", "class": "/Script/LevelTests.LevelBox", "values": {"Picture": "Line"}}]})"),
                              "Sounds.json", file, error))
        << error;
    // Reading from JSON in memory gives no level file to go by, and the name is part of the cue's
    // sample path checked below, so it is set before loading.
    file.levelName = "Sounds";
    auto level = LoadLevel(file, nullptr, error);
    ASSERT_TRUE(level) << error;
    auto* box = Cast<LevelBox>(FindObjectIn(level->world, Name("A")));
    ASSERT_NE(box, nullptr);
    // Picture accepts any Object, so the cast is what proves that "Line" was resolved to a sound
    // cue and not to some other object.
    auto* line = Cast<SoundCue>(box->Picture.Get());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetName(), "Line");
    EXPECT_FLOAT_EQ(line->GetDuration(), 2.5f);
    // Its outer is the world and not a content package, unlike the assets that values name by
    // path.
    EXPECT_EQ(line->GetOuter(), level->world);
    EXPECT_EQ(line->SampleFile, "levels/Sounds/Line") << "the build speaks its file there";
    UnloadLevel(*level);
}

// An object given for a component sets members of that component, here its mesh, and the collision
// shape then follows from the mesh and the actor's scale.
TEST_F(LevelLoaderTest, AComponentTakesItsOwnMembersFromAnObject) {
    // The mesh has to exist before loading, because the level names it by path and a path without
    // an asset is an error.
    Package* package = FindOrCreatePackage("/Game/Tests/Meshes/Cube");
    auto* cube = NewObject<StaticMesh>(package, Name("Cube"));
    // Half sizes, measured from the centre, so this is a cube 100 units wide.
    cube->BoundsExtent = {50.f, 50.f, 50.f};
    LevelFile level;
    std::string error;
    ASSERT_TRUE(ReadLevelJson(nlohmann::json::parse(R"({"actors": [{"name": "Wall", "class": "/Script/Engine.StaticMeshActor",
        "location": [100, 0, 0], "scale": [0.2, 4, 2], "values": {"StaticMeshComponent": {"StaticMesh": "/Game/Tests/Meshes/Cube.Cube"}}}]})"),
                              "content/levels/Walls.json", level, error))
        << error;
    auto loaded = LoadLevel(level, nullptr, error);
    ASSERT_TRUE(loaded) << error;
    // at(0) throws on an empty result instead of reading past its end, so a level without the
    // actor fails the test in a defined way.
    auto* wall = Cast<StaticMeshActor>(loaded->world->GetAllActorsOfClass(StaticMeshActor::StaticClass()).at(0));
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->StaticMeshComponent->GetStaticMesh().Get(), cube);
    const CollisionShape shape = wall->StaticMeshComponent->GetCollisionShape();
    // Half size times scale on each axis: 50 * 0.2 = 10, 50 * 4 = 200 and 50 * 2 = 100. The
    // tolerance allows for 0.2 not being exact in a float.
    EXPECT_TRUE(shape.halfExtent.Equals({10.f, 200.f, 100.f}, 1e-4f)) << "the cube's bounds, scaled with the actor";
    // Nothing in the level sets a collision response, so this is what the actor has by default: a
    // wall stops pawns without further values.
    EXPECT_EQ(wall->StaticMeshComponent->GetCollisionResponseToChannel(ECollisionChannel::Pawn), ECollisionResponse::Block);
    UnloadLevel(*loaded);
}

// A file with broken syntax and a file that is not there are told apart, and both messages start
// with the path that was asked for.
TEST_F(LevelLoaderTest, UnreadableFilesAreReported) {
    const std::string path = (TestFolder("level-loader") / "Broken.json").string();
    // Cut off in the middle of an array. The temporary stream is closed at the end of the
    // statement, so the text is on disk before it is read.
    std::ofstream(path) << "{\"actors\": [";
    LevelFile level;
    std::string error;
    EXPECT_FALSE(ReadLevelFile(path, level, error));
    // Only the prefix is fixed, as the rest is the parser's own wording.
    EXPECT_EQ(error.rfind(path + ": not valid JSON: ", 0), 0u) << error;
    // The error string still holds the previous message; the exact comparison that follows shows
    // that a new failure replaces it and does not add to it.
    EXPECT_FALSE(ReadLevelFile(path + ".missing", level, error));
    EXPECT_EQ(error, path + ".missing: cannot be read");
}

}  // namespace
}  // namespace veska::test
