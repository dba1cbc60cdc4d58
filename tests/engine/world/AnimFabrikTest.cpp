// Bone poses through the graph and the FABRIK chain solver: the solver alone on chains of two to
// five bones, and a graph read from a file (reference pose -> component space -> FABRIK at half
// weight -> local space) on a skeleton of five bones, with the one-line errors of pose graphs.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/content/AnimGraphFile.h"
#include "engine/content/ContentError.h"
#include "engine/world/AnimClassData.h"
#include "engine/world/AnimFabrik.h"
#include "engine/world/AnimInstance.h"
#include "engine/world/AnimNodes.h"
#include "engine/world/Assets.h"
#include "TestFolder.h"

namespace veska::test {

// The graph of tests/data/anim/FabrikChain.json; Effector is copied into the solver's effector.
class ChainAnim : public AnimInstance {
    VESKA_GAME_CLASS(ChainAnim, AnimInstance)
    static void InitializeClass(DynamicClass& cls);

public:
    // The graph file finds these nodes by the names given in RegisterReflection, so renaming one
    // means changing the registration and the JSON along with it.
    AnimNode_Root Root;
    AnimNode_ConvertComponentToLocalSpace ToLocal;
    AnimNode_StateResult Idle;
    AnimNode_StateMachine Machine;
    AnimNode_ConvertLocalToComponentSpace ToComponent;
    AnimNode_Fabrik Solver;
    // An offset from the head joint: left at identity, it puts the target where the head already
    // is, so the solver has nothing to move.
    Transform Effector;
    bool Flag = false;
};

namespace {

// root -> neck1 -> neck2 -> head straight down, and a face bone off the head.
Skeleton* ChainSkeleton() {
    // Finds the skeleton before making one, so that InitializeClass, the fixture and the
    // broken-file test share one object, in whichever order they run.
    Package* package = FindOrCreatePackage("/Game/Tests/Anim/ChainSkeleton");
    if (auto* existing = Cast<Skeleton>(FindObjectIn(package, Name("ChainSkeleton")))) return existing;
    auto* skeleton = NewObject<Skeleton>(package, Name("ChainSkeleton"));
    skeleton->BoneNames = {Name("root"), Name("neck1"), Name("neck2"), Name("head"), Name("face")};
    skeleton->ParentIndices = {-1, 0, 1, 2, 3};
    // Each transform is relative to its parent. In component space the head is therefore at Z =
    // -40 - 40 - 30 = -110, with the face beside it at Y = 25; the pose tests rely on these sums.
    skeleton->RefBonePose = {Transform{}, Transform{{0.f, 0.f, -40.f}, {}, {1.f, 1.f, 1.f}}, Transform{{0.f, 0.f, -40.f}, {}, {1.f, 1.f, 1.f}},
                             Transform{{0.f, 0.f, -30.f}, {}, {1.f, 1.f, 1.f}}, Transform{{0.f, 25.f, 0.f}, {}, {1.f, 1.f, 1.f}}};
    return skeleton;
}

void ExpectNear(const Vector& a, const Vector& b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.X, b.X, tolerance);
    EXPECT_NEAR(a.Y, b.Y, tolerance);
    EXPECT_NEAR(a.Z, b.Z, tolerance);
}

// A chain of `bones` joints from the origin, each bone 30 long, bent a little at every joint so
// that the solver has a direction to fold in.
std::vector<Transform> BentChain(int bones) {
    std::vector<Transform> chain(static_cast<size_t>(bones));
    Vector at;
    for (int i = 0; i < bones; ++i) {
        // The location is stored before `at` moves on, so a joint's forward axis points at its
        // child: with three joints the angles are 0, 15 and 30, and joint 2 lies 30 along joint
        // 1's direction. The step after the tip is not stored.
        chain[static_cast<size_t>(i)].Location = at;
        chain[static_cast<size_t>(i)].Rotation = {0.f, 15.f * static_cast<float>(i), 0.f};
        at += chain[static_cast<size_t>(i)].Rotation.GetForwardVector() * 30.f;
    }
    return chain;
}

}  // namespace

