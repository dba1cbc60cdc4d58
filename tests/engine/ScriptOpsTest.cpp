/*
 * Checks the array and arithmetic helpers in their failure cases, where they report a message and
 * carry on with a fallback value. Reports land in a capture list that outlives a single call, and
 * the fixture empties it before each test. ExpectOnly then checks for exactly one message and
 * empties the list again, so a test can provoke several reports in turn. ExpectNone confirms that
 * the calls before it were silent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ScriptMessages.h"
#include "engine/core/ScriptOps.h"

using namespace veska;

namespace {
class ScriptOpsTest : public ::testing::Test {
protected:
    void SetUp() override { ClearCapturedScriptMessages(); }

    // Exactly one message was reported since the last check, with this severity and text.
    void ExpectOnly(ScriptSeverity severity, const std::string& text) {
        const auto& messages = CapturedScriptMessages();
        // Stops before messages[0] is read from an empty list. It leaves only this helper, not the
        // test, and skips the clearing below, so later checks in the same test can fail as a
        // consequence.
        ASSERT_EQ(messages.size(), 1u) << text;
        EXPECT_EQ(messages[0].severity, severity);
        EXPECT_EQ(messages[0].text, text);
        ClearCapturedScriptMessages();
    }
    void ExpectNone() { EXPECT_TRUE(CapturedScriptMessages().empty()); }
};
}  // namespace

TEST_F(ScriptOpsTest, OutOfRangeReadIsAnErrorAndGivesDefault) {
    const std::vector<std::string> names{"a", "b", "c"};
    EXPECT_EQ(ArrayGet(names, 2), "c");
    ExpectNone();
    struct Case { int32_t index; const char* text; };
    for (const Case& c : {Case{3, "Attempted to access index 3 from array of length 3!"},
                          Case{-1, "Attempted to access index -1 from array of length 3!"}}) {
        // A failed read yields a default-constructed element: an empty string here, 0 for the int
        // array below.
        EXPECT_EQ(ArrayGet(names, c.index), "");
        ExpectOnly(ScriptSeverity::Error, c.text);
    }
    const std::vector<int> empty;
    EXPECT_EQ(ArrayGet(empty, 0), 0);
    ExpectOnly(ScriptSeverity::Error, "Attempted to access index 0 from array of length 0!");

    std::vector<int> values{1, 2};
    *ArrayGetRef(values, 1) = 7;
    EXPECT_EQ(values[1], 7);
    // The pointer form has no default to return, so callers must check for null before they
    // dereference.
    EXPECT_EQ(ArrayGetRef(values, 2), nullptr);
    ExpectOnly(ScriptSeverity::Error, "Attempted to access index 2 from array of length 2!");
}

TEST_F(ScriptOpsTest, SetWarnsWithLastValidIndexOrGrows) {
    // A vector<bool> hands out proxy objects instead of bool references, so this also shows that
    // ArraySet copes with such elements.
    std::vector<bool> flags(3, false);
    ArraySet(flags, 1, true, false);
    EXPECT_EQ(flags, (std::vector<bool>{false, true, false}));
    ExpectNone();

    ArraySet(flags, 5, true, false);
    // The second number is the last valid index, 2 for three elements, whereas the read error
    // above reports the length.
    ExpectOnly(ScriptSeverity::Warning, "Attempted to set an invalid index on array [5/2]!");
    ArraySet(flags, -1, true, true);  // growing never applies to negative indices
    ExpectOnly(ScriptSeverity::Warning, "Attempted to set an invalid index on array [-1/2]!");
    EXPECT_EQ(flags.size(), 3u);

    std::vector<int> empty;
    ArraySet(empty, 0, 4, false);
    // For an empty array the message shows 0 as the last index, although ArrayLastIndex returns
    // -1.
    ExpectOnly(ScriptSeverity::Warning, "Attempted to set an invalid index on array [0/0]!");
    // Growing extends the array just far enough for index 2 and fills the slots before it with
    // defaults.
    ArraySet(empty, 2, 4, true);
    EXPECT_EQ(empty, (std::vector<int>{0, 0, 4}));
    ExpectNone();
}

TEST_F(ScriptOpsTest, ArrayEditing) {
    std::vector<int> values;
    EXPECT_EQ(ArrayLastIndex(values), -1);
    EXPECT_EQ(ArrayAdd(values, 5), 0);
    EXPECT_EQ(ArrayAdd(values, 3), 1);
    EXPECT_EQ(ArrayAdd(values, 5), 2);
    EXPECT_EQ(ArrayLength(values), 3);
    EXPECT_EQ(ArrayFind(values, 5), 0);
    EXPECT_EQ(ArrayFind(values, 9), -1);
    EXPECT_TRUE(ArrayContains(values, 3));

    EXPECT_TRUE(ArrayRemoveItem(values, 5));  // every equal element goes
    EXPECT_EQ(values, std::vector<int>{3});
    // Removing an absent item is no error: it returns false and reports nothing, or the
    // single-message check below would fail.
    EXPECT_FALSE(ArrayRemoveItem(values, 5));

    ArrayRemoveIndex(values, 1);
    ExpectOnly(ScriptSeverity::Warning, "Attempted to remove an item from an invalid index from array [1/0]!");
    ArrayRemoveIndex(values, 0);
    EXPECT_TRUE(values.empty());
    ExpectNone();

    values = {1, 2};
    ArrayClear(values);
    EXPECT_EQ(ArrayLength(values), 0);
}

TEST_F(ScriptOpsTest, IntegerDivisionAndModulo) {
    struct Case { int32_t a, b, quotient, remainder; };
    // Quotients truncate toward zero and the remainder takes the sign of the dividend: -7 / 2 is
    // -3 with remainder -1, since -3 * 2 - 1 = -7. INT32_MIN / -1 doesn't fit in an int32 and is
    // undefined for the plain C++ operator, so the helper must handle it apart. It gives INT32_MIN
    // without a warning.
    for (const Case& c : {Case{7, 2, 3, 1}, Case{-7, 2, -3, -1}, Case{7, -2, -3, 1}, Case{-5, 5, -1, 0},
                          Case{INT32_MIN, -1, INT32_MIN, 0}, Case{INT32_MAX, -1, -INT32_MAX, 0}}) {
        EXPECT_EQ(DivideInt(c.a, c.b), c.quotient) << c.a << " / " << c.b;
        EXPECT_EQ(ModuloInt(c.a, c.b), c.remainder) << c.a << " % " << c.b;
    }
    ExpectNone();
    EXPECT_EQ(DivideInt(7, 0), 0);
    ExpectOnly(ScriptSeverity::Warning, "Divide by zero");
    EXPECT_EQ(ModuloInt(7, 0), 0);
    ExpectOnly(ScriptSeverity::Warning, "Modulo by zero");
}

TEST_F(ScriptOpsTest, FloatDivision) {
    EXPECT_FLOAT_EQ(DivideFloat(12.f, 5.f), 2.4f);
    ExpectNone();
    // Negative zero compares equal to zero and must take the same path. Plain IEEE division would
    // give an infinity of either sign.
    for (float zero : {0.f, -0.f}) {
        EXPECT_EQ(DivideFloat(3.f, zero), 0.f);
        ExpectOnly(ScriptSeverity::Warning, "Divide by zero");
    }
}

TEST_F(ScriptOpsTest, AWarningEveryFrameKeepsTheCaptureBoundedAndTheLatestMessages) {
    // Reports three full windows and one more message. The lower bound of half a window leaves
    // room for dropping old messages in blocks instead of one at a time.
    for (size_t i = 0; i < 3 * kScriptMessageWindow; ++i) ScriptWarning("Divide by zero");
    ScriptError("the latest");
    const auto& messages = CapturedScriptMessages();
    EXPECT_LE(messages.size(), kScriptMessageWindow);
    EXPECT_GE(messages.size(), kScriptMessageWindow / 2);
    EXPECT_EQ(messages.back().text, "the latest");
    EXPECT_TRUE(WasScriptMessageReported("Divide by zero"));
    ClearCapturedScriptMessages();
}
