// Rules the shipped levels must keep, over every file in content/levels: each level loads without a
// warning, a broken copy of it gives one line naming the file, the levels the game opens by name
// exist, and the placed values keep the invariants the game's code does not check itself (a
// default that would play the wrong line, a cooldown shorter than the delay it must outlast).
// A rule reads members by their registered names, so it is written before its class is built; a
// rule whose class has no members yet is skipped by naming what it waits on in its row.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "engine/app/Engine.h"
#include "engine/content/ContentError.h"
#include "engine/content/LevelLoader.h"
#include "engine/core/ScriptMessages.h"
#include "engine/object/Class.h"
#include "engine/world/World.h"
#include "game/module/Goal.h"
#include "game/module/VO_Sequence.h"
#include "TestFolder.h"

namespace veska::test {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> ShippedLevels() {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(fs::path(VESKA_DEFAULT_CONTENT_DIR) / "levels"))
        if (entry.path().extension() == ".json") out.push_back(entry.path());
    std::sort(out.begin(), out.end());
    return out;
}

// A member by registered name, as its C++ type; nullopt (and a problem) when it is missing.
template <typename T>
std::optional<T> Member(Object& object, const char* name, std::vector<std::string>& problems) {
    const Property* p = object.FindProperty(Name(name));
    if (!p) {
        problems.push_back(object.GetClass()->GetName() + " has no member \"" + std::string(name) + "\"");
        return std::nullopt;
    }
    const std::any value = p->Type().read(p->ValuePtr(&object));
    if (const T* v = std::any_cast<T>(&value)) return *v;
    // Appended, not prepended to a temporary: GCC's -O3 reports the prepend as overlapping copies.
    std::string problem = "\"";
    problem.append(name).append("\" is a ").append(p->Type().name());
    problems.push_back(std::move(problem));
    return std::nullopt;
}

size_t ArrayNum(Object& object, const char* name, std::vector<std::string>& problems) {
    const Property* p = object.FindProperty(Name(name));
    if (!p || !p->Type().arrayNum) {
        problems.push_back(object.GetClass()->GetName() + " has no array \"" + std::string(name) + "\"");
        return 0;
    }
    return p->Type().arrayNum(p->ValuePtr(&object));
}

Actor* First(World& world, const char* classPath) {
    Class* cls = FindClassByPath(classPath);
    const auto all = cls ? world.GetAllActorsOfClass(cls) : std::vector<Actor*>{};
    return all.empty() ? nullptr : all[0];
}

constexpr const char* kAchievements = "/Game/Blueprints/Achievements/AchievementManager.AchievementManager_C";
constexpr const char* kDialog = "/Game/Blueprints/AudioSystem/DialogController.DialogController_C";
constexpr const char* kExchange = "/Game/Blueprints/Terminals/CheatTerminal.CheatTerminal_C";
constexpr const char* kWatchingHead = "/Game/Blueprints/VESKA/VESKAHead.VESKAHead_C";
// The exchange screen unlocks 5.0 s after the gift; a cooldown started at the gift must outlast it.
constexpr float kGiftDelay = 5.f;

using Problems = std::vector<std::string>;
struct Rule {
    const char* name;
    const char* classPath;  // checked on every placed actor of the class
    const char* waitsOn;    // non-empty: skipped until that subsystem lands on main
    std::function<void(Actor&, World&, Problems&)> check;
};

void GoalSequences(Actor& manager, World& world, Problems& problems) {
    // A goal without a voice needs -1: the default 0 plays the first sequence.
    Actor* dialog = First(world, kDialog);
    const size_t sequences = dialog ? ArrayNum(*dialog, "Voice Over Sequences", problems) : 0;
    const Class* cls = manager.GetClass();
    for (const auto& p : cls->OwnProperties()) {
        const std::any value = p->Type().read(p->ValuePtr(&manager));
        std::vector<game::Goal> goals;
        if (const auto* list = std::any_cast<std::vector<game::Goal>>(&value)) goals = *list;
        else if (const auto* single = std::any_cast<game::Goal>(&value)) goals = {*single};
        for (size_t i = 0; i < goals.size(); ++i) {
            const int32_t s = goals[i].VOSequence;
            if (s != -1 && (s < 0 || size_t(s) >= sequences))
                problems.push_back(p->GetName() + "[" + std::to_string(i) + "]: VOSequence " + std::to_string(s) + " is neither -1 nor one of the " +
                                   std::to_string(sequences) + " sequences of the dialogue controller");
        }
    }
}

