// The animation graph: a state machine read from a graph file, its exit order, the transition
// limit per frame, the skipped first update, linear crossfades, sequence-player time, and the
// one-line errors of broken graph files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/AnimGraphFile.h"
#include "engine/content/ContentError.h"
#include "engine/core/Log.h"
#include "engine/world/AnimClassData.h"
#include "engine/world/AnimInstance.h"
#include "engine/world/AnimNodes.h"
#include "engine/world/Assets.h"
#include "TestFolder.h"

namespace veska::test {

// Five states S0..S4 (tests/data/anim/StateMachine.json): S0 leaves on A (to S1, 0.2 s) before B
// (to S2, at once); S1 goes to S2 on C (0.1 s); S2 to S3 and S3 to S4 on F (0.1 s); S2 back to S1
// at once when Hold is false (a negated copy); S4 returns to S0 on D, tested by a bound function,
// with the default (cubic) blend; every other fade is linear.
class MachineAnim : public AnimInstance {
    VESKA_GAME_CLASS(MachineAnim, AnimInstance)
    static void InitializeClass(DynamicClass& cls);

public:
    // Hold starts true because S2 leaves for S1 when it is false; the other flags open an exit
    // when true, so the machine stays put until a test changes one.
    bool A = false, B = false, C = false, D = false, F = false, Hold = true;
    AnimNode_Root Root;
    AnimNode_StateMachine Machine;
    AnimNode_TransitionResult RuleA, RuleB, RuleC, RuleF, RuleD, RuleE;
    AnimNode_Root Result0, Result1, Result2, Result3, Result4;
    AnimNode_SequencePlayer Player0, Player1, Player2, Player3, Player4;
    int ruleDCalls = 0;
    // Found by name through reflection and run when RuleD is tested. It writes its answer into the
    // rule node instead of returning it, and the count lets a test see how often an update asked.
    void EvaluateRuleD() {
        ++ruleDCalls;
        RuleD.bCanEnterTransition = D;
    }
};

VESKA_IMPLEMENT_GAME_CLASS(MachineAnim, "/Game/Tests/Anim/MachineAnim")
void MachineAnim::RegisterReflection(ClassBuilder<MachineAnim>& b) {
    using T = MachineAnim;
    // A rule's "copy" entry finds its source flag under these names, so they have to agree with
    // the graph file.
    b.Property("A", &T::A, 0).Property("B", &T::B, 0).Property("C", &T::C, 0).Property("D", &T::D, 0).Property("F", &T::F, 0).Property("Hold", &T::Hold, 0);
    b.Property("Root", &T::Root, 0).Property("Machine", &T::Machine, 0);
    b.Property("RuleA", &T::RuleA, 0).Property("RuleB", &T::RuleB, 0).Property("RuleC", &T::RuleC, 0).Property("RuleF", &T::RuleF, 0).Property("RuleD", &T::RuleD, 0).Property("RuleE", &T::RuleE, 0);
    b.Property("Result0", &T::Result0, 0).Property("Result1", &T::Result1, 0).Property("Result2", &T::Result2, 0).Property("Result3", &T::Result3, 0);
    b.Property("Result4", &T::Result4, 0);
    b.Property("Player0", &T::Player0, 0).Property("Player1", &T::Player1, 0).Property("Player2", &T::Player2, 0).Property("Player3", &T::Player3, 0);
    b.Property("Player4", &T::Player4, 0);
    b.Function<&T::EvaluateRuleD>("EvaluateRuleD", {}, FunctionFlags::BoundHandler);
}
void MachineAnim::InitializeClass(DynamicClass& cls) {
    std::string error;
    // Long and Short are not made here. The fixture and the broken-file test both make them before
    // they create or look up the class, so that the graph can find them.
    cls.AnimClassImplementation = ReadAnimGraph(cls, std::string(VESKA_TEST_DATA_DIR) + "/anim/StateMachine.json", error);
    EXPECT_TRUE(cls.AnimClassImplementation) << error;
}

namespace {

AnimSequence* MakeSequence(const char* name, float length) {
    // Once per process: the class's graph keeps the first ones it found.
    Package* package = FindOrCreatePackage(std::string("/Game/Tests/Anim/") + name);
    // An existing sequence comes back as it is: `length` counts on the first call for a name, so
    // calls with the same name have to agree on it.
    if (auto* existing = Cast<AnimSequence>(FindObjectIn(package, Name(name)))) return existing;
    auto* sequence = NewObject<AnimSequence>(package, Name(name));
    sequence->SequenceLength = length;
    return sequence;
}

class AnimStateMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProcessDeferredRegistrations();
        longSequence = MakeSequence("Long", 1.f);
        shortSequence = MakeSequence("Short", 0.5f);
        anim = NewObject<MachineAnim>(nullptr, "Anim");
        anim->InitializeAnimation();
    }
    void TearDown() override { DestroyObject(anim); }
    std::string State() const { return anim->GetCurrentStateName(0).str(); }
    // 0.05 s is a quarter of the 0.2 s fade, half of a 0.1 s one and an eighth of the 0.4 s one,
    // which makes the expected weights easy to work out.
    void Update(float dt = 0.05f) { anim->UpdateAnimation(dt); }

