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
        testing::internal::CaptureStderr();
        calls();
        log::Flush();
        return testing::internal::GetCapturedStderr();
    }
    Counter* counter = nullptr;
};

TEST_F(CallByNameTest, MatchingArgumentsArriveAndNothingIsReported) {
    const std::string log = Logged([&] {
        EXPECT_TRUE(CallByName(counter, "Add", Arg("Amount", 3)));
        EXPECT_FALSE(CallByName(nullptr, "Add", Arg("Amount", 3))) << "an absent neighbour";
        EXPECT_FALSE(CallEventIfImplemented(counter, "ReceiveTick", Arg("DeltaSeconds", 0.5f))) << "an event the class leaves out";
    });
    EXPECT_EQ(counter->Count, 3);
    EXPECT_EQ(log, "");
}

TEST_F(CallByNameTest, AMisspeltFunctionIsReportedOnceAndNotCalled) {
    const std::string log = Logged([&] {
        EXPECT_FALSE(CallByName(counter, "Ad", Arg("Amount", 3)));
        EXPECT_FALSE(CallByName(counter, "Ad", Arg("Amount", 3)));
    });
    EXPECT_EQ(log, "LogObject: Warning: Call of Ad on /Game/Tests/Calls.Calls: the class Counter_C has no such function\n");
    EXPECT_EQ(counter->Count, 0);
}

TEST_F(CallByNameTest, ADispatcherBoundToAMisspeltHandlerReportsItOnce) {
    MulticastDelegate fired;
    fired.AddDynamic(counter, "Addd");
    const std::string log = Logged([&] {
        fired.Broadcast({int32_t{2}});
        fired.Broadcast({int32_t{2}});
    });
    EXPECT_EQ(log, "LogObject: Warning: Call of Addd on /Game/Tests/Calls.Calls: the class Counter_C has no such function\n");
}

TEST_F(CallByNameTest, AMisspeltOrMistypedArgumentIsReportedOncePerParameterAndKeepsItsDefault) {
    const std::string log = Logged([&] {
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(CallByName(counter, "Add", Arg("Amout", 3)));
            EXPECT_TRUE(CallByName(counter, "Add", Arg("Amount", 3.f)));
            EXPECT_TRUE(CallByName(counter, "Add", Arg("ReturnValue", 3)));
        }
    });
    EXPECT_EQ(counter->Count, 0) << "every call added the default, zero";
    EXPECT_EQ(log,
              "LogObject: Warning: Argument Amout of Counter_C.Add names no parameter; the call goes on with its default\n"
              "LogObject: Warning: Argument Amount of Counter_C.Add is not of the parameter's type; the call goes on with its default\n"
              "LogObject: Warning: Argument ReturnValue of Counter_C.Add names no parameter; the call goes on with its default\n");
}

TEST(CallDepthTest, ADispatcherThatRingsItselfStopsWithOneErrorAndCallsWorkAfterwards) {
    ProcessDeferredRegistrations();
    Echo* echo = NewObject<Echo>(FindOrCreatePackage("/Game/Tests/Echo"), "Echo");
    echo->Rang.AddDynamic(echo, "Ring");
    ClearCapturedScriptMessages();
    echo->Ring(1);
    EXPECT_EQ(echo->Rings, 251) << "the first ring by hand, then 250 nested calls by name";
    ASSERT_EQ(CapturedScriptMessages().size(), 1u);
    EXPECT_EQ(CapturedScriptMessages()[0].text,
              "Script calls nested deeper than 250: the call of Ring on /Game/Tests/Echo.Echo is skipped");

    echo->Rang.RemoveDynamic(echo, "Ring");
    EXPECT_TRUE(CallByName(echo, "Ring", Arg("Amount", 1))) << "the depth is back to zero";
    EXPECT_EQ(echo->Rings, 252);
}

}  // namespace
}  // namespace veska::test