VESKA_IMPLEMENT_GAME_CLASS(ChainAnim, "/Game/Tests/Anim/ChainAnim")
void ChainAnim::RegisterReflection(ClassBuilder<ChainAnim>& b) {
    using T = ChainAnim;
    b.Property("Root", &T::Root, 0).Property("ToLocal", &T::ToLocal, 0).Property("Idle", &T::Idle, 0).Property("Machine", &T::Machine, 0);
    b.Property("ToComponent", &T::ToComponent, 0).Property("Solver", &T::Solver, 0).Property("Effector", &T::Effector, 0).Property("Flag", &T::Flag, 0);
}
void ChainAnim::InitializeClass(DynamicClass& cls) {
    // The graph refers to its skeleton by object path, so the skeleton has to exist before the
    // file is read.
    ChainSkeleton();
    std::string error;
    // The graph is kept on the class, not on an instance, so instances made by different tests
    // share one parsed graph. A failed read yields null, and the check below then prints the
    // reason.
    cls.AnimClassImplementation = ReadAnimGraph(cls, std::string(VESKA_TEST_DATA_DIR) + "/anim/FabrikChain.json", error);
    EXPECT_TRUE(cls.AnimClassImplementation) << error;
}

namespace {

TEST(FabrikSolverTest, ReachesAReachableTargetWithinPrecisionInTenIterationsKeepingBoneLengths) {
    struct Case {
        int bones;
        Vector target;
    };
    // Two bones reach only the sphere of their one length; longer chains reach inside it too.
    const Case cases[] = {{2, {0.f, 30.f, 0.f}}, {2, {0.f, 0.f, -30.f}}, {3, {20.f, 30.f, 10.f}},
                          {4, {40.f, 50.f, -20.f}}, {5, {-30.f, 60.f, 40.f}}, {5, {10.f, 10.f, 0.f}}};
    for (const Case& c : cases) {
        std::vector<Transform> chain = BentChain(c.bones);
        const std::vector<Transform> before = chain;
        // The last two arguments are the distance from tip to target that counts as reached, and
        // the iteration limit.
        const FabrikResult result = SolveFabrik(chain, c.target, 1.f, 10);
        SCOPED_TRACE(testing::Message() << c.bones << " bones to " << c.target.X << "," << c.target.Y << "," << c.target.Z);
        EXPECT_TRUE(result.changed);
        EXPECT_LE(result.iterations, 10);
        EXPECT_LE(Vector::Distance(chain.back().Location, c.target), 1.f);
        ExpectNear(chain.front().Location, before.front().Location);
        for (size_t i = 1; i < chain.size(); ++i) {
            // Lengths are held to 0.001 although the tip may miss by up to 1: the leftover error
            // shows in the tip's distance to the target, not in the bones.
            EXPECT_NEAR(Vector::Distance(chain[i - 1].Location, chain[i].Location), 30.f, 1e-3f) << "bone " << i;
            // Each joint turned with its bone: its old offset to the child, seen from the joint,
            // points the same way after the turn.
            const Vector local = before[i - 1].Rotation.UnrotateVector(before[i].Location - before[i - 1].Location);
            ExpectNear(chain[i - 1].Rotation.RotateVector(local), chain[i].Location - chain[i - 1].Location, 1e-2f);
        }
        EXPECT_EQ(chain.back().Rotation, before.back().Rotation) << "the tip's rotation is the node's to decide";
    }
}

TEST(FabrikSolverTest, DoesNothingWhenTheTipIsAlreadyThereAndStretchesTowardsWhatItCannotReach) {
    std::vector<Transform> chain = BentChain(4);
    const std::vector<Transform> before = chain;
    // Half a unit off is inside the precision of 1: the solver stops before its first pass, so the
    // poses below must be equal without a tolerance.
    const Vector nearTip = chain.back().Location + Vector{0.5f, 0.f, 0.f};
    const FabrikResult reached = SolveFabrik(chain, nearTip, 1.f, 10);
    EXPECT_FALSE(reached.changed);
    EXPECT_EQ(reached.iterations, 0);
    for (size_t i = 0; i < chain.size(); ++i) {
        EXPECT_EQ(chain[i].Location, before[i].Location);
        EXPECT_EQ(chain[i].Rotation, before[i].Rotation);
    }

    // Three bones of 30 reach 90, far short of 500, so the chain ends up straight along Z with its
    // joints at 0, 30, 60 and 90. It starts from the bent pose, which the first call left as it
    // was.
    const Vector far{0.f, 0.f, 500.f};
    EXPECT_TRUE(SolveFabrik(chain, far, 1.f, 10).changed);
    for (size_t i = 0; i < chain.size(); ++i) ExpectNear(chain[i].Location, {0.f, 0.f, 30.f * static_cast<float>(i)});
}

class ChainAnimTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProcessDeferredRegistrations();
        skeleton = ChainSkeleton();
        anim = NewObject<ChainAnim>(nullptr, "ChainAnim");
        anim->InitializeAnimation();
    }
    // The skeleton is left alive, because the class's graph and later tests go on using it.
    void TearDown() override { DestroyObject(anim); }
    // Reads the pose of the latest update, so call it after UpdateAnimation. The index is that of
    // BoneNames: 3 is the head, 4 the face.
    Vector Bone(int index) const { return anim->GetComponentSpacePose()[static_cast<size_t>(index)].Location; }

    Skeleton* skeleton = nullptr;
    ChainAnim* anim = nullptr;
};

