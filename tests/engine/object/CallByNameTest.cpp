/*
 * Calls reflected functions by name with named arguments and checks both what each call did to the
 * object and the exact text it logged. The fixture makes a counter at a fixed path, which the
 * expected warnings repeat, and Logged captures stderr around a lambda, so a silent call shows as
 * an empty string. The last test has its own class, whose function broadcasts to a delegate bound
 * back to that same function, and so reaches the limit on nested calls.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/ScriptMessages.h"
#include "engine/object/CallByName.h"
#include "engine/object/Delegate.h"
#include "engine/object/ReflectionFixtures.h"

namespace veska::test {
namespace {

// Rings its own dispatcher from the function the dispatcher is bound to: a loop made of content.
class Echo : public Object {
    VESKA_CLASS(Echo, Object)

public:
    MulticastDelegate Rang;
    int32_t Rings = 0;
    // Counts before it broadcasts, so Rings equals the number of times this body ran; a nested
    // call that is skipped adds nothing.
    void Ring(int32_t Amount) {
        ++Rings;
        Rang.Broadcast({Amount});
    }
};
VESKA_IMPLEMENT_CLASS(Echo, "/Script/VeskaTests", "Echo", "Engine", 0)
void Echo::RegisterReflection(ClassBuilder<Echo>& b) { b.Function<&Echo::Ring>("Ring", {"Amount"}, FunctionFlags::Callable); }

class CallByNameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProcessDeferredRegistrations();
        counter = NewObject<Counter>(FindOrCreatePackage("/Game/Tests/Calls"), "Calls");
    }
    // What the calls logged.
    template <class F>
    std::string Logged(F calls) {
        log::Flush();  // what earlier calls left folded belongs to them, not to `calls`
        testing::internal::CaptureStderr();
        calls();
        // Flushed while the capture is still on, so that lines folded during `calls` end up in the
        // returned text.
        log::Flush();
        return testing::internal::GetCapturedStderr();
    }
    Counter* counter = nullptr;
};

TEST_F(CallByNameTest, MatchingArgumentsArriveAndNothingIsReported) {
    const std::string log = Logged([&] {
        EXPECT_TRUE(CallByName(counter, "Add", Arg("Amount", 3)));
        // A null target and an event left out both return false without a word, unlike the
        // misspelt function in the next test, which returns false and warns.
        EXPECT_FALSE(CallByName(nullptr, "Add", Arg("Amount", 3))) << "an absent neighbour";
        EXPECT_FALSE(CallEventIfImplemented(counter, "ReceiveTick", Arg("DeltaSeconds", 0.5f))) << "an event the class leaves out";
    });
    EXPECT_EQ(counter->Count, 3);
    EXPECT_EQ(log, "");
}

TEST_F(CallByNameTest, AMisspeltFunctionIsReportedOnceAndNotCalled) {
    const std::string log = Logged([&] {
        EXPECT_FALSE(CallByName(counter, "Ad", Arg("Amount", 3)));
        // The second call fails like the first, but the log below is compared whole, so it may add
        // neither a line nor a repeat count.
        EXPECT_FALSE(CallByName(counter, "Ad", Arg("Amount", 3)));
    });
    EXPECT_EQ(log, "LogObject: Warning: Call of Ad on /Game/Tests/Calls.Calls: the class Counter_C has no such function\n");
    EXPECT_EQ(counter->Count, 0);
}

TEST_F(CallByNameTest, ADispatcherBoundToAMisspeltHandlerReportsItOnce) {
    MulticastDelegate fired;
    // Bound outside Logged, so the captured warning has to come from a broadcast and not from
    // AddDynamic.
    fired.AddDynamic(counter, "Addd");
    const std::string log = Logged([&] {
        fired.Broadcast({int32_t{2}});
        fired.Broadcast({int32_t{2}});
    });
    EXPECT_EQ(log, "LogObject: Warning: Call of Addd on /Game/Tests/Calls.Calls: the class Counter_C has no such function\n");
}

TEST_F(CallByNameTest, AMisspeltOrMistypedArgumentIsReportedOncePerParameterAndKeepsItsDefault) {
    const std::string log = Logged([&] {
        // Two rounds of three faulty calls make six calls but three log lines. Each call still
        // returns true, because the function was found and ran.
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(CallByName(counter, "Add", Arg("Amout", 3)));
            // A float is not converted to the int32 parameter; if it were, the two rounds would
            // leave Count at 6.
            EXPECT_TRUE(CallByName(counter, "Add", Arg("Amount", 3.f)));
            // Add returns void and so has no ReturnValue to name; Label, which returns a string,
            // does.
            EXPECT_TRUE(CallByName(counter, "Add", Arg("ReturnValue", 3)));
        }
    });
    EXPECT_EQ(counter->Count, 0) << "every call added the default, zero";
    EXPECT_EQ(log,
              "LogObject: Warning: Argument Amout of Counter_C.Add names no parameter; the call goes on with its default\n"
              "LogObject: Warning: Argument Amount of Counter_C.Add is not of the parameter's type; the call goes on with its default\n"
              "LogObject: Warning: Argument ReturnValue of Counter_C.Add names no parameter; the call goes on with its default\n");
}

TEST_F(CallByNameTest, OutArgumentsComeBackAndAnUnwrittenOneKeepsTheCallersValue) {
    counter->Count = 4;
    bool positive = false;
    int32_t scaled = 0;
    int32_t reported = 7;
    std::string label;
    const std::string log = Logged([&] {
        // With Count 4 and Scale 3, Describe sets Positive from 4 > 0 and Scaled to 4 * 3 = 12.
        EXPECT_TRUE(CallByName(counter, "Describe", Arg("Scale", 3), Out("Positive", positive), Out("Scaled", scaled)));
        EXPECT_TRUE(CallByName(counter, "Label", Out("ReturnValue", label)));
        // At zero MaybeReport returns without writing, so `reported` keeps its 7 only if the
        // caller's value travels into the call as well as out of it.
        counter->Count = 0;
        EXPECT_TRUE(CallByName(counter, "MaybeReport", Out("Reported", reported)));
        int32_t untouched = 9;
        EXPECT_FALSE(CallByName(nullptr, "MaybeReport", Out("Reported", untouched)));
        EXPECT_EQ(untouched, 9) << "no call, no change";
    });
    EXPECT_TRUE(positive);
    EXPECT_EQ(scaled, 12);
    EXPECT_EQ(label, "counter");
    EXPECT_EQ(reported, 7) << "left unwritten by the callee";
    EXPECT_EQ(log, "");
}

TEST_F(CallByNameTest, AnOutArgumentThatMatchesNoOutParameterIsReportedAndReadsNothing) {
    counter->Count = 4;
    int32_t scale = 5;
    float scaled = -1.f;
    const std::string log = Logged([&] {
        // Scale is an input, so it cannot be asked for as an out, and Scaled is an int32 asked for
        // as a float. Describe still runs, but neither variable is written back.
        EXPECT_TRUE(CallByName(counter, "Describe", Out("Scale", scale), Out("Scaled", scaled)));
    });
    EXPECT_EQ(scale, 5);
    EXPECT_EQ(scaled, -1.f);
    EXPECT_EQ(log,
              "LogObject: Warning: Argument Scale of Counter_C.Describe names no out parameter; the call goes on with its default\n"
              "LogObject: Warning: Argument Scaled of Counter_C.Describe is not of the parameter's type; the call goes on with its default\n");
}

TEST(CallDepthTest, ADispatcherThatRingsItselfStopsWithOneErrorAndCallsWorkAfterwards) {
    ProcessDeferredRegistrations();
    Echo* echo = NewObject<Echo>(FindOrCreatePackage("/Game/Tests/Echo"), "Echo");
    echo->Rang.AddDynamic(echo, "Ring");
    ClearCapturedScriptMessages();
    // This direct C++ call does not count towards the depth. Each broadcast then makes one call by
    // name: 250 of them run and the next is skipped, which gives 1 + 250 = 251 rings.
    echo->Ring(1);
    EXPECT_EQ(echo->Rings, 251) << "the first ring by hand, then 250 nested calls by name";
    ASSERT_EQ(CapturedScriptMessages().size(), 1u);
    EXPECT_EQ(CapturedScriptMessages()[0].text,
              "Script calls nested deeper than 250: the call of Ring on /Game/Tests/Echo.Echo is skipped");

    // Unbound first, or the call below would ring itself down to the limit again instead of adding
    // one.
    echo->Rang.RemoveDynamic(echo, "Ring");
    EXPECT_TRUE(CallByName(echo, "Ring", Arg("Amount", 1))) << "the depth is back to zero";
    EXPECT_EQ(echo->Rings, 252);
}

}  // namespace
}  // namespace veska::test