    AnimSequence* longSequence = nullptr;
    AnimSequence* shortSequence = nullptr;
    MachineAnim* anim = nullptr;
};

TEST_F(AnimStateMachineTest, TheFirstUpdateTakesNoExitThenTheFirstPassingExitInOrderWins) {
    EXPECT_EQ(State(), "") << "no state before the first update";
    // Both flags are up before the first update, so staying in S0 shows that exits were skipped,
    // not that none was open.
    anim->A = anim->B = true;
    Update();
    EXPECT_EQ(State(), "S0") << "the first update only enters the initial state";
    Update();
    EXPECT_EQ(State(), "S1") << "A is tested before B";
}

TEST_F(AnimStateMachineTest, AtMostThreeTransitionsAreTakenInOneUpdate) {
    Update();
    // The flags stay up through two updates: A, C and F use up the three transitions, and the F
    // exit from S3 has to wait for the next update.
    anim->A = anim->C = anim->F = true;
    Update();
    EXPECT_EQ(State(), "S3") << "S0 -> S1 -> S2 -> S3, and S3 -> S4 waits";
    Update();
    EXPECT_EQ(State(), "S4");
    // A must be down before D returns the machine to S0, or its exit would carry on to S1 within
    // the same update.
    anim->A = anim->C = anim->F = false;
    anim->D = true;
    // S4's exit may have been tested already when the state was entered, so the count is compared
    // as a difference.
    const int callsBefore = anim->ruleDCalls;
    const float s0Before = anim->GetInstanceStateWeight(0, 0);  // still fading out from the first chain
    Update();
    EXPECT_EQ(State(), "S0") << "the bound rule function is called by name";
    EXPECT_EQ(anim->ruleDCalls, callsBefore + 1);
    // This fade (0.4 s) has the default cubic blend: eased, 3a^2 - 2a^3 at a = 0.05 / 0.4.
    const float eased = 0.125f * 0.125f * (3.f - 2.f * 0.125f);
    // S0 is at once the old remainder and the new target. The fade scales the remainder by 1 -
    // eased and adds eased for the new entry; eased is 0.015625 * 2.75, about 0.043, where a
    // linear fade would give 0.125.
    EXPECT_NEAR(anim->GetInstanceStateWeight(0, 0), s0Before * (1.f - eased) + eased, 1e-6f);
}

