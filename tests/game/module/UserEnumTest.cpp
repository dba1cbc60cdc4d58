/*
 * Checks the five user enums of the game: their member names, values, display texts and lookup by
 * path. The expected table drives the first two tests, while the rest pick single enums to probe
 * values outside the member list and the printed dump. The failure reports are counted in state
 * shared by the whole process, so that test compares against a count taken at its start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Check.h"
#include "engine/object/Class.h"
#include "game/module/GameTypes.h"
#include "game/module/RunVeska.h"

using namespace veska;
using namespace veska::game;

namespace {

// There is no field for the value: a member's position in its list is the value it must have.
struct ExpectedMember {
    const char* name;
    const char* display;
    const char* key;  // nullptr: the plain text of the maximum member
};

// Holds a function instead of an enum pointer, so the enum is not fetched while the table is being
// built and a test can call the accessor twice to compare the results. The namespace is shared by
// all members that have a key.
struct ExpectedEnum {
    Enum* (*accessor)();
    const char* path;
    const char* textNamespace;
    std::vector<ExpectedMember> members;
};

// The table is built on the first call and shared by later ones. The lambdas capture nothing,
// which lets them convert to the plain function pointer of the accessor field.
const std::vector<ExpectedEnum>& Enums() {
    static const std::vector<ExpectedEnum> enums = {
        {[] { return StaticEnumOf(JobType{}); },
         "/Game/Blueprints/Upgrades/JobType.JobType",
         "[A3AA3504409A7AE94A20629620E42E67]",
         {{"JobType::NewEnumerator0", "Uniform", "D7851DDC441C33A330E067B9C851E171"},
          {"JobType::NewEnumerator1", "Ration", "B54D94A14CB82E3F006019800931EBA4"},
          {"JobType::NewEnumerator2", "Artillery", "57FB211443271EEB8E3C10AC35EBD648"},
          {"JobType::JobType_MAX", "Job Type MAX", nullptr}}},
        {[] { return StaticEnumOf(UpgradeType{}); },
         "/Game/Blueprints/Upgrades/UpgradeType.UpgradeType",
         "[4D2E3645439DE394D46F0997E14C9DE9]",
         {{"UpgradeType::NewEnumerator0", "Automatic", "730ED8DA48D914A3921F51B3EFC6F2A7"},
          {"UpgradeType::NewEnumerator1", "FasterCooldown", "38EF3F6B49F8BFC717798BA1334B8DF6"},
          {"UpgradeType::NewEnumerator2", "BetterQuality", "BAED29004DA2F838E8CEF18587B27F3E"},
          {"UpgradeType::UpgradeType_MAX", "Upgrade Type MAX", nullptr}}},
        {[] { return StaticEnumOf(AchievementType{}); },
         "/Game/Blueprints/Achievements/AchievementType.AchievementType",
         "[1AB84AC24678DB98F6EBAA9051C54C5C]",
         {{"AchievementType::NewEnumerator0", "Credit", "B96E49854F258A0963D946A95BDC0686"},
          {"AchievementType::NewEnumerator1", "CitizenLevel", "AC7E01F84CE4B653BEDD54ADF3C979A0"},
          {"AchievementType::NewEnumerator2", "Unlock", "345EB4364FFA2E48F638379A71E2AFFF"},
          {"AchievementType::NewEnumerator3", "Job", "E79813AB4E2BDD474FF5AFA7B9218258"},
          {"AchievementType::AchievementType_MAX", "Achievement Type MAX", nullptr}}},
        {[] { return StaticEnumOf(VESKA_PowerState{}); },
         "/Game/Blueprints/VESKA/VESKA_PowerState.VESKA_PowerState",
         "[50D6697C44959F84B48EA780584EA629]",
         {{"VESKA_PowerState::NewEnumerator0", "Active", "5068CDFA4C6458DD3FA9348E9721E3FB"},
          {"VESKA_PowerState::NewEnumerator1", "Standby", "214CDA9A4C6E32F5BF55FE845E13EE6E"},
          {"VESKA_PowerState::VESKA_MAX", "VESKA MAX", nullptr}}},
        {[] { return StaticEnumOf(TerminalUnlocks{}); },
         "/Game/Blueprints/Achievements/TerminalUnlocks.TerminalUnlocks",
         "[FACF31A94EE893C8A3EA33806B976E56]",
         {{"TerminalUnlocks::NewEnumerator0", "CheatTerminal", "E4C14EB34B1F798C8A0FD9B76180B23A"},
          {"TerminalUnlocks::NewEnumerator1", "WorkstationA", "3EDE75074CBAC7BB2BB5DEA22E68FE88"},
          {"TerminalUnlocks::NewEnumerator2", "WorkstationB", "5CB9100241B56432549C1185EC3F2C43"},
          {"TerminalUnlocks::NewEnumerator3", "WorkstationC", "F619441143B18B8B0FF563B45F9E8E28"},
          {"TerminalUnlocks::TerminalUnlocks_MAX", "Terminal Unlocks MAX", nullptr}}},
    };
    return enums;
}

class UserEnumTest : public ::testing::Test {
protected:
    // The lookups by path depend on this step, and it runs per test so that none relies on another
    // having run first.
    void SetUp() override { ProcessDeferredRegistrations(); }
};

}  // namespace

TEST_F(UserEnumTest, MembersAndDisplayTextsAreRegistered) {
    for (const ExpectedEnum& expected : Enums()) {
        SCOPED_TRACE(expected.path);
        Enum* e = expected.accessor();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->GetPathName(), expected.path);
        // The accessor must hand back the same enum on each call, not build a new one.
        EXPECT_EQ(expected.accessor(), e);
        EXPECT_FALSE(e->CppType().empty());
        // The maximum member counts too, so JobType has 4. A wrong count ends the test here,
        // because the loop indexes the enum's list by the expected size.
        ASSERT_EQ(e->NumEnums(), static_cast<int>(expected.members.size()));
        for (size_t value = 0; value < expected.members.size(); ++value) {
            const ExpectedMember& m = expected.members[value];
            SCOPED_TRACE(m.name);
            EXPECT_EQ(e->Enums()[value].first.str(), m.name);
            EXPECT_EQ(e->Enums()[value].second, static_cast<int64_t>(value));
            const Text text = e->GetDisplayNameTextByValue(static_cast<int64_t>(value));
            EXPECT_EQ(text.ToString(), m.display);
            // Members with a key must be localized and the maximum member must not be, so both
            // directions are checked; namespace and key are then compared just for the localized
            // ones.
            EXPECT_EQ(text.IsLocalized(), m.key != nullptr);
            if (m.key) {
                EXPECT_EQ(text.Namespace(), expected.textNamespace);
                EXPECT_EQ(text.Key(), m.key);
            }
        }
    }
}

// Both lookups, the general one and the one for deferred objects, must lead to the very object the
// accessor returns.
TEST_F(UserEnumTest, FoundByObjectPathAfterStartUp) {
    for (const ExpectedEnum& expected : Enums()) {
        SCOPED_TRACE(expected.path);
        EXPECT_EQ(FindObjectByPath(expected.path), expected.accessor());
        EXPECT_EQ(FindDeferredObjectByPath(expected.path), expected.accessor());
    }
}

// The value is taken modulo 256 before the member is looked up: 256 becomes 0, which is Uniform,
// and 259 becomes 3, the maximum member of JobType.
TEST_F(UserEnumTest, DisplayValueIsReducedToEightBits) {
    Enum* jobs = StaticEnumOf(JobType{});
    EXPECT_EQ(jobs->GetDisplayNameTextByValue(256).ToString(), "Uniform");
    EXPECT_EQ(jobs->GetDisplayNameTextByValue(256).Key(), "D7851DDC441C33A330E067B9C851E171");
    EXPECT_EQ(jobs->GetDisplayNameTextByValue(259).ToString(), "Job Type MAX");
    Enum* unlocks = StaticEnumOf(TerminalUnlocks{});
    // The same 259 again becomes 3, but this enum has four members before its maximum, so the
    // result is an ordinary member.
    EXPECT_EQ(unlocks->GetDisplayNameTextByValue(259).ToString(), "WorkstationC");
}

// The report comes once per enum for the whole process, so no test that runs earlier may ask
// JobType or VESKA_PowerState for an unknown value; the first increase expected here would then be
// missing.
TEST_F(UserEnumTest, UnknownValueGivesEmptyTextAndEnsuresOncePerEnum) {
    Enum* jobs = StaticEnumOf(JobType{});
    // Taken as a starting point because other tests in the process may already have raised the
    // count.
    const int before = EnsureReportCount();
    // JobType ends at 3, and 5 is below 256, so the reduction to eight bits does not turn it into
    // a known member.
    EXPECT_TRUE(jobs->GetDisplayNameTextByValue(5).IsEmpty());
    EXPECT_EQ(EnsureReportCount(), before + 1);
    EXPECT_EQ(LastEnsureMessage(), "Ensure condition failed: false");
    // A different unknown value on purpose: the text is empty again but the count stays, so the
    // limit is per enum and not per value.
    EXPECT_TRUE(jobs->GetDisplayNameTextByValue(200).IsEmpty());
    EXPECT_EQ(EnsureReportCount(), before + 1);
    // Another enum reports its own failure once.
    EXPECT_TRUE(StaticEnumOf(VESKA_PowerState{})->GetDisplayNameTextByValue(3).IsEmpty());
    // VESKA_PowerState ends at 2, so 3 is unknown here though JobType has a member for it. The
    // count rises although JobType has already reported.
    EXPECT_EQ(EnsureReportCount(), before + 2);
    EXPECT_TRUE(StaticEnumOf(VESKA_PowerState{})->GetDisplayNameTextByValue(3).IsEmpty());
    EXPECT_EQ(EnsureReportCount(), before + 2);
}

// The class dump option also accepts the path of an enum. It runs in a separate process, so the
// enum must be found after that program's own start-up.
TEST_F(UserEnumTest, DumpClassShowsAnEnumByPath) {
    int exitCode = -1;
    const std::string output = test::RunVeska("--dump-class /Game/Blueprints/VESKA/VESKA_PowerState.VESKA_PowerState", &exitCode);
    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(output.find("enum /Game/Blueprints/VESKA/VESKA_PowerState.VESKA_PowerState"), std::string::npos);
    // Each member line holds the value, the full name and the quoted display text. The first and
    // the last member are sampled, so the maximum member has to be listed as well.
    EXPECT_NE(output.find("  0 VESKA_PowerState::NewEnumerator0 \"Active\""), std::string::npos);
    EXPECT_NE(output.find("  2 VESKA_PowerState::VESKA_MAX \"VESKA MAX\""), std::string::npos);
}
