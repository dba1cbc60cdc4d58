/*
 * Sets a reflected object's members to numbers, a reference, an array, an enum and a struct, then
 * looks each up as a property and checks the text made from its type and address.
 */
#include <gtest/gtest.h>

#include "engine/object/ReflectionFixtures.h"
#include "engine/object/ValueText.h"

using namespace veska;
using namespace veska::test;

TEST(ValueTextTest, EveryKindReadsAsShortText) {
    ProcessDeferredRegistrations();
    Counter* c = NewObject<Counter>(FindOrCreatePackage("/Game/Tests/Text"), "C1");
    c->Count = -3;
    c->Rate = 0.25f;
    c->Other = c;
    c->History = {1, 2};
    c->Tint = Colour::Blue;
    c->Stored = {4, "four"};
    struct Case {
        const char* member;
        const char* text;
    };
    // The enum reads as NewEnumerator2 although the code sets Blue: the text does not use the C++
    // enumerator's name.
    for (const Case& k : {Case{"Count", "-3"}, Case{"Rate", "0.25"}, Case{"Other", "/Game/Tests/Text.C1"}, Case{"History", "[1, 2]"},
                          Case{"Tint", "Colour::NewEnumerator2"},
                          Case{"Stored", "{First_2_0123456789ABCDEF0123456789ABCDEF=4, Second_3_0123456789ABCDEF0123456789ABCDEF=\"four\"}"}}) {
        Property* p = c->FindProperty(k.member);
        EXPECT_EQ(ValueToText(p->Type(), p->ValuePtr(c)), k.text) << k.member;
    }
    // The same member again without a target.
    c->Other.Reset();
    EXPECT_EQ(ValueToText(c->FindProperty("Other")->Type(), c->FindProperty("Other")->ValuePtr(c)), "none");
}
