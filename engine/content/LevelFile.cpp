/*
 * Turns a parsed level document into a LevelFile and checks its fields, names and value kinds on
 * the way. ReadLevelFile and ReadLevelText parse first and then hand the document to
 * ReadLevelJson, which reads the actors before the player, since the player is looked up among
 * them. The helpers report a problem by throwing ContentError; ReadLevelJson catches it and
 * returns false with the message in `error`.
 */
#include "engine/content/LevelFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <set>

#include "engine/content/ContentError.h"
#include "engine/content/JsonValue.h"

namespace veska {
namespace {

using nlohmann::json;

// An absent field gives `fallback`, but a field that is present has to be right: null or [1, 2]
// throws instead of falling back. The size is tested before the elements, and `||` stops at the
// first failure, so v[2] is not touched in a shorter array.
std::array<float, 3> Triple(const json& actor, const char* field, const std::string& where, std::array<float, 3> fallback) {
    if (!actor.contains(field)) return fallback;
    const json& v = actor[field];
    std::array<float, 3> out{};
    if (!v.is_array() || v.size() != 3 || !JsonToFloat(v[0], out[0]) || !JsonToFloat(v[1], out[1]) || !JsonToFloat(v[2], out[2]))
        throw ContentError(where + ": " + Quote(field) + ": expected [x, y, z], got " + DescribeJson(v));
    return out;
}

// `index` counts from 0 and messages from 1, so the first entry is "actor 1". The number serves
// until the name is known; from then on `where` names the actor itself.
PlacedActor ReadActor(const json& a, const std::string& file, size_t index) {
    if (!a.is_object()) throw ContentError(file + ": actor " + std::to_string(index + 1) + ": expected an object, got " + DescribeJson(a));
    if (!a.contains("name") || !a["name"].is_string() || a["name"].get<std::string>().empty())
        throw ContentError(file + ": actor " + std::to_string(index + 1) + ": \"name\": expected a string");
    PlacedActor actor;
    actor.name = a["name"].get<std::string>();
    const std::string where = file + ": actor " + Quote(actor.name);
    if (!a.contains("class") || !a["class"].is_string()) throw ContentError(where + ": \"class\": expected a class path");
    actor.classPath = a["class"].get<std::string>();
    static const std::set<std::string> known{"name", "class", "location", "rotation", "scale", "values"};
    // An unknown key is refused, so a misspelt "locaton" fails the read instead of leaving the
    // actor at the origin.
    for (const auto& [key, value] : a.items())
        if (!known.contains(key)) throw ContentError(where + ": unknown field " + Quote(key) + " (class, location, rotation, scale, values)");
    const auto loc = Triple(a, "location", where, {0.f, 0.f, 0.f});
    const auto rot = Triple(a, "rotation", where, {0.f, 0.f, 0.f});  // pitch, yaw, roll in degrees
    const auto scale = Triple(a, "scale", where, {1.f, 1.f, 1.f});
    actor.transform = Transform{Vector{loc[0], loc[1], loc[2]}, Rotator{rot[0], rot[1], rot[2]}, Vector{scale[0], scale[1], scale[2]}};
    // Without "values" the actor gets an empty object, which the loader can walk without a special
    // case. An explicit null is not an object and is refused by the next check.
    actor.values = a.contains("values") ? a["values"] : json::object();
    if (!actor.values.is_object()) throw ContentError(where + ": \"values\": expected an object of member name to value, got " + DescribeJson(actor.values));
    return actor;
}

}  // namespace

// `level.levelName` is an input: the caller sets it beforehand and it is carried over into the
// result. The other fields of `level` are replaced on success and left as they were on failure.
bool ReadLevelJson(const json& doc, const std::string& file, LevelFile& level, std::string& error) {
    try {
        if (!doc.is_object()) throw ContentError(file + ": expected an object with \"actors\"");
        // Everything is read into this local first, so an error halfway through does not leave
        // `level` with half of the new content.
        LevelFile read;
        read.file = file;
        read.levelName = level.levelName;
        for (const auto& [key, value] : doc.items()) {
            (void)value;
            if (key != "actors" && key != "sequences" && key != "sounds" && key != "player" && key != "script")
                throw ContentError(file + ": unknown field " + Quote(key) + " (actors, sequences, sounds, player, script)");
        }
        if (doc.contains("actors")) {
            if (!doc["actors"].is_array()) throw ContentError(file + ": \"actors\": expected an array, got " + DescribeJson(doc["actors"]));
            std::set<std::string> names;
            for (size_t i = 0; i < doc["actors"].size(); ++i) {
                PlacedActor actor = ReadActor(doc["actors"][i], file, i);
                // Names have to be unique because references, "player" and the script find an
                // actor by its name alone.
                if (!names.insert(actor.name).second) throw ContentError(file + ": actor " + Quote(actor.name) + ": a second actor of that name");
                read.actors.push_back(std::move(actor));
            }
        }
        // Both sections map a name to a length, so one loop reads them; `what` is the singular for
        // messages. The object form with "speech" and the strict name rule apply to sounds.
        for (const auto& [field, what] : {std::pair{"sequences", "sequence"}, std::pair{"sounds", "sound"}}) {
            if (!doc.contains(field)) continue;
            const json& s = doc[field];
            if (!s.is_object()) throw ContentError(file + ": " + Quote(field) + ": expected an object of name to length in seconds, got " + DescribeJson(s));
            for (const auto& [name, value] : s.items()) {
                const bool sound = std::string_view(field) == "sounds";
                const std::string where = file + ": " + what + " " + Quote(name);
                // A sound may say what it speaks: {"duration": 3.0, "speech": "..."}.
                const bool spoken = sound && value.is_object();
                // A spoken sound without "duration" yields a null value here, which JsonToFloat
                // refuses, so it gets the same message as a wrong length. The conditional makes a
                // copy, and binding it to `length` keeps that copy alive to the end of the
                // iteration.
                const json& length = spoken ? (value.contains("duration") ? value["duration"] : json()) : value;
                float seconds = 0.f;
                if (!JsonToFloat(length, seconds) || seconds < 0.f)
                    throw ContentError(where + ": expected a length in seconds" + (sound ? " or {\"duration\", \"speech\"}" : "") + ", got " + DescribeJson(value));
                if (!sound) {
                    read.sequences.push_back({name, seconds});
                    continue;
                }
                // The empty name needs its own test, as all_of is true for an empty range. The
                // lambda takes unsigned char because isalnum is undefined for negative values.
                if (name.empty() || !std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; }))
                    throw ContentError(where + ": a sound's name is letters, digits, \"_\" and \"-\"");
                std::string speech;
                if (spoken) {
                    for (const auto& [key, v] : value.items())
                        if (key != "duration" && key != "speech") throw ContentError(where + ": unknown field " + Quote(key) + " (duration, speech)");
                    if (value.contains("speech")) {
                        if (!value["speech"].is_string()) throw ContentError(where + ": \"speech\": expected a text to speak, got " + DescribeJson(value["speech"]));
                        speech = value["speech"].get<std::string>();
                    }
                }
                read.sounds.push_back({name, seconds, speech});
            }
        }
        if (doc.contains("player")) {
            if (!doc["player"].is_string()) throw ContentError(file + ": \"player\": expected an actor name, got " + DescribeJson(doc["player"]));
            read.player = doc["player"].get<std::string>();
            // Works on the actors already read, so this has to stay below the "actors" section.
            if (std::none_of(read.actors.begin(), read.actors.end(), [&](const PlacedActor& a) { return a.name == read.player; })) throw ContentError(file + ": \"player\": no actor " + Quote(read.player) + " in the level");
        }
        if (doc.contains("script")) read.script = ReadLevelScript(doc["script"], file);
        level = std::move(read);
        return true;
    } catch (const ContentError& e) {
        error = e.what();
        return false;
    }
}

bool ReadLevelFile(const std::string& path, LevelFile& level, std::string& error) {
    json doc;
    if (!ReadJsonFile(path, doc, error)) return false;
    // "content/levels/Demo.json" gives "Demo". It is set before ReadLevelJson, which copies it
    // into the result.
    level.levelName = std::filesystem::path(path).stem().string();
    return ReadLevelJson(doc, DisplayPath(path), level, error);
}

// Leaves `levelName` to the caller, since text has no path to take a name from.
bool ReadLevelText(const std::string& text, const std::string& file, LevelFile& level, std::string& error) {
    json doc;
    if (!ParseJsonText(text, file, doc, error)) return false;
    return ReadLevelJson(doc, file, level, error);
}

}  // namespace veska