TEST_F(AnimStateMachineTest, CrossfadesAreLinearOverTheirDurationAndThePoseCarriesTheWeights) {
    Update();
    anim->A = true;
    // Steps of 0.05 / 0.2. The fifth update goes past the end of the fade, and the weight stays at
    // 1.
    for (float w : {0.25f, 0.5f, 0.75f, 1.f, 1.f}) {
        Update();
        EXPECT_NEAR(anim->GetInstanceStateWeight(0, 1), w, 1e-5f);
        EXPECT_NEAR(anim->GetInstanceStateWeight(0, 0), 1.f - w, 1e-5f);
    }
    ASSERT_EQ(anim->GetPose().size(), 1u);
    EXPECT_EQ(anim->GetPose()[0].sequence.Get(), shortSequence);
    // The fade to S2 takes 0.1 s, so one update stops halfway, with S1 and S2 both contributing.
    anim->C = true;
    Update();
    ASSERT_EQ(anim->GetPose().size(), 2u) << "both states of a fade play";
    EXPECT_NEAR(anim->GetPose()[0].weight + anim->GetPose()[1].weight, 1.f, 1e-5f);
}

TEST_F(AnimStateMachineTest, PlayersAdvanceAndWrapAndRestartOnlyWhenTheirStateWasIdle) {
    // The first update enters S0 and also plays it for the full 0.3 s.
    Update(0.3f);
    Update(0.8f);
    EXPECT_NEAR(anim->Player0.InternalTimeAccumulator, 0.1f, 1e-5f) << "1.1 s of a 1 s loop";
    anim->A = true;
    Update(0.05f);
    EXPECT_NEAR(anim->Player1.InternalTimeAccumulator, 0.15f, 1e-5f) << "entered at its start position 0.1";
    anim->A = false;
    anim->C = true;
    Update(0.05f);  // S1 -> S2 over 0.1 s: S1 fades out and still plays
    EXPECT_EQ(State(), "S2");
    // Player1 was at 0.15 and, still fading out, moves on by 0.05; Player2 starts from 0.
    EXPECT_NEAR(anim->Player1.InternalTimeAccumulator, 0.2f, 1e-5f);
    EXPECT_NEAR(anim->Player2.InternalTimeAccumulator, 0.05f, 1e-5f);
    // With C still up, the machine would leave S1 again right after coming back.
    anim->C = false;
    anim->Hold = false;
    Update(0.05f);  // back to S1 at once, while it still had weight: it goes on
    EXPECT_EQ(State(), "S1");
    // This is 0.2 + 0.05. A restart would have given 0.15, the start position plus this step.
    EXPECT_NEAR(anim->Player1.InternalTimeAccumulator, 0.25f, 1e-5f);
}

TEST_F(AnimStateMachineTest, APlayerThatDoesNotLoopStopsAtTheEndAndAStateWithoutWeightStandsStill) {
    // Leaves Player0 at 0.2, the value the last check expects to find again.
    Update(0.2f);
    anim->B = true;
    Update(0.3f);  // to S2 at once
    anim->B = false;
    EXPECT_EQ(State(), "S2");
    // Player2 is at 0.3 after the switch; 0.9 s more would make 1.2, but it is held at the
    // sequence's length of 0.5.
    for (int i = 0; i < 3; ++i) Update(0.3f);
    EXPECT_FLOAT_EQ(anim->Player2.InternalTimeAccumulator, 0.5f);
    // The switch was instant, so S0 had no weight even in the update that left it, and its player
    // got none of that 0.3 s.
    EXPECT_NEAR(anim->Player0.InternalTimeAccumulator, 0.2f, 1e-5f);
}

