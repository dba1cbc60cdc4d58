// The engine configuration: the game's own file names a game instance class, a start level and
// the input map the game binds by name; broken configurations name the file and the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/content/ContentError.h"
#include "engine/content/EngineConfig.h"
#include "engine/object/Class.h"
#include "engine/world/GameInstance.h"
#include "TestFolder.h"

namespace veska {
namespace {

TEST(EngineConfigTest, TheGamesConfigurationHasEveryBindingItUses) {
    // Runs before the lookup by path below, so that classes whose registration was deferred can be
    // found.
    ProcessDeferredRegistrations();
    EngineConfig config;
    std::string error;
    // Fatal on failure, since everything below reads the loaded configuration; the loader's
    // message is printed with the failure.
    ASSERT_TRUE(LoadEngineConfig(ContentDir() + "/config.json", config, error)) << error;
    Class* instance = FindClassByPath(config.gameInstanceClass);
    ASSERT_NE(instance, nullptr) << config.gameInstanceClass;
    // A path can name an existing class of the wrong kind, so being found is not enough: the class
    // has to derive from GameInstance.
    EXPECT_TRUE(instance->IsChildOf(GameInstance::StaticClass()));
    // The start level is a bare name without folder or extension: "Demo" would stand for
    // levels/Demo.json in the content folder.
    EXPECT_TRUE(std::filesystem::exists(ContentDir() + "/levels/" + config.startLevel + ".json")) << config.startLevel;

    const InputMap& input = config.input;
    // A missing action counts as an unbound key: the null test comes first, so the check fails
    // cleanly instead of dereferencing null.
    const auto hasActionKey = [&](const char* action, const char* key) {
        const InputActionMapping* a = input.FindAction(Name(action));
        return a && std::find(a->keys.begin(), a->keys.end(), Name(key)) != a->keys.end();
    };
    EXPECT_TRUE(hasActionKey("Interact", "E"));
    EXPECT_TRUE(hasActionKey("IncrementCredits", "C"));
    EXPECT_TRUE(hasActionKey("IncrementCP", "V"));
    EXPECT_TRUE(hasActionKey("Pause", "Escape"));
    // Exact equality, unlike the checks above: a second action bound to E would fail here too.
    EXPECT_EQ(input.ActionsOfKey(Name("E")), std::vector<Name>{Name("Interact")});

    struct AxisKey {
        const char* axis;
        const char* key;
        float scale;
    };
    // Opposite directions share one axis and differ in sign, as W gives 1 and S gives -1 on
    // MoveForward. The rows are required bindings; an axis may hold further keys.
    const AxisKey axes[] = {
        {"MoveForward", "W", 1.f},  {"MoveForward", "S", -1.f},         {"MoveRight", "D", 1.f},
        {"MoveRight", "A", -1.f},   {"Turn", "MouseX", 1.f},            {"LookUp", "MouseY", -1.f},
        {"TurnRate", "Gamepad_RightX", 1.f}, {"LookUpRate", "Gamepad_RightY", 1.f},
    };
    for (const AxisKey& expected : axes) {
        const InputAxisMapping* axis = input.FindAxis(Name(expected.axis));
        ASSERT_NE(axis, nullptr) << expected.axis;
        auto key = std::find_if(axis->keys.begin(), axis->keys.end(), [&](const InputAxisKey& k) { return k.key == Name(expected.key); });
        // Has to stop the test, because the next line reads the scale through this iterator.
        ASSERT_NE(key, axis->keys.end()) << expected.axis << " " << expected.key;
        EXPECT_FLOAT_EQ(key->scale, expected.scale) << expected.axis << " " << expected.key;
    }
    EXPECT_NE(std::find(input.keys.begin(), input.keys.end(), Name("LeftMouseButton")), input.keys.end());
    // Motion blur starts off, as the game instance's option does.
    const auto blur = std::make_pair(std::string("r.DefaultFeature.MotionBlur"), std::string("0"));
    // The console entries are pairs of strings, so the value is compared as "0"; the number 0 is
    // refused by the loader, as a case in the next test shows.
    EXPECT_NE(std::find(config.console.begin(), config.console.end(), blur), config.console.end());
}

TEST(EngineConfigTest, BrokenConfigurationsNameTheField) {
    struct Case {
        const char* json;
        const char* error;  // after "<file>: "
    };
    // The later object cases fill in both required fields, so that the error comes from the input
    // or console part and not from a missing field.
    const Case cases[] = {
        {R"({"startLevel": "Demo"})", R"("gameInstanceClass": missing)"},
        {R"({"gameInstanceClass": "/Game/X.X_C", "startLevel": 3})", R"("startLevel": expected a string, got 3)"},
        {R"({"gameInstanceClass": "/Game/X.X_C", "startLevel": "Demo", "input": {"actions": {"Jump": "Space"}}})",
         R"("input"."actions"."Jump": expected an array of key names, got "Space")"},
        {R"({"gameInstanceClass": "/Game/X.X_C", "startLevel": "Demo", "input": {"axes": {"Turn": [{"key": "MouseX", "scale": "x"}]}}})",
         R"("input"."axes"."Turn": expected {"key": name, "scale": number}, got an object)"},
        {R"([])", R"(expected an object)"},
        {R"({"gameInstanceClass": "/Game/X.X_C", "startLevel": "Demo", "console": {"r.DefaultFeature.MotionBlur": 0}})",
         R"("console"."r.DefaultFeature.MotionBlur": expected a value as a string, got 0)"},
        {R"({"gameInstanceClass": "/Game/X.X_C", "startLevel": "Demo", "console": ["r.DefaultFeature.MotionBlur 0"]})",
         R"("console": expected an object of variable values, got an array)"},
    };
    const std::string path = (veska::test::TestFolder("engine-config") / "config.json").string();
    for (const Case& c : cases) {
        // The temporary stream truncates the file and closes it at the end of this statement, so
        // the loader reads the complete text of this case.
        std::ofstream(path) << c.json;
        // Fresh for each case, so that a message left from the previous one cannot satisfy the
        // comparison.
        EngineConfig config;
        std::string error;
        EXPECT_FALSE(LoadEngineConfig(path, config, error)) << c.json;
        EXPECT_EQ(error, path + ": " + c.error);
    }
    std::ofstream(path) << "{\"startLevel\": ";
    EngineConfig config;
    std::string error;
    EXPECT_FALSE(LoadEngineConfig(path, config, error));
    // The words after the prefix depend on the JSON parser, so only the start is compared: rfind
    // from position 0 returns 0 exactly when the message begins with the prefix.
    EXPECT_EQ(error.rfind(path + ": not valid JSON: ", 0), 0u) << error;
}

}  // namespace
}  // namespace veska