void VoiceLines(Actor& dialog, World&, Problems& problems) {
    const auto newSystem = Member<bool>(dialog, "UseNewVOSystem", problems);
    if (!newSystem || !*newSystem) return;
    const auto sequences = Member<std::vector<game::VO_Sequence>>(dialog, "Voice Over Sequences", problems);
    for (size_t s = 0; sequences && s < sequences->size(); ++s)
        for (size_t l = 0; l < (*sequences)[s].VOSequence.size(); ++l)
            if (!(*sequences)[s].VOSequence[l].VOAudio)
                problems.push_back("Voice Over Sequences[" + std::to_string(s) + "][" + std::to_string(l) + "] has no VOAudio, which the new system plays");
}

const Rule kRules[] = {
    {"every VOSequence is -1 or a sequence of the dialogue controller", kAchievements, "", GoalSequences},
    {"TerminalUnlockVO holds an entry per job type", kAchievements, "",
     [](Actor& a, World&, Problems& p) {
         if (const size_t n = ArrayNum(a, "TerminalUnlockVO", p); n < 3) p.push_back("TerminalUnlockVO has " + std::to_string(n) + " entries");
     }},
    {"the exchange has a rate for every sale up to the cheat target", kExchange, "",
     [](Actor& a, World& w, Problems& p) {
         Actor* manager = First(w, kAchievements);
         const auto target = manager ? Member<int32_t>(*manager, "CheatsTarget", p) : std::nullopt;
         const size_t rates = ArrayNum(a, "ExchangeRates", p);
         if (target && rates < size_t(std::max(0, *target))) p.push_back(std::to_string(rates) + " exchange rates, CheatsTarget " + std::to_string(*target));
     }},
    {"the exchange's cooldown outlasts the gift's delay", kExchange, "",
     [](Actor& a, World&, Problems& p) {
         if (const auto min = Member<float>(a, "MinCooldown", p); min && *min <= kGiftDelay) p.push_back("MinCooldown " + std::to_string(*min));
     }},
    {"the watching head has look times and targets", kWatchingHead, "",
     [](Actor& a, World&, Problems& p) {
         const auto min = Member<float>(a, "MinLookTime", p), max = Member<float>(a, "MaxLookTime", p);
         if (min && max && (*min <= 0.f || *max < *min)) p.push_back("look times " + std::to_string(*min) + " to " + std::to_string(*max));
         if (ArrayNum(a, "Targets", p) == 0) p.push_back("no Targets");
     }},
    {"barks wait a while", kDialog, "",
     [](Actor& a, World&, Problems& p) {
         const auto min = Member<float>(a, "Barks_MinWaitTime", p), max = Member<float>(a, "Barks_MaxWaitTime", p);
         if (min && max && (*min <= 0.f || *max <= 0.f)) p.push_back("bark waits " + std::to_string(*min) + " to " + std::to_string(*max));
     }},
    {"the new voice system has every line's audio", kDialog, "", VoiceLines},
};

// Rooms that place the achievement manager, the dialogue controller or the exchange bare, only for
// the HUD to link to, or with a few short values to show one subsystem at work (three rates, no
// barks): their placed values are not the game's, and the placed-value rules leave them out.
constexpr const char* kLinkTargetRooms[] = {"HudRoom", "PlayerRoom", "AchievementRoom", "ExchangeRoom"};
bool LinkTargetsOnly(const std::string& level) {
    return std::any_of(std::begin(kLinkTargetRooms), std::end(kLinkTargetRooms), [&](const char* room) { return level == room; });
}

class ContentRulesTest : public ::testing::Test {
protected:
    void SetUp() override { ProcessDeferredRegistrations(); }
};

// The levels the game opens by name; a row that waits names the branch that brings the level.
struct NamedLevel {
    const char* name;
    const char* waitsOn;
};
constexpr NamedLevel kNamedLevels[] = {{"MainMenu", ""}, {"Apartment_PERSISTENT", ""}};

TEST_F(ContentRulesTest, TheLevelsTheGameOpensByNameExist) {
    for (const NamedLevel& level : kNamedLevels) {
        const bool exists = fs::exists(fs::path(VESKA_DEFAULT_CONTENT_DIR) / "levels" / (std::string(level.name) + ".json"));
        if (*level.waitsOn) EXPECT_FALSE(exists) << level.name << " has landed: its row need not wait on " << level.waitsOn << " any more";
        else EXPECT_TRUE(exists) << level.name;
    }
}

