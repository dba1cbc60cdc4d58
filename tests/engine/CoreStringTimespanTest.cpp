/*
 * Checks splitting of strings, UTF-16 length of UTF-8 text and conversion between timespan parts
 * and ticks. Most cases sit in tables that are run through one loop, and the failing input is
 * streamed into the message.
 */
#include <gtest/gtest.h>

#include "engine/core/StringOps.h"
#include "engine/core/Timespan.h"

using namespace veska;

TEST(StringOpsTest, ParseIntoArraySplitsAndCulls) {
    using V = std::vector<std::string>;
    // The delimiter is a slash followed by the letter n, matched with case, so "/N" and a real
    // newline stay in the text. A lone trailing slash is ordinary text too. Culling drops empty
    // pieces: "/nA/n" gives one piece with it and three without.
    struct Case { const char* source; bool cull; V expected; };
    for (const Case& c : {Case{"Hello./nGoodbye.", true, V{"Hello.", "Goodbye."}}, Case{"A/n/nB", true, V{"A", "B"}},
                          Case{"A/n/nB", false, V{"A", "", "B"}}, Case{"/nA/n", true, V{"A"}}, Case{"/nA/n", false, V{"", "A", ""}},
                          Case{"/n/n", true, V{}}, Case{"", true, V{}}, Case{"", false, V{""}},
                          Case{"A/NB\nC", true, V{"A/NB\nC"}}, Case{"a/n/", true, V{"a", "/"}}}) {
        EXPECT_EQ(ParseIntoArray(c.source, "/n", c.cull), c.expected) << c.source;
    }
    // An empty delimiter splits nothing and returns the whole string as one piece.
    EXPECT_EQ(ParseIntoArray("abc", "", true), V{"abc"});
}

TEST(StringOpsTest, LengthCountsUtf16CodeUnits) {
    EXPECT_EQ(Utf16Length(""), 0);
    EXPECT_EQ(Utf16Length("Hello./nGoodbye."), 16);
    EXPECT_EQ(Utf16Length("\xC3\xA9t\xC3\xA9"), 3);          // été: two-byte characters count one
    EXPECT_EQ(Utf16Length("\xE2\x82\xAC"), 1);               // the euro sign
    EXPECT_EQ(Utf16Length("\xF0\x9F\x98\x80!"), 3);          // an emoji is a surrogate pair
    // 0xFF can't start a UTF-8 sequence, and 0xC3 opens a two-byte sequence that the end of the
    // string cuts off.
    EXPECT_EQ(Utf16Length("\xFF\xC3"), 2);                   // broken bytes count one each
}

TEST(TimespanTest, MakeAndBreakFoldIntoDaysHoursAndMinutes) {
    struct Case { int32_t seconds; TimespanParts parts; };
    // 86400 + 3600 + 61 seconds give one each of days, hours, minutes and seconds. A negative span
    // carries its sign in the parts: -61 seconds is -1 minute and -1 second, not -2 minutes and 59
    // seconds.
    for (const Case& c : {Case{25200, {0, 7, 0, 0, 0}}, Case{25259, {0, 7, 0, 59, 0}}, Case{25260, {0, 7, 1, 0, 0}},
                          Case{86399, {0, 23, 59, 59, 0}}, Case{86400 + 3600 + 61, {1, 1, 1, 1, 0}}, Case{-61, {0, 0, -1, -1, 0}}}) {
        const TimespanParts p = BreakTimespan(MakeTimespan(0, 0, 0, c.seconds, 0));
        EXPECT_EQ((std::vector<int32_t>{p.Days, p.Hours, p.Minutes, p.Seconds, p.Milliseconds}),
                  (std::vector<int32_t>{c.parts.Days, c.parts.Hours, c.parts.Minutes, c.parts.Seconds, c.parts.Milliseconds}))
            << c.seconds;
    }
    // A millisecond is 10000 ticks. The LL suffix keeps the sum in 64 bits, since even this short
    // span is 937840050000 ticks.
    EXPECT_EQ(MakeTimespan(1, 2, 3, 4, 5).Ticks, ((((1LL * 24 + 2) * 60 + 3) * 60 + 4) * 1000 + 5) * 10000);
    EXPECT_EQ(BreakTimespan(MakeTimespan(0, 0, 0, 0, 1999)).Milliseconds, 999);
    // Parts beyond the tick range saturate instead of overflowing.
    EXPECT_EQ(MakeTimespan(INT32_MAX, INT32_MAX, 0, 0, 0).Ticks, MakeTimespan(INT32_MAX, INT32_MAX, INT32_MAX, 0, 0).Ticks);
    // This many days is about 1.9e21 ticks, beyond 64 bits, so a wrapped result could come out
    // with the wrong sign.
    EXPECT_GT(MakeTimespan(INT32_MAX, 0, 0, 0, 0).Ticks, 0);
    EXPECT_LT(MakeTimespan(INT32_MIN, 0, 0, 0, 0).Ticks, 0);
}
