/*
 * Checks how names compare and how Text is built from numbers, from localized literals and from
 * plain strings. The number tests compare the finished string, so sign, padding and grouping are
 * tested together.
 */
#include <gtest/gtest.h>

#include "engine/core/Name.h"
#include "engine/core/Text.h"

using namespace veska;

TEST(NameTest, SameSpellingIsSameName) {
    EXPECT_EQ(Name("HUD Reference"), Name(std::string("HUD Reference")));
    // Comparison is case-sensitive: the two spellings differ only in the capital I.
    EXPECT_FALSE(Name("DIfference") == Name("Difference"));
    EXPECT_TRUE(Name().IsNone());
    EXPECT_EQ(Name("Move To Next Area").str(), "Move To Next Area");
}

TEST(TextTest, NumbersWithAndWithoutGrouping) {
    struct Case { int32_t value; bool grouping; const char* expected; };
    // Grouping starts at the fourth digit. The magnitude of INT32_MIN doesn't fit in an int32, so
    // the formatter can't simply negate the value in that type.
    for (const Case& c : {Case{0, true, "0"}, Case{999, true, "999"}, Case{1000, true, "1,000"},
                          Case{-1234567, true, "-1,234,567"}, Case{1234567, false, "1234567"},
                          Case{INT32_MIN, true, "-2,147,483,648"}}) {
        EXPECT_EQ(Text::AsNumber(c.value, c.grouping).ToString(), c.expected) << c.value;
    }
}

TEST(TextTest, NumbersWithDigitLimits) {
    struct Case { int32_t value; bool grouping; int32_t minDigits, maxDigits; const char* expected; };
    // The minimum pads with zeros and doesn't count the sign, so -5 with two digits is "-05".
    // Padding zeros are grouped like other digits: 12 with five is "00,012". The maximum keeps the
    // lowest digits, so 1234567 with three is "567". Zero still prints one digit when both limits
    // are 0.
    for (const Case& c : {Case{5, true, 2, 324, "05"}, Case{7, true, 1, 324, "7"}, Case{59, true, 2, 324, "59"},
                          Case{-5, true, 2, 324, "-05"}, Case{12, true, 5, 324, "00,012"}, Case{12, false, 5, 324, "00012"},
                          Case{1234567, true, 1, 324, "1,234,567"}, Case{1234567, true, 1, 3, "567"},
                          Case{0, true, 0, 0, "0"}, Case{INT32_MIN, false, 1, 324, "-2147483648"}}) {
        EXPECT_EQ(Text::AsNumber(c.value, c.grouping, c.minDigits, c.maxDigits).ToString(), c.expected) << c.value;
    }
}

TEST(TextTest, LiteralKeepsNamespaceKeyAndSource) {
    Text t = Text::Localized("[A3AA]", "D785", "Uniform");
    EXPECT_EQ(t.ToString(), "Uniform");
    EXPECT_EQ(t.Namespace(), "[A3AA]");
    EXPECT_EQ(t.Key(), "D785");
    EXPECT_TRUE(t.IsLocalized());
    // Text made from a plain string displays normally but doesn't count as localized.
    EXPECT_FALSE(Text::FromString("Job Type MAX").IsLocalized());
    EXPECT_TRUE(Text().IsEmpty());
}