// Warnings a demonstration room raises on purpose, to show how the game meets bad values.
struct ShownWarning {
    const char* level;
    const char* message;
};
constexpr ShownWarning kShownWarnings[] = {
    {"ObjectsRoom", "Attempted to access index 2 from array of length 2!"},  // the wall listener told a level past its last lock
};
bool Shown(const std::string& level, const std::string& message) {
    return std::any_of(std::begin(kShownWarnings), std::end(kShownWarnings), [&](const ShownWarning& w) { return level == w.level && message == w.message; });
}

TEST_F(ContentRulesTest, EveryLevelLoadsWithoutAWarningAndKeepsTheRules) {
    ASSERT_FALSE(ShippedLevels().empty());
    for (const fs::path& path : ShippedLevels()) {
        SCOPED_TRACE(path.filename().string());
        // A second of play: construction, begin play, the script's first steps and the first ticks.
        {
            ClearCapturedScriptMessages();
            Engine engine;
            engine.PreInit({"", path.stem().string()});
            std::string error;
            ASSERT_TRUE(engine.Init(error)) << error;
            for (int frame = 0; frame < 60 && !engine.IsQuitRequested() && engine.CurrentLevelName() == path.stem().string(); ++frame) engine.Tick(1.f / 60.f);
            std::map<std::string, int> messages;
            for (const ScriptMessage& m : CapturedScriptMessages())
                if (!Shown(path.stem().string(), m.text)) ++messages[m.text];
            for (const auto& [text, count] : messages) ADD_FAILURE() << "script message: " << text << " (" << count << " times)";
            if (LevelScript* script = engine.GetLevelScript())
                for (const std::string& e : script->Errors()) ADD_FAILURE() << "level script: " << e;
        }
        LevelFile file;
        std::string error;
        ASSERT_TRUE(ReadLevelFile(path.string(), file, error)) << error;
        auto level = LoadLevel(file, nullptr, error);
        ASSERT_TRUE(level) << error;
        for (const Rule& rule : kRules) {
            if (*rule.waitsOn || LinkTargetsOnly(path.stem().string())) continue;
            Class* cls = FindClassByPath(rule.classPath);
            ASSERT_NE(cls, nullptr) << rule.classPath;
            for (Actor* actor : level->world->GetAllActorsOfClass(cls)) {
                Problems problems;
                rule.check(*actor, *level->world, problems);
                for (const std::string& p : problems) ADD_FAILURE() << actor->GetName() << ": " << rule.name << ": " << p;
            }
        }
        UnloadLevel(*level);
    }
}

// The rules that wait are named, so that the list of what is left stays true: once its class has
// the members it reads, a waiting rule's row must lose its "waits on".
TEST_F(ContentRulesTest, ARuleWaitsOnlyWhileItsClassLacksItsMembers) {
    for (const Rule& rule : kRules) {
        if (!*rule.waitsOn) continue;
        Class* cls = FindClassByPath(rule.classPath);
        ASSERT_NE(cls, nullptr) << rule.classPath;
        EXPECT_LT(cls->OwnProperties().size(), 3u) << rule.name << " waits on " << rule.waitsOn << ", but " << cls->GetName() << " has members now";
    }
}

TEST_F(ContentRulesTest, ABrokenCopyOfEachLevelGivesOneLineNamingTheFileAndTheActor) {
    const fs::path dir = veska::test::TestFolder("content-rules-broken");
    fs::create_directories(dir);
    for (const fs::path& path : ShippedLevels()) {
        SCOPED_TRACE(path.filename().string());
        nlohmann::json doc;
        std::ifstream(path) >> doc;
        ASSERT_TRUE(doc.contains("actors") && !doc["actors"].empty());
        const std::string actor = doc["actors"].back()["name"];
        doc["actors"].back()["class"] = "/Script/Nowhere.Gone";
        const fs::path broken = dir / path.filename();
        std::ofstream(broken) << doc.dump(1);
        LevelFile file;
        std::string error;
        ASSERT_TRUE(ReadLevelFile(broken.string(), file, error)) << error;
        EXPECT_FALSE(LoadLevel(file, nullptr, error));
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_NE(error.find(broken.filename().string()), std::string::npos) << error;
        EXPECT_NE(error.find("actor \"" + actor + "\": \"class\": no class \"/Script/Nowhere.Gone\""), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace veska::test