TEST(AnimGraphFileTest, BrokenGraphFilesGiveOneLineErrors) {
    ProcessDeferredRegistrations();
    MakeSequence("Long", 1.f);
    MakeSequence("Short", 0.5f);
    auto* cls = Cast<DynamicClass>(MachineAnim::StaticClass());
    ASSERT_TRUE(cls);
    cls->GetDefaultObject();
    const std::string path = (TestFolder("anim-graph") / "BrokenAnimGraph.json").string();
    const std::string file = DisplayPath(path);
    struct Case {
        const char* json;
        const char* error;
    };
    // One error is reported per file. Several cases give a root index past their single node, yet
    // the node's error comes out, so nodes are checked before the root; an unknown top-level field
    // is reported before a bad member. Control characters are printed as hex bytes, which keeps
    // the message on one line: U+0001 becomes \x01, and U+009B, two bytes in UTF-8, becomes
    // \xc2\x9b. The expected texts are raw strings, so \x01 there is four plain characters.
    const Case cases[] = {
        {R"({"root": 1, "nodes": [{"member": "Nothing"}], "machines": []})", R"(: node 0: "member": MachineAnim_C has no member "Nothing")"},
        {R"({"root": 1, "nodes": [{"member": "No\u007fthing\u009b"}], "machines": [], "ski\u0001p": 1})", R"(: unknown field "ski\x01p")"},
        {R"({"root": 1, "nodes": [{"member": "No\u007fthing\u009b"}], "machines": []})", R"(: node 0: "member": MachineAnim_C has no member "No\x7fthing\xc2\x9b")"},
        {R"({"root": 1, "nodes": [{"member": "A"}], "machines": []})", R"(: node 0: "member": A is not an animation node)"},
        {R"({"root": 0, "nodes": [{"member": "RuleA", "copy": [{"from": "Ghost"}]}], "machines": []})", R"(: node 0: "copy"[0]: "from": MachineAnim_C has no bool member "Ghost")"},
        {R"({"root": 0, "nodes": [{"member": "RuleA", "copy": [{"from": "A", "op": "Flip"}]}], "machines": []})",
         R"(: node 0: "copy"[0]: "op": unknown operation "Flip" (None, LogicalNegateBool))"},
        {R"({"root": 0, "nodes": [{"member": "RuleD", "function": "Missing"}], "machines": []})", R"(: node 0: "function": MachineAnim_C has no function "Missing")"},
        {R"({"root": 0, "nodes": [{"member": "Player0", "values": {"PlayRate": "fast"}}], "machines": []})",
         R"(: node 0: "values.PlayRate": expected a number, got "fast")"},
        {R"({"root": 0, "nodes": [{"member": "RuleA"}], "machines": []})", R"(: "root": not a root node)"},
        {R"({"root": 1, "nodes": [{"member": "Root"}, {"member": "RuleA"}], "machines": [{"name": "M", "initial": 0, "states": [{"name": "S", "root": 0, "players": [], "exits": []}], "transitions": []}]})",
         R"(: machine 0: state 0: "root": node 0 is not a result node)"},
        {R"({"root": 1, "nodes": [{"member": "Root"}, {"member": "Result0"}], "machines": [{"name": "M", "initial": 0, "states": [{"name": "S", "root": 1, "players": [], "exits": [{"rule": 1, "transition": 0}]}], "transitions": [{"from": 0, "to": 0, "crossfade": 0.1}]}]})",
         R"(: machine 0: state 0: exit 0: "rule": node 1 is not a transition rule)"},
        {R"({"root": 1, "nodes": [{"member": "Root"}, {"member": "Result0"}], "machines": [{"name": "M", "initial": 0, "states": [{"name": "S", "root": 1, "players": [], "exits": []}], "transitions": [{"from": 0, "to": 3, "crossfade": 0.1}]}]})",
         R"(: machine 0: transition 0: "to": 3 is not in 0..0)"},
        {R"({"root": 1, "nodes": [{"member": "Root"}, {"member": "Result0"}], "machines": [{"name": "M", "initial": 0, "states": [{"name": "S", "root": 1, "players": [], "exits": []}], "transitions": [{"from": 0, "to": 0, "crossfade": 0.1, "blend": "Wobble"}]}]})",
         R"(: machine 0: transition 0: "blend": unknown blend "Wobble" (TBM_Linear, TBM_Cubic))"},
    };
    for (const Case& c : cases) {
        // Opening the path again truncates the file, so nothing of the previous case's JSON
        // remains.
        std::ofstream(path) << c.json;
        std::string error;
        EXPECT_EQ(ReadAnimGraph(*cls, path, error), nullptr) << c.json;
        EXPECT_EQ(error, file + c.error) << c.json;
    }
}

}  // namespace
}  // namespace veska::test
