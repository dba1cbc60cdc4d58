#pragma once
// Content values into reflected storage. A level file sets members by their registered names; this
// turns one JSON value into a value of the member's reflected type, checking it on the way:
// numbers, strings, texts, names, enums by name, structs by member name (or an array of their
// members in order, as in [x, y, z]), arrays, and references to objects and classes.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/object/TypeInfo.h"

namespace veska {

// Turns a reference in content into an object: an actor of the level by name, or an object path.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    // nullptr with `error` set ("no actor \"X\" in the level") when nothing has that reference.
    virtual Object* Resolve(const std::string& reference, std::string& error) = 0;
};

// Writes `value` into `storage`, which holds a value of `type`. Throws ValueError on a value that
// does not fit; the storage may then be partly written (callers write into scratch copies).
void ReadJsonValue(const TypeDesc& type, void* storage, const nlohmann::json& value, ReferenceResolver& references);

// Documents nest at most this deep (arrays and objects); a deeper one is not valid content.
constexpr int kMaxJsonDepth = 64;

// Parses a document; false with `error` set to `file: not valid JSON: ...` on bad syntax, a
// number out of range (1e400) or nesting deeper than kMaxJsonDepth.
bool ParseJsonText(const std::string& text, const std::string& file, nlohmann::json& doc, std::string& error);

// A number that fits the field; false on another kind of value, a non-finite or out-of-range number.
bool JsonToFloat(const nlohmann::json& value, float& out);
bool JsonToInt32(const nlohmann::json& value, int32_t& out);

// Reads and parses a content file (a regular file, see ReadContentFile); false with `error` set to the one-line message naming the file
// as messages show it ("content/levels/Demo.json: cannot be read", "...: not valid JSON: ...").
bool ReadJsonFile(const std::string& path, nlohmann::json& doc, std::string& error);

// How a value reads in a message: `"abc"`, `2.5`, `an object`, shortened when long.
std::string DescribeJson(const nlohmann::json& value);

}  // namespace veska
