// Malformed content of every kind the fuzz targets found or were written to find: each reader
// turns it into one line naming the file and, where it can, the actor and field, quoting bad
// input escaped, and leaves nothing loaded. One table per reader: the input and the error it
// must give (a trailing "..." matches any rest, for the JSON parser's own words).
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "LevelFixtures.h"
#include "engine/app/PlayScript.h"
#include "engine/content/AssetRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/EngineConfig.h"
#include "engine/content/JsonValue.h"
#include "engine/content/LevelLoader.h"
#include "engine/object/Class.h"

namespace veska::test {
namespace {

namespace fs = std::filesystem;

// The rows are brace-initialised, so the order of the members matters: the text fed to the reader
// first, the message second.
struct Case {
    std::string input;
    std::string error;
};

// Shared by the tests of all four readers. The trace shows at most the first 120 bytes of the
// input, because one row is 200,000 brackets long and would flood a failure report.
void ExpectError(const std::string& error, const std::string& expected, const std::string& input) {
    SCOPED_TRACE(input.substr(0, 120));
    if (expected.ends_with("...")) {
        // The three dots are cut off and only that many leading bytes are compared. An error
        // shorter than the prefix just compares unequal, since substr from 0 clamps its length and
        // cannot throw.
        const std::string prefix = expected.substr(0, expected.size() - 3);
        EXPECT_EQ(error.substr(0, prefix.size()), prefix);
    } else {
        EXPECT_EQ(error, expected);
    }
    // This holds for the prefix rows too, where the rest of the message is otherwise unchecked.
    // The failure text goes through Escape so that the report itself stays readable.
    EXPECT_TRUE(IsPrintableUtf8(error)) << "a raw control byte or broken sequence in: " << Escape(error);
}

// Nested(2, "1") gives [[1]], and an empty inner text still gives valid JSON, since the innermost
// array is simply empty. The depth must not be negative: the cast to size_t would turn it into a
// huge length.
std::string Nested(int depth, const std::string& inner) { return std::string(size_t(depth), '[') + inner + std::string(size_t(depth), ']'); }

// A bare key and value without braces or commas, which each row supplies itself. Rows that splice
// it in name a class that resolves, so the error they expect comes from a later field.
const std::string kBox = R"("class": "/Script/LevelTests.LevelBox")";

// The faults lie at different depths: some stop the JSON parser, some the reading of fields, some
// only the making of the level. The test accepts an error from any of these stages, but checks
// after each row that the count of live objects is back where it started.
TEST(MalformedContentTest, LevelFilesGiveOneLineAndLeaveNothing) {
    const std::string file = "content/levels/Bad.json";
    // The sizes of the numbers pick the stage that fails. 1e400 is beyond a double (about
    // 1.8e308), so the parse fails; 1e39 fits a double but not a float (about 3.4e38), so the
    // parse succeeds and the field is refused. 4294967296 is 2^32, which would become 0 if cut to
    // 32 bits, and 18446744073709551615 is 2^64 - 1, the largest unsigned 64-bit value; both must
    // be quoted unchanged in the message.
    const Case cases[] = {
        {"", file + ": not valid JSON: ..."},
        {R"({"actors": [{"name": "A", )" + kBox + R"(, "location": [1e400, 0, 0]}]})", file + ": not valid JSON: a number out of range: ..."},
        {Nested(100000, ""), file + ": not valid JSON: nested deeper than 64 levels"},
        // The parser quotes what it last read; the message keeps none of the file's bytes.
        {"{\"actors\": \"secret; expected \x7f\x7f\n\"}",
         file + ": not valid JSON: [json.exception.parse_error.101] parse error at line 2, column 0: syntax error while parsing value - "
                "invalid string: control character U+000A (LF) must be escaped to \\\\u000A or \\\\n"},
        {R"({"actors": [{"name": "A", )" + kBox + R"(, "values": {"Goals": )" + Nested(70, "1") + "}}]}",
         file + ": not valid JSON: nested deeper than 64 levels"},
        {R"({"actors": [{"name": "A", )" + kBox + R"(, "location": [1e39, 0, 0]}]})",
         file + R"(: actor "A": "location": expected [x, y, z], got an array)"},
        {R"({"actors": [{"name": "A", )" + kBox + R"(, "values": {"Speed": 1e300}}]})", file + R"(: actor "A": member "Speed": expected a number, got 1e+300)"},
        {R"({"actors": [{"name": "A", )" + kBox + R"(, "values": {"Credit": 4294967296}}]})",
         file + R"(: actor "A": member "Credit": expected an integer, got 4294967296)"},
        {R"({"actors": [{"name": "A", )" + kBox + R"(, "values": {"Credit": 18446744073709551615}}]})",
         file + R"(: actor "A": member "Credit": expected an integer, got 18446744073709551615)"},
        {R"({"sequences": {"S": 1e300}})", file + R"(: sequence "S": expected a length in seconds, got 1e+300)"},
        {R"({"script": {"beginPlay": [{"do": "wait", "seconds": 1e300}]}})", file + R"(: script "beginPlay" step 1: "seconds": expected a number of seconds, got 1e+300)"},
        {R"({"script": {"beginPlay": [{"do": "addToViewport", "widget": "$w", "zOrder": 4294967296}]}})",
         file + R"(: script "beginPlay" step 1: "zOrder": expected an integer, got 4294967296)"},
        {"{\"act\\u0001ors\\n\": []}", file + R"(: unknown field "act\x01ors\n" (actors, sequences, sounds, player, script))"},
        {"{\"actors\": [{\"name\": \"A\\u007f\", \"class\": \"/Script/Nowhere.X\\t\"}]}", file + R"(: actor "A\x7f": "class": no class "/Script/Nowhere.X\t")"},
        {R"({"actors": [{"name": "A", )" + kBox + R"(, "values": {"Label": 3}}], "player": "A\u001b[2J"})",
         file + R"(: "player": no actor "A\x1b[2J" in the level)"},
        {R"({"actors": [{"name": "A", )" + kBox +
             R"(}], "script": {"beginPlay": [{"do": "call", "target": "A", "function": "GetComponentByClass", "args": {"ComponentClass": "/Script/Engine.Actor"}}]}})",
         file + R"(: script "beginPlay" step 1: parameter "ComponentClass": expected a class derived from ActorComponent, got Actor)"},
        {R"({"actors": [{"name": "A", )" + kBox + R"(, "values": {"Label": "\u007f"}}], "sequences": "\u007f"})",
         file + R"(: "sequences": expected an object of name to length in seconds, got "\u007f")"},
        // A C1 control (U+009B opens a terminal sequence) is escaped in quoted names and values alike.
        {"{\"actors\": [{\"name\": \"A\\u009b2J\", \"class\": \"/Script/Nowhere.X\"}]}", file + R"(: actor "A\xc2\x9b2J": "class": no class "/Script/Nowhere.X")"},
        {R"({"sequences": "\u009b2J"})", file + R"(: "sequences": expected an object of name to length in seconds, got "\u009b2J")"},
    };
    // Classes and their default objects are made once, on first use: warm them up.
    LevelFile warm;
    // One string serves the warm-up and all the rows, so a failing call has to replace its text; a
    // message appended to the previous one would not match.
    std::string error;
    // ASSERT and not EXPECT: if this good level does not load, the count taken below means nothing
    // and the rows are not worth running.
    ASSERT_TRUE(ReadLevelText(R"({"actors": [{"name": "A", )" + kBox + "}]}", file, warm, error)) << error;
    auto loaded = LoadLevel(warm, nullptr, error);
    ASSERT_TRUE(loaded) << error;
    // The level goes before the count is taken. Otherwise its own objects would be part of the
    // baseline, and the same number of leaked objects could hide behind them.
    UnloadLevel(*loaded);
    const int objectsBefore = LiveObjectCount();
    for (const Case& c : cases) {
        // A new LevelFile for each row, so that actors or scripts read from one input cannot reach
        // the next.
        LevelFile level;
        level.levelName = "Bad";
        // Text that is refused here skips the load; text that is accepted must then be refused by
        // LoadLevel with a null result. Either way the message ends up in the same string.
        if (ReadLevelText(c.input, file, level, error)) {
            EXPECT_EQ(LoadLevel(level, nullptr, error), nullptr) << c.input;
        }
        ExpectError(error, c.error, c.input);
        // Compared inside the loop so that the failure names the input that left something behind.
        // The baseline is not taken again, so a leak in one row also shows in the rows after it.
        EXPECT_EQ(LiveObjectCount(), objectsBefore) << "left behind by " << c.input.substr(0, 120);
    }
}

// The depth limit must not cost more than the parse: a long array of objects (a level of many
// actors) once took time quadratic in its length. The bound is many times what a Debug build
// needs; the old parser took some twenty seconds in Release.
TEST(MalformedContentTest, TheDepthLimitKeepsParsingLinearAndAllowsSixtyFourLevels) {
    // Builds [{},{},...] with no comma before the first element: 200,000 objects, 199,999 commas
    // and the two brackets make 600,001 bytes, all of it only two levels deep.
    std::string many = "[";
    for (int i = 0; i < 200000; ++i) many += i ? ",{}" : "{}";
    many += "]";
    nlohmann::json doc;
    std::string error;
    // The clock starts after the text is built, so only the parse is measured, and a steady clock
    // is not moved by changes to the system time.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(ParseJsonText(many, "many.json", doc, error)) << error;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(doc.size(), 200000u);
    EXPECT_LT(seconds, 3.0) << "200 000 empty objects";

    // The object counts as a level of its own: 63 arrays around it make exactly 64, the deepest
    // document that is accepted.
    EXPECT_TRUE(ParseJsonText(Nested(kMaxJsonDepth - 1, "{\"a\": 1}"), "deep.json", doc, error)) << error;
    // Shows that no level was dropped. The compact dump is 63 opening and 63 closing brackets
    // around {"a":1}, which has 7 characters: 2 * 64 - 2 + 7 = 133.
    EXPECT_EQ(doc.dump().size(), size_t(2 * kMaxJsonDepth - 2 + 7));
    // One array more gives 64 arrays and an object, 65 levels. An empty object counts just like a
    // filled one.
    EXPECT_FALSE(ParseJsonText(Nested(kMaxJsonDepth, "{}"), "deep.json", doc, error));
    EXPECT_EQ(error, "deep.json: not valid JSON: nested deeper than 64 levels");
}

// The level, configuration and play script readers must each look at the kind of file before
// reading it. The process id in the folder name keeps test processes that run at the same time
// apart.
TEST(MalformedContentTest, OnlyRegularFilesAreReadAsContent) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("malformed-" + std::to_string(::getpid()));
    // Level.json is a folder despite its name. Making it also makes its parent, which the next
    // line needs for its file.
    fs::create_directories(dir / "Level.json");
    std::ofstream(dir / "Empty.json").flush();
    LevelFile level;
    EngineConfig config;
    std::vector<PlayInput> inputs;
    std::string error;
    EXPECT_FALSE(ReadLevelFile((dir / "Level.json").string(), level, error));
    EXPECT_EQ(error, (dir / "Level.json").string() + ": not a regular file");
    EXPECT_FALSE(ReadLevelFile("/dev/zero", level, error));  // would never end
    EXPECT_EQ(error, "/dev/zero: not a regular file");
    // Reading this device would give an empty text and so a JSON error; the message expected here
    // proves that the kind of file was checked first.
    EXPECT_FALSE(LoadEngineConfig("/dev/null", config, error));
    EXPECT_EQ(error, "/dev/null: not a regular file");
    EXPECT_FALSE(ReadPlayScript(dir.string(), inputs, error));
    EXPECT_EQ(error, dir.string() + ": not a regular file");
    // An empty regular file passes the check of its kind and gets as far as the parser, so it
    // fails with the parser's message instead.
    EXPECT_FALSE(ReadLevelFile((dir / "Empty.json").string(), level, error));
    ExpectError(error, (dir / "Empty.json").string() + ": not valid JSON: ...", "empty");
    // A path that cannot even be looked up must come back as an ordinary error, not as an
    // exception from the file system.
    EXPECT_FALSE(ReadLevelFile((dir / std::string(5000, 'x')).string(), level, error));  // longer than a name may be
    EXPECT_TRUE(error.ends_with("x: cannot be read")) << error;
}

TEST(MalformedContentTest, ConfigurationsGiveOneLine) {
    const std::string path = ::testing::TempDir() + "/malformed-config-" + std::to_string(::getpid()) + ".json";
    // The two fields that open each row, without the braces, so that the fault under test is
    // always in the "input" part that follows.
    const std::string start = R"("gameInstanceClass": "/Game/X.X_C", "startLevel": "Demo")";
    const Case cases[] = {
        {"{" + start + R"(, "input": {"axes": {"Turn": [{"key": "MouseX", "scale": 1e400}]}}})", path + ": not valid JSON: a number out of range: ..."},
        {"{" + start + R"(, "input": {"axes": {"Turn": [{"key": "MouseX", "scale": 1e39}]}}})",
         path + R"(: "input"."axes"."Turn": expected {"key": name, "scale": number}, got an object)"},
        {"{" + start + R"(, "input": {"actions": {"Jump\u0007": [3]}}})", path + R"(: "input"."actions"."Jump\x07": expected a key name, got 3)"},
        {"{" + start + R"(, "input": )" + Nested(80, "") + "}", path + ": not valid JSON: nested deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the loader opens the path. Truncating keeps the tail of a longer earlier row
        // out of a shorter one.
        std::ofstream(path, std::ios::trunc) << c.input;
        EngineConfig config;
        std::string error;
        EXPECT_FALSE(LoadEngineConfig(path, config, error)) << c.input;
        ExpectError(error, c.error, c.input);
    }
}

TEST(MalformedContentTest, ManifestEntriesOfAWrongKindAreReportedNotFatal) {
    // The first row expects an error that names CheatTerminal_C as a user of the asset, so the
    // classes have to be registered before a registry is loaded.
    ProcessDeferredRegistrations();
    const std::string file = "content/assets.json";
    const std::string bench = R"("path": "/Game/Assets/Base/Environment/BenchScreens.BenchScreens")";
    const std::string tex = R"("path": "/Game/Tests/T.T", "class": "/Script/Engine.Texture2D")";
    // Rows about "band" cover both directions: the band pattern without one, and a band without
    // the pattern, where the look counts as "flat". [0.5, 0.2] is refused although both are valid
    // fractions, because the top would lie below the bottom.
    const Case cases[] = {
        {"{" + bench + R"(, "class": "/Script/Engine.Texture2D"})",
         file + R"(: asset "/Game/Assets/Base/Environment/BenchScreens.BenchScreens": class Texture2D, but CheatTerminal_C uses it as a StaticMesh)"},
        {R"({"path": "/Game/Tests/A.A", "class": "/Script/Engine.AnimationAsset"})", file + R"(: asset "/Game/Tests/A.A": class AnimationAsset is abstract)"},
        {"{" + tex + R"(, "look": {"pattern": 5}})", file + R"(: asset "/Game/Tests/T.T": "look": "pattern": expected flat, checker, stripes, frame or band, got 5)"},
        {"{" + tex + R"(, "look": {"pattern": "band"}})", file + R"(: asset "/Game/Tests/T.T": "look"."band": missing (the band pattern's [top, bottom]))"},
        {"{" + tex + R"(, "look": {"band": [0.1, 0.4]}})", file + R"(: asset "/Game/Tests/T.T": "look"."band": only the band pattern has one, this look is "flat")"},
        {"{" + tex + R"(, "look": {"symbol": "smiley"}})",
         file + R"(: asset "/Game/Tests/T.T": "look"."symbol": expected one of tick, cross, plus, lock, clock, gift, arrow, drop, bowl, envelope, cycle, target, eye, got "smiley")"},
        {"{" + tex + R"(, "look": {"pattern": "band", "band": [0.5, 0.2]}})",
         file + R"(: asset "/Game/Tests/T.T": "look"."band": expected [top, bottom], fractions of the height from 0 to 1, got an array)"},
        {"{" + tex + R"(, "size": [4294967296, 1]})", file + R"(: asset "/Game/Tests/T.T": "size": expected [width, height] in pixels, got an array)"},
        {"{" + tex + R"(, "look": {"colour": [1e39, 0, 0]}})", file + R"(: asset "/Game/Tests/T.T": "look"."colour": expected [r, g, b] or [r, g, b, a], got an array)"},
        {R"({"path": "/Game/Tests/S.S", "class": "/Script/Engine.SoundWave", "duration": 1e300})", file + R"(: asset "/Game/Tests/S.S": "duration": expected seconds, got 1e+300)"},
        {R"({"path": "/Game/Tests/S.S", "class": "/Script/Engine.SoundCue", "speech": 3})", file + R"(: asset "/Game/Tests/S.S": "speech": expected a text to speak, got 3)"},
        {"{\"path\": \"/Game/Tests/X\\u0001.X\", \"class\": \"/Script/Engine.Nothing\"}", file + R"(: asset "/Game/Tests/X\x01.X": unknown class "/Script/Engine.Nothing")"},
    };
    for (const Case& c : cases) {
        nlohmann::json doc;
        std::string error;
        // The entry is wrapped into a whole manifest that must parse, so that the error can only
        // come from the registry.
        ASSERT_TRUE(ParseJsonText(R"({"assets": [)" + c.input + "]}", file, doc, error)) << error;
        const int objectsBefore = LiveObjectCount();
        {
            // The block ends the registry's life before the objects are counted again; whatever it
            // made for the entry has to go with it.
            AssetRegistry registry;
            registry.Load(doc, file);
            // Exactly one error for one bad entry. ASSERT guards the indexing on the next line,
            // which would read past the end of an empty list.
            ASSERT_EQ(registry.Errors().size(), 1u) << c.input;
            ExpectError(registry.Errors()[0], c.error, c.input);
        }
        EXPECT_EQ(LiveObjectCount(), objectsBefore) << c.input;
    }
}

TEST(MalformedContentTest, PlayScriptLinesAreQuotedEscaped) {
    // The literal "\xc2\x9b" "2J" is split on purpose: a hex escape takes in every hex digit that
    // follows, so unsplit it would swallow the 2. 1e400 overflows a double, "nan" is a word that C
    // number parsing accepts, and 1e39 overflows a float; all three must be refused as numbers.
    const Case cases[] = {
        {"1e400 tap Pause", "p.play:1: expected a time in seconds first: 1e400 tap Pause"},
        {"nan tap Pause", "p.play:1: expected a time in seconds first: nan tap Pause"},
        {"1 axis Turn 1e39", "p.play:1: expected an axis name and a value: 1 axis Turn 1e39"},
        {"1 tap\x01Pause\x1b", "p.play:1: unknown input \"tap\\x01Pause\\x1b\" (press, release, tap, key, axis, move, look, mouse, click, open, console, wait, picture): 1 tap\\x01Pause\\x1b"},
        // C1 controls (U+009B opens a terminal sequence) and bytes of no valid UTF-8 sequence
        // (a lone continuation, an overlong form, a surrogate, a cut sequence) are escaped as
        // bytes; printable characters past ASCII stay as they are.
        {"1 tap\xc2\x9b" "2J", "p.play:1: unknown input \"tap\\xc2\\x9b2J\" (press, release, tap, key, axis, move, look, mouse, click, open, console, wait, picture): 1 tap\\xc2\\x9b2J"},
        {"1 \x80\xc0\xaf\xed\xa0\x80\xe2\x82", "p.play:1: unknown input \"\\x80\\xc0\\xaf\\xed\\xa0\\x80\\xe2\\x82\"..."},
        {"1 Ca\xc3\xa9\xe2\x82\xac\xf0\x9f\x99\x82", "p.play:1: unknown input \"Ca\xc3\xa9\xe2\x82\xac\xf0\x9f\x99\x82\"..."},
    };
    for (const Case& c : cases) {
        std::vector<PlayInput> inputs;
        std::string error;
        EXPECT_FALSE(ParsePlayScript(c.input, "p.play", inputs, error)) << c.input;
        ExpectError(error, c.error, c.input);
    }
}

}  // namespace
}  // namespace veska::test
