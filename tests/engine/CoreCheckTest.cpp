/*
 * Exercises non-fatal ensures, fatal checks and the capture of script messages. The report count
 * and the captured messages outlive a single call, so the tests compare against an earlier count
 * or clear the capture first.
 */
#include <gtest/gtest.h>

#include "engine/core/Check.h"
#include "engine/core/ScriptMessages.h"

using namespace veska;

namespace {
// Both calls in the test must pass through this one macro expansion: written out twice, they would
// be two sites and give two reports.
bool FailingEnsureSite() { return VESKA_ENSURE_TEXT(false, "0 == Things.Num()"); }
}  // namespace

TEST(CheckTest, EnsureReportsOncePerSiteAndGoesOn) {
    const int before = EnsureReportCount();
    EXPECT_FALSE(FailingEnsureSite());
    EXPECT_FALSE(FailingEnsureSite());
    EXPECT_EQ(EnsureReportCount(), before + 1);
    EXPECT_EQ(LastEnsureMessage(), "Ensure condition failed: 0 == Things.Num()");
    EXPECT_TRUE(VESKA_ENSURE(1 + 1 == 2));
}

TEST(CheckTest, FatalCheckStopsWithItsText) {
    // The pattern is a regular expression, hence the escaped brackets.
    EXPECT_DEATH(VESKA_CHECK_TEXT(false, "(Index >= 0) && (Index < 220)"),
                 "Fatal error: Assertion failed: \\(Index >= 0\\) && \\(Index < 220\\)");
}

TEST(CheckTest, ScriptMessagesAreCapturedWithSeverity) {
    ClearCapturedScriptMessages();
    ScriptError("Attempted to access index %d from array of length %d!", 0, 0);
    ScriptWarning("Divide by zero");
    ASSERT_EQ(CapturedScriptMessages().size(), 2u);
    EXPECT_EQ(CapturedScriptMessages()[0].severity, ScriptSeverity::Error);
    EXPECT_EQ(CapturedScriptMessages()[0].text, "Attempted to access index 0 from array of length 0!");
    EXPECT_EQ(CapturedScriptMessages()[1].severity, ScriptSeverity::Warning);
    EXPECT_TRUE(WasScriptMessageReported("Divide by zero"));
}