// With the target on the head itself, half weight blends the reference pose with itself. What
// remains to test is the trip to component space and back, which must return the reference local
// pose.
TEST_F(ChainAnimTest, AnIdentityEffectorOnTheHeadLeavesTheReferencePose) {
    anim->UpdateAnimation(0.1f);
    const BonePose& local = anim->GetLocalPose();
    ASSERT_EQ(local.size(), 5u);
    for (size_t i = 0; i < local.size(); ++i) {
        ExpectNear(local[i].Location, skeleton->RefBonePose[i].Location, 1e-5f);
        EXPECT_TRUE(local[i].Rotation.Equals(skeleton->RefBonePose[i].Rotation)) << i;
    }
    ExpectNear(Bone(3), {0.f, 0.f, -110.f});
    ExpectNear(Bone(4), {0.f, 25.f, -110.f});
}

TEST_F(ChainAnimTest, AnEffectorOffsetMovesTheHeadHalfWayToTheSolvedChainAndTheFaceFollows) {
    // The head rests at Z = -110, so the target is (40, 0, -90). That is about 98.5 from the root,
    // within the chain's 110.
    anim->Effector.Location = {40.f, 0.f, 20.f};  // relative to the head joint
    anim->UpdateAnimation(0.1f);
    // The full solution, from the reference chain.
    std::vector<Transform> chain;
    const BonePose reference = LocalToComponent(*skeleton, skeleton->RefBonePose);
    // Root to head only: the face is not part of the chain and has to follow through its parent.
    for (int i = 0; i < 4; ++i) chain.push_back(reference[static_cast<size_t>(i)]);
    // The expected head position is taken from this solution, so precision and iteration limit
    // have to agree with those of the graph's solver.
    SolveFabrik(chain, {40.f, 0.f, -90.f}, 1.f, 10);
    ASSERT_LE(Vector::Distance(chain[3].Location, {40.f, 0.f, -90.f}), 1.f);

    // Half weight puts the head midway, near (20, 0, -100). That is roughly 22 from where it
    // started, so the next check tells a real move from a rounding difference.
    ExpectNear(Bone(3), (reference[3].Location + chain[3].Location) * 0.5f);
    EXPECT_GT(Vector::Distance(Bone(3), reference[3].Location), 10.f);
    // The face keeps its place relative to the head: it moved with it and turned with it.
    const BonePose& component = anim->GetComponentSpacePose();
    ExpectNear(component[4].Location, component[3].TransformPosition({0.f, 25.f, 0.f}));
    // And the local pose is the component pose taken apart again.
    const BonePose recomposed = LocalToComponent(*skeleton, anim->GetLocalPose());
    for (size_t i = 0; i < recomposed.size(); ++i) ExpectNear(recomposed[i].Location, component[i].Location);
}

