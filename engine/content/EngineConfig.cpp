/*
 * Reads the engine configuration from a JSON file into an EngineConfig and answers lookups between
 * keys, actions and axes. LoadEngineConfig parses the document and hands each section to its
 * reader. The readers throw a ValueError that carries the quoted path of the field, and
 * LoadEngineConfig catches it and puts the file name in front. The caller's configuration is
 * replaced only when the whole document has been read.
 */
#include "engine/content/EngineConfig.h"

#include <nlohmann/json.hpp>

#include "engine/content/ContentError.h"
#include "engine/content/JsonValue.h"

namespace veska {
namespace {

using nlohmann::json;

// An empty string is refused like a value of the wrong type. This holds for optional fields read
// through here too: "hudClass" may be left out, but not be "".
std::string RequireString(const json& doc, const char* field) {
    if (!doc.contains(field)) throw ValueError(std::string("\"") + field + "\"", "missing");
    if (!doc[field].is_string() || doc[field].get<std::string>().empty())
        throw ValueError(std::string("\"") + field + "\"", "expected a string, got " + DescribeJson(doc[field]));
    return doc[field].get<std::string>();
}

// `where` is the path of the whole array, so an error in one element names the array and describes
// the element. An empty array is accepted and gives no keys.
std::vector<Name> ReadKeys(const json& keys, const std::string& where) {
    if (!keys.is_array()) throw ValueError(where, "expected an array of key names, got " + DescribeJson(keys));
    std::vector<Name> out;
    for (const json& k : keys) {
        if (!k.is_string() || k.get<std::string>().empty()) throw ValueError(where, "expected a key name, got " + DescribeJson(k));
        out.emplace_back(k.get<std::string>());
    }
    return out;
}

InputMap ReadInput(const json& input) {
    InputMap map;
    if (!input.is_object()) throw ValueError("\"input\"", "expected an object, got " + DescribeJson(input));
    if (input.contains("actions")) {
        const json& actions = input["actions"];
        if (!actions.is_object()) throw ValueError("\"input\".\"actions\"", "expected an object, got " + DescribeJson(actions));
        // The library keeps object members sorted by name, so the actions arrive in that order and
        // not in the order of the file: "Jump" written before "Fire" still comes second.
        for (const auto& [name, keys] : actions.items())
            map.actions.push_back({Name(name), ReadKeys(keys, "\"input\".\"actions\"." + Quote(name))});
    }
    if (input.contains("axes")) {
        const json& axes = input["axes"];
        if (!axes.is_object()) throw ValueError("\"input\".\"axes\"", "expected an object, got " + DescribeJson(axes));
        for (const auto& [name, keys] : axes.items()) {
            const std::string where = "\"input\".\"axes\"." + Quote(name);
            if (!keys.is_array()) throw ValueError(where, "expected an array of {\"key\", \"scale\"}, got " + DescribeJson(keys));
            InputAxisMapping axis{Name(name), {}};
            for (const json& k : keys) {
                float scale = 1.f;
                // The order of the tests matters: indexing a const JSON object by a key it lacks
                // is undefined, so contains() has to come first. Without "scale" the value stays
                // 1; {"key": "S", "scale": -1} gives -1.
                if (!k.is_object() || !k.contains("key") || !k["key"].is_string() || k["key"].get<std::string>().empty() ||
                    (k.contains("scale") && !JsonToFloat(k["scale"], scale)))
                    throw ValueError(where, "expected {\"key\": name, \"scale\": number}, got " + DescribeJson(k));
                axis.keys.push_back({Name(k["key"].get<std::string>()), scale});
            }
            map.axes.push_back(std::move(axis));
        }
    }
    if (input.contains("keys")) map.keys = ReadKeys(input["keys"], "\"input\".\"keys\"");
    return map;
}

// Values are text, as a console line gives them.
std::vector<std::pair<std::string, std::string>> ReadConsole(const json& console) {
    if (!console.is_object()) throw ValueError("\"console\"", "expected an object of variable values, got " + DescribeJson(console));
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [name, value] : console.items()) {
        // A bare number is refused: the value has to be written "0", not 0. The name is not
        // checked here.
        if (!value.is_string()) throw ValueError("\"console\"." + Quote(name), "expected a value as a string, got " + DescribeJson(value));
        out.emplace_back(name, value.get<std::string>());
    }
    return out;
}

}  // namespace

// Returns the first match, or null if there is none. The pointer leads into `actions` and dangles
// once that vector is changed or destroyed; FindAxis does the same with `axes`.
const InputActionMapping* InputMap::FindAction(Name action) const {
    for (const InputActionMapping& a : actions)
        if (a.action == action) return &a;
    return nullptr;
}

const InputAxisMapping* InputMap::FindAxis(Name axis) const {
    for (const InputAxisMapping& a : axes)
        if (a.axis == axis) return &a;
    return nullptr;
}

// Searches all the actions, since one key may serve several. An action that lists the key twice
// appears twice in the result.
std::vector<Name> InputMap::ActionsOfKey(Name key) const {
    std::vector<Name> out;
    for (const InputActionMapping& a : actions)
        for (Name k : a.keys)
            if (k == key) out.push_back(a.action);
    return out;
}

bool LoadEngineConfig(const std::string& file, EngineConfig& config, std::string& error) {
    json doc;
    if (!ReadJsonFile(file, doc, error)) return false;
    try {
        if (!doc.is_object()) throw ValueError("", "expected an object");
        // Everything goes into a local object first, so an error in a later section cannot leave
        // `config` half changed.
        EngineConfig read;
        read.gameInstanceClass = RequireString(doc, "gameInstanceClass");
        read.startLevel = RequireString(doc, "startLevel");
        if (doc.contains("hudClass")) read.hudClass = RequireString(doc, "hudClass");
        if (doc.contains("input")) read.input = ReadInput(doc["input"]);
        if (doc.contains("console")) read.console = ReadConsole(doc["console"]);
        config = std::move(read);
        return true;
    } catch (const ValueError& e) {
        // An error about the document as a whole has an empty path and gets no second colon.
        // Otherwise the line reads like `content/config.json: "startLevel": missing`.
        error = DisplayPath(file) + ": " + (e.Path().empty() ? "" : e.Path() + ": ") + e.what();
    }
    return false;
}

}  // namespace veska
