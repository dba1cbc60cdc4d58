/*
 * Checks six script structs against a hand-written table and against live values. The table drives
 * the first two tests, which compare what registration produced: paths, member names, types and
 * order, and the plain-data and hash flags. Most of the later tests work on values, built through
 * a struct's own ops or declared directly, and exercise defaults, a write through a property,
 * copying and hashing. The last one runs the program with a dump option and reads its text. Struct
 * lookups rely on registrations having been processed, which the fixture does before each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Class.h"
#include "engine/object/Flags.h"
#include "game/module/GameTypes.h"
#include "game/module/RunVeska.h"

using namespace veska;
using namespace veska::game;

namespace {

// One table row. The accessor is kept as a function pointer and called inside the tests, after
// SetUp has run. The order of members matters, because the registration test compares them by
// index.
struct ExpectedStruct {
    ScriptStruct* (*accessor)();
    const char* path;
    bool plainData;
    bool hasHash;
    std::vector<std::pair<const char*, const char*>> members;  // registered name, type
};

// The table is built on the first call and shared by reference afterwards. Building it only takes
// the accessors' addresses, so no struct is looked up at that point.
const std::vector<ExpectedStruct>& Structs() {
    static const std::vector<ExpectedStruct> structs = {
        {&Achievement::StaticStruct, "/Game/Blueprints/Achievements/Achievement.Achievement", false, true,
         {{"AchievementName_3_6BCF35554469F2179D372D85DB8EE7CE", "FString"},
          {"Type_9_100D532C46AC8D7ED3490D9AA53D3C14", "AchievementType"},
          {"VoiceOver_10_66E3CCC748D2A5866326CF99CE955424", "SoundBase*"},
          {"Level_14_1674C5C24103E339898D1988ED84F5C1", "int32"}}},
        {&Goal::StaticStruct, "/Game/Blueprints/Achievements/Goal.Goal", false, false,
         {{"Target_8_1D1580EA41700F3B88A1DE916AAAF648", "int32"},
          {"Achieved_5_7920235148B3A2D9D440129D38666263", "bool"},
          {"VOSequence_17_9BDE607D4372ED5CBCD1D59F82B64312", "int32"},
          {"VoiceOver_11_B49E98294CDB0C40471AFABCE1473382", "VO_Data"},
          {"AchievementText_14_510F6B4D44BD57616D46DFA84F2A2E8F", "FText"}}},
        {&VO_Audio::StaticStruct, "/Game/Blueprints/AudioSystem/VO_Audio.VO_Audio", true, true,
         {{"HeadAudio_3_ED36F5EB441C85E01257C2A0E5214EB7", "SoundCue*"},
          {"Echo_5_8D8405BB4DCD13F23875B09C9FEEEDB4", "SoundCue*"}}},
        {&VO_Data::StaticStruct, "/Game/Blueprints/AudioSystem/VO_Data.VO_Data", false, true,
         {{"VOAudio_5_8EBB2A54405A70323846DEB5D02E6066", "SoundCue*"},
          {"VOAudioData_12_D6B2F0F146ABE3D42B59FEB2C88C60B8", "VO_Audio"},
          {"VOText_6_558ACE704BF56117F189D39E2C7FD157", "FString"},
          {"DelayTillNext_9_C8D84CE04E8E54562278ABAA45BF7E74", "float"}}},
        {&VO_Sequence::StaticStruct, "/Game/Blueprints/AudioSystem/VO_Sequence.VO_Sequence", false, false,
         {{"VOSequence_3_6D7C1C6C454011B01BA6EE839494211C", "TArray<VO_Data>"}}},
        {&UpgradeIncrease::StaticStruct, "/Game/Blueprints/Upgrades/UpgradeIncrease.UpgradeIncrease", true, true,
         {{"CitizenPoints_2_58E5FD1C4630FE4FABD2658BC6A2A71E", "int32"},
          {"Credit_4_96C2DA6C4337B861CB7DD8965C9F7F2A", "int32"}}},
    };
    return structs;
}

// A value made by the struct's own default construction, as the engine makes one.
class ConstructedValue {
public:
    // Rounds the byte size up to whole max_align_t blocks, which also gives the storage their
    // alignment. With 16-byte blocks, a size of 40 gives 40 / 16 + 1 = 3 blocks, and an exact 32
    // also gives 3, one of them spare. The array is not zeroed here, so the defaults a test reads
    // have to come from construct.
    explicit ConstructedValue(ScriptStruct* s)
        : struct_(s), storage_(new std::max_align_t[s->GetOps().size / sizeof(std::max_align_t) + 1]) {
        struct_->GetOps().construct(storage_.get());
    }
    // Destroys the value while its storage still exists, since storage_ is released only after
    // this body. The unique_ptr member rules out copying and the declared destructor rules out an
    // implicit move, so destroy runs once per construct.
    ~ConstructedValue() { struct_->GetOps().destroy(storage_.get()); }
    // The cast is unchecked: T must be the type whose ScriptStruct was given to the constructor.
    template <class T>
    T& As() { return *static_cast<T*>(static_cast<void*>(storage_.get())); }

private:
    ScriptStruct* struct_;
    std::unique_ptr<std::max_align_t[]> storage_;
};

// Sets only the text and the delay; the audio members keep the defaults of VO_Data.
VO_Data Line(const std::string& text, float delay) {
    VO_Data line;
    line.VOText = text;
    line.DelayTillNext = delay;
    return line;
}

class UserStructTest : public ::testing::Test {
protected:
    void SetUp() override { ProcessDeferredRegistrations(); }
};

}  // namespace

TEST_F(UserStructTest, MembersAreRegisteredUnderTheirFullNamesInOrder) {
    for (const ExpectedStruct& expected : Structs()) {
        SCOPED_TRACE(expected.path);
        ScriptStruct* s = expected.accessor();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->GetPathName(), expected.path);
        // A second call must return the same object, not build another one.
        EXPECT_EQ(expected.accessor(), s);
        EXPECT_EQ(FindObjectByPath(expected.path), s);
        // Fatal on a mismatch, because the loop below uses the table's count to index the
        // registered properties.
        ASSERT_EQ(s->Properties().size(), expected.members.size());
        for (size_t i = 0; i < expected.members.size(); ++i) {
            const Property& p = *s->Properties()[i];
            EXPECT_EQ(p.GetName(), expected.members[i].first);
            EXPECT_EQ(p.Type().name(), expected.members[i].second);
            // Compares the whole flag value, so an extra flag fails as much as a missing one.
            EXPECT_EQ(p.Flags(), PropertyFlags::EditAnywhere) << p.GetName();
            // Only the full registered name finds a member, never its design name.
            const std::string full = expected.members[i].first;
            EXPECT_EQ(s->FindPropertyByName(Name(full)), &p);
            // Cuts the name at its first underscore: Target_8_1D1580... becomes Target, which must
            // find nothing.
            EXPECT_EQ(s->FindPropertyByName(Name(full.substr(0, full.find('_')))), nullptr);
        }
    }
}

TEST_F(UserStructTest, PlainDataAndHashFlagsFollowEachStruct) {
    for (const ExpectedStruct& expected : Structs()) {
        SCOPED_TRACE(expected.path);
        ScriptStruct* s = expected.accessor();
        EXPECT_EQ(s->GetOps().plainData, expected.plainData);
        // Hashing does not follow from plain data: Achievement is not plain data yet has a hash,
        // while Goal has neither.
        EXPECT_EQ(s->GetOps().hasHash, expected.hasHash);
        const uint64_t derived = s->DerivedPropertyFlags();
        EXPECT_EQ((derived & PropertyFlags::IsPlainOldData) != 0, expected.plainData);
        // Both of these derived bits follow plainData: UpgradeIncrease expects the two set, Goal
        // expects the two clear.
        EXPECT_EQ((derived & PropertyFlags::NoDestructor) != 0, expected.plainData);
        EXPECT_EQ((derived & PropertyFlags::HasGetValueTypeHash) != 0, expected.hasHash);
    }
}

TEST_F(UserStructTest, DefaultsAreZeroAndEmpty) {
    // Built through the registered ops rather than as a plain local, so the construct entry itself
    // is under test. The checks go three levels down, from Goal to its VO_Data to that one's
    // VO_Audio.
    ConstructedValue goalValue(Goal::StaticStruct());
    Goal& goal = goalValue.As<Goal>();
    EXPECT_EQ(goal.Target, 0);
    EXPECT_FALSE(goal.Achieved);
    EXPECT_EQ(goal.VOSequence, 0);
    EXPECT_EQ(goal.VoiceOver.VOAudio.Get(), nullptr);
    EXPECT_EQ(goal.VoiceOver.VOAudioData.HeadAudio.Get(), nullptr);
    EXPECT_EQ(goal.VoiceOver.VOAudioData.Echo.Get(), nullptr);
    EXPECT_TRUE(goal.VoiceOver.VOText.empty());
    EXPECT_EQ(goal.VoiceOver.DelayTillNext, 0.0f);
    EXPECT_TRUE(goal.AchievementText.IsEmpty());

    ConstructedValue achievementValue(Achievement::StaticStruct());
    EXPECT_EQ(achievementValue.As<Achievement>().Type, AchievementType::Credit);
    EXPECT_EQ(achievementValue.As<Achievement>().Level, 0);
    ConstructedValue increase(UpgradeIncrease::StaticStruct());
    EXPECT_EQ(increase.As<UpgradeIncrease>().CitizenPoints, 0);
    EXPECT_EQ(increase.As<UpgradeIncrease>().Credit, 0);
}

TEST_F(UserStructTest, AchievedIsAWholeByteOfItsOwn) {
    ScriptStruct* s = Goal::StaticStruct();
    Goal goal;
    // Minus one sets every bit of the two int32 members, so a write to the bool that spilled into
    // either would change its value.
    goal.Target = -1;
    goal.VOSequence = -1;
    const Property* achieved = s->FindPropertyByName(Name("Achieved_5_7920235148B3A2D9D440129D38666263"));
    ASSERT_NE(achieved, nullptr);
    EXPECT_EQ(achieved->Type().kind, TypeKind::Bool);
    // Writes through the property, as code knowing only the registered name would. The value
    // travels as std::any holding a bool, and write reports whether it was accepted.
    ASSERT_TRUE(achieved->Type().write(achieved->ValuePtr(&goal), std::any(true)));
    EXPECT_TRUE(goal.Achieved);
    EXPECT_EQ(goal.Target, -1);
    EXPECT_EQ(goal.VOSequence, -1);
    // The language forbids sizeof on a bit-field, so turning Achieved into one would stop this
    // line from compiling.
    EXPECT_EQ(sizeof(goal.Achieved), 1u);
}

TEST_F(UserStructTest, SequenceCopiesOntoItselfAndOverALongerOne) {
    // The arguments are destination, source and element count.
    const auto copy = VO_Sequence::StaticStruct()->GetOps().copy;
    VO_Sequence sequence;
    sequence.VOSequence = {Line("one", 1.0f), Line("two", 2.0f)};
    // Source and destination are the same object here, so a copy that emptied the destination
    // first would lose both lines.
    copy(&sequence, &sequence, 1);
    ASSERT_EQ(sequence.VOSequence.size(), 2u);
    EXPECT_EQ(sequence.VOSequence[1].VOText, "two");

    VO_Sequence longer;
    longer.VOSequence = {Line("a", 0.5f), Line("b", 0.5f), Line("c", 0.5f)};
    // Three elements are overwritten by two, so the destination has to shrink and nothing of line
    // c may remain.
    copy(&longer, &sequence, 1);
    ASSERT_EQ(longer.VOSequence.size(), 2u);
    EXPECT_EQ(longer.VOSequence[0].VOText, "one");
    EXPECT_EQ(longer.VOSequence[1].VOText, "two");
    EXPECT_EQ(longer.VOSequence[1].DelayTillNext, 2.0f);

    // A run of records copies element by element.
    Achievement from[2];
    from[0].AchievementName = "first";
    from[1].AchievementName = "second";
    from[1].Type = AchievementType::Job;
    Achievement to[2];
    Achievement::StaticStruct()->GetOps().copy(to, from, 2);
    EXPECT_EQ(to[0].AchievementName, "first");
    EXPECT_EQ(to[1].AchievementName, "second");
    EXPECT_EQ(to[1].Type, AchievementType::Job);
}

TEST_F(UserStructTest, HashFollowsTheRegisteredMembers) {
    ScriptStruct* s = VO_Data::StaticStruct();
    // Equal members must give equal hashes; then only the text changes, which shows that VOText
    // takes part in the hash.
    VO_Data a = Line("hello", 1.0f);
    VO_Data b = a;
    EXPECT_EQ(s->HashValue(&a), s->HashValue(&b));
    b.VOText = "goodbye";
    EXPECT_NE(s->HashValue(&a), s->HashValue(&b));
}

TEST_F(UserStructTest, DumpClassShowsAStructByPath) {
    // Starts at a value other than success, so the zero expected below has to come from the run.
    int exitCode = -1;
    const std::string output = test::RunVeska("--dump-class /Game/Blueprints/Achievements/Goal.Goal", &exitCode);
    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(output.find("struct /Game/Blueprints/Achievements/Goal.Goal"), std::string::npos);
    EXPECT_NE(output.find("plain data: no, hash: no"), std::string::npos);
    EXPECT_NE(output.find("  Target_8_1D1580EA41700F3B88A1DE916AAAF648 : int32"), std::string::npos);
    // Compares text offsets. Target is the first member in Goal's row and AchievementText the
    // last, so the dump has to list them in registration order.
    EXPECT_LT(output.find("  Target_8_"), output.find("  AchievementText_14_"));
}