TEST(AnimPoseGraphFileTest, BrokenPoseGraphsGiveOneLineErrors) {
    ProcessDeferredRegistrations();
    ChainSkeleton();
    auto* cls = Cast<DynamicClass>(ChainAnim::StaticClass());
    ASSERT_TRUE(cls);
    cls->GetDefaultObject();
    const std::string path = (TestFolder("anim-fabrik") / "BrokenPoseGraph.json").string();
    const std::string file = DisplayPath(path);
    // The root index is 2, so each case lists Idle as its third node. The string ends inside the
    // nodes array, which the loop closes.
    const std::string head = R"({"root": 2, "skeleton": "/Game/Tests/Anim/ChainSkeleton.ChainSkeleton", "machines": [], "nodes": [)";
    struct Case {
        std::string nodes;
        const char* error;
    };
    // First come links between nodes, then the solver's bones, then its copies. Node 7 is refused
    // because the nodes are 0 to 2, and "head" as root bone because it lies below "neck1" in the
    // skeleton.
    const Case cases[] = {
        {R"({"member": "Root", "values": {"Result": {"LinkID": 1}}}, {"member": "ToComponent"}, {"member": "Idle"})",
         R"(: node 0: "values.Result": node 1 yields a component-space pose, this link takes a local-space one)"},
        {R"({"member": "Root", "values": {"Result": {"LinkID": 1}}}, {"member": "ToLocal", "values": {"ComponentPose": {"LinkID": 2}}}, {"member": "Idle"})",
         R"(: node 1: "values.ComponentPose": node 2 yields no pose)"},
        {R"({"member": "Root", "values": {"Result": {"LinkID": 7}}}, {"member": "ToLocal"}, {"member": "Idle"})", R"(: node 0: "values.Result": no node 7)"},
        {R"({"member": "Root"}, {"member": "Solver", "values": {"TipBone": {"BoneName": "tail"}, "RootBone": {"BoneName": "root"}}}, {"member": "Idle"})",
         R"(: node 1: "values.TipBone": ChainSkeleton has no bone "tail")"},
        {R"({"member": "Root"}, {"member": "Solver", "values": {"TipBone": {"BoneName": "neck1"}, "RootBone": {"BoneName": "head"}}}, {"member": "Idle"})",
         R"(: node 1: "values.RootBone": "head" is not above "neck1")"},
        {R"({"member": "Root"}, {"member": "Solver", "values": {"TipBone": {"BoneName": "head"}, "RootBone": {"BoneName": "root"}, "EffectorTransformSpace": "BCS_BoneSpace"}}, {"member": "Idle"})",
         R"(: node 1: "values.EffectorTransformBone": no bone given)"},
        {R"({"member": "Root"}, {"member": "Solver", "copy": [{"from": "Effector", "to": "Target"}]}, {"member": "Idle"})",
         R"(: node 1: "copy"[0]: "to": AnimNode_Fabrik has no field "Target")"},
        {R"({"member": "Root"}, {"member": "Solver", "copy": [{"from": "Flag", "to": "EffectorTransform"}]}, {"member": "Idle"})",
         R"(: node 1: "copy"[0]: "from": ChainAnim_C has no Transform member "Flag")"},
        {R"({"member": "Root"}, {"member": "Solver", "copy": [{"from": "Effector"}]}, {"member": "Idle"})",
         R"(: node 1: "copy"[0]: "to": missing (only transition rules copy into their rule))"},
    };
    for (const Case& c : cases) {
        // The temporary stream closes at the end of this statement, so the text is written out
        // before ReadAnimGraph opens the file.
        std::ofstream(path) << head + c.nodes + "]}";
        std::string error;
        EXPECT_EQ(ReadAnimGraph(*cls, path, error), nullptr) << c.nodes;
        EXPECT_EQ(error, file + c.error) << c.nodes;
    }
}

}  // namespace
}  // namespace veska::test
