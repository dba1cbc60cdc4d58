/*
 * Dumps a reflected class as text and lists the known classes, checking chosen lines of the output
 * rather than the whole.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/app/Inspect.h"
#include "engine/object/ReflectionFixtures.h"

using namespace veska;

TEST(InspectTest, DumpClassListsMembersAndFunctionsInOrder) {
    ProcessDeferredRegistrations();
    std::ostringstream out;
    ASSERT_TRUE(DumpType("/Game/Tests/Counter.Counter_C", out));
    const std::string text = out.str();
    EXPECT_NE(text.find("parent: /Script/CoreUObject.Object"), std::string::npos);
    EXPECT_NE(text.find("config: Engine"), std::string::npos);
    // The property appears under its registered name, space included, and not as the C++ member
    // ShadowCount.
    EXPECT_NE(text.find("  HUD Reference : int32 [Edit|BlueprintVisible|NativePublic]"), std::string::npos);
    EXPECT_NE(text.find("  Describe(Scale: int32, out Positive: bool, out Scaled: int32) [Native|Public|HasOutParms|BlueprintCallable]"),
              std::string::npos);
    EXPECT_NE(text.find("  Label() -> FString"), std::string::npos);
    // Compares positions within one string: Count has to be printed before Rate, the order in
    // which they are registered.
    EXPECT_LT(text.find("  Count :"), text.find("  Rate :"));

    std::ostringstream missing;
    EXPECT_FALSE(DumpType("/Game/Tests/Nothing.Nothing_C", missing));

    std::ostringstream list;
    ListClasses(list);
    EXPECT_NE(list.str().find("/Game/Tests/DoubleCounter.DoubleCounter_C\n"), std::string::npos);
}
