/*
 * Parses JSON text with a limit on its nesting and writes JSON values into typed storage as a
 * TypeDesc directs. ReadJsonValue switches on the kind of the type and calls itself, directly or
 * through ReadStruct, for array elements and struct members. A mismatch throws a ValueError with
 * an empty path where it is found, and each enclosing level adds its own part in front as the
 * exception passes. Nothing is rolled back, so storage may be partly written after an error. The
 * parsing functions report by return value and message instead, and change the caller's document
 * only on success.
 */
#include "engine/content/JsonValue.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>

#include "engine/content/ContentError.h"
#include "engine/object/Class.h"
#include "engine/object/Enum.h"
#include "engine/object/Struct.h"

namespace veska {
namespace {

using nlohmann::json;

// The path is left empty because only the enclosing levels know where the value sits; they add it
// with Within.
[[noreturn]] void Fail(const std::string& expected, const json& got) {
    throw ValueError("", "expected " + expected + ", got " + DescribeJson(got));
}

// Floating-point numbers are refused even when whole, so 1.0 is no integer here. Both bounds are
// inclusive.
int64_t ReadInteger(const json& value, int64_t lo, int64_t hi, const char* expected) {
    if (value.is_number_integer()) {
        // An unsigned value beyond the signed range is clamped before the comparison. Converted
        // directly, 18446744073709551615 would become -1 and pass as a 32-bit integer; clamped, it
        // lies above that range and is refused.
        const int64_t v = value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max())
                              ? std::numeric_limits<int64_t>::max()
                              : value.get<int64_t>();
        if (v < lo || v > hi) Fail(expected, value);
        return v;
    }
    Fail(expected, value);
}

// A user struct's members are registered as "<design name>_<n>_<32 hex digits>"; content may use
// either form.
const Property* FindStructMember(const ScriptStruct& s, const std::string& key) {
    // An exact match comes first, so a member whose full name equals the key wins over one that
    // only begins with it.
    if (const Property* p = s.FindPropertyByName(Name(key))) return p;
    for (const auto& p : s.Properties()) {
        const std::string& n = p->GetName();
        // For the key "Health" and a member "Health_2_" followed by 32 characters, the name has 41
        // characters, more than 6 + 34, which leaves room for at least one digit. The underscores
        // are at 6 and 41 - 33 = 8, and the loop below checks what is between them, here the "2".
        if (n.size() > key.size() + 34 && n.compare(0, key.size(), key) == 0 && n[key.size()] == '_' && n[n.size() - 33] == '_') {
            bool digits = true;
            for (size_t i = key.size() + 1; i < n.size() - 33; ++i) digits = digits && std::isdigit(static_cast<unsigned char>(n[i]));
            if (digits) return p.get();
        }
    }
    return nullptr;
}

std::string EnumNames(const Enum& e) {
    std::string names;
    for (const auto& [name, v] : e.Enums()) {
        const std::string& full = name.str();
        const size_t colons = full.rfind("::");
        // Lists the names without their scope, so "EColor::Red" shows as "Red".
        if (!names.empty()) names += ", ";
        names += colons == std::string::npos ? full : full.substr(colons + 2);
    }
    return names;
}

// Accepts two forms. An array gives the members by position and must have exactly one value for
// each; an object gives them by name and may leave some out, which then keep the value they had in
// storage.
void ReadStruct(const ScriptStruct& s, void* storage, const json& value, ReferenceResolver& refs) {
    const auto& members = s.Properties();
    if (value.is_array()) {
        if (value.size() != members.size())
            Fail("an array of " + std::to_string(members.size()) + " members of " + s.GetName(), value);
        for (size_t i = 0; i < members.size(); ++i) {
            try {
                ReadJsonValue(members[i]->Type(), members[i]->ValuePtr(storage), value[i], refs);
            } catch (const ValueError& e) {
                // Adds the member's name to the path. With an array around the struct, ".Target"
                // becomes "[2].Target" one level further out.
                throw e.Within("." + members[i]->GetName());
            }
        }
        return;
    }
    if (!value.is_object()) Fail("an object with the members of " + s.GetName(), value);
    for (const auto& [key, member] : value.items()) {
        const Property* p = FindStructMember(s, key);
        // Unknown members are errors, so a misspelt name is reported instead of being ignored.
        if (!p) throw ValueError("", s.GetName() + " has no member " + Quote(key));
        try {
            ReadJsonValue(p->Type(), p->ValuePtr(storage), member, refs);
        } catch (const ValueError& e) {
            // The path shows the key as the content wrote it, not the longer registered name it
            // may stand for.
            throw e.Within("." + key);
        }
    }
}

// Null clears the reference. A string goes to the resolver, which supplies the error text itself
// when it finds nothing, and the object must be of the wanted class or derived from it before it
// is stored.
void ReadObject(const TypeDesc& type, void* storage, const json& value, ReferenceResolver& refs) {
    if (value.is_null()) {
        type.setObject(storage, nullptr);
        return;
    }
    Class* wanted = type.objectClass();
    if (!value.is_string()) Fail("a reference to " + wanted->GetName(), value);
    std::string error;
    Object* object = refs.Resolve(value.get<std::string>(), error);
    if (!object) throw ValueError("", error);
    if (!object->IsA(wanted))
        throw ValueError("", "expected a reference to " + wanted->GetName() + ", got " + DescribeJson(value) + " of class " +
                                 object->GetClass()->GetName());
    type.setObject(storage, object);
}

void ReadClass(const TypeDesc& type, void* storage, const json& value) {
    if (value.is_null()) {
        type.setObject(storage, nullptr);
        return;
    }
    if (!value.is_string()) Fail("a class path", value);
    Class* cls = FindClassByPath(value.get<std::string>());
    if (!cls) throw ValueError("", "no class " + Quote(value.get<std::string>()));
    // The game creates and casts through this class as its base: another one would stop it there.
    if (type.classBase && !cls->IsChildOf(type.classBase()))
        throw ValueError("", "expected a class derived from " + type.classBase()->GetName() + ", got " + cls->GetName());
    type.setObject(storage, cls);
}

}  // namespace

// Objects, arrays and null are only named, so a message does not grow with their contents.
// Numbers, booleans and strings are shown as JSON writes them, a string with its quotes.
std::string DescribeJson(const json& value) {
    if (value.is_object()) return "an object";
    if (value.is_array()) return "an array";
    if (value.is_null()) return "null";
    // Strings are dumped JSON-escaped with invalid UTF-8 replaced, so no C0 control and no broken
    // sequence reaches a message; DEL and the C1 controls, which JSON leaves as they are, are
    // escaped the same way. A long value is cut between characters.
    const std::string dumped = value.dump(-1, ' ', false, json::error_handler_t::replace);
    std::string text;
    for (size_t i = 0; i < dumped.size();) {
        // Only a dump of more than 40 bytes is cut. One of 39 is shown whole, while one of 41
        // ASCII bytes keeps its first 37 and gets "...", 40 in all; a cut string therefore has no
        // closing quote.
        if (i >= 37 && dumped.size() > 40) {
            text += "...";
            break;
        }
        const size_t n = PrintableUtf8Length(dumped, i);
        if (n > 0) {
            text.append(dumped, i, n);
            i += n;
            continue;
        }
        const auto c = static_cast<unsigned char>(dumped[i]);
        const unsigned code = c == 0xc2 && i + 1 < dumped.size() ? static_cast<unsigned char>(dumped[i + 1]) : c;
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", code);
        text += escaped;
        i += c == 0xc2 ? 2 : 1;
    }
    return text;
}

namespace {
// The library's DOM builder behind a depth count: a document deeper than kMaxJsonDepth stops the
// parse where it goes too deep. (The library's callback parser would do the same, but it costs
// time quadratic in the length of an array of objects; this stays linear in the file's size.)
class DepthLimitedBuilder {
public:
    // The `true` makes the library's builder throw on a syntax error, which is what the handlers
    // in ParseJsonText rely on.
    explicit DepthLimitedBuilder(json& doc) : dom_(doc, true) {}
    bool TooDeep() const { return tooDeep_; }

    bool null() { return dom_.null(); }
    bool boolean(bool v) { return dom_.boolean(v); }
    bool number_integer(json::number_integer_t v) { return dom_.number_integer(v); }
    bool number_unsigned(json::number_unsigned_t v) { return dom_.number_unsigned(v); }
    bool number_float(json::number_float_t v, const json::string_t& s) { return dom_.number_float(v, s); }
    bool string(json::string_t& v) { return dom_.string(v); }
    bool binary(json::binary_t& v) { return dom_.binary(v); }
    bool key(json::string_t& v) { return dom_.key(v); }
    // The depth is counted before the container is built. Returning false from a callback makes
    // the library stop the parse, so a container that is too deep is never added.
    bool start_object(std::size_t n) { return Enter() && dom_.start_object(n); }
    bool end_object() { return Leave() && dom_.end_object(); }
    bool start_array(std::size_t n) { return Enter() && dom_.start_array(n); }
    bool end_array() { return Leave() && dom_.end_array(); }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& ex) {
        // Throws, as the builder was made with exceptions on.
        return dom_.parse_error(position, token, ex);
    }

private:
    bool Enter() {
        // A document nested exactly kMaxJsonDepth levels still passes. The flag is set anew on
        // each entry and keeps its true value only because the parse ends there.
        tooDeep_ = ++depth_ > kMaxJsonDepth;
        return !tooDeep_;
    }
    // Returns true just so that it can be chained in front of the library's call.
    bool Leave() {
        --depth_;
        return true;
    }
    // Refers to the document given to the constructor, which must outlive this object. The type is
    // in the library's `detail` namespace, its internal part, so look here first if a library
    // update breaks the build.
    nlohmann::detail::json_sax_dom_parser<json> dom_;
    int depth_ = 0;
    bool tooDeep_ = false;
};
}  // namespace

// `file` only names the source in messages; nothing is opened here.
bool ParseJsonText(const std::string& text, const std::string& file, json& doc, std::string& error) {
    // Deeper documents are refused while parsing: everything that walks a document (copies,
    // messages, readers) may then recurse without a limit of its own.
    json parsed;
    DepthLimitedBuilder builder(parsed);
    try {
        const bool complete = json::sax_parse(text, &builder);
        // Has to be asked before `complete`, which is false in this case as well and would give
        // the less helpful message.
        if (builder.TooDeep()) {
            error = file + ": not valid JSON: nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
            return false;
        }
        if (!complete) {  // every syntax error throws; nothing else stops a parse
            error = file + ": not valid JSON";
            return false;
        }
    } catch (const json::out_of_range& e) {
        // This handler must stand before the one for json::exception, its base class. A number too
        // large for a double, such as 1e999, ends up here.
        error = file + ": not valid JSON: a number out of range: " + e.what();
        return false;
    } catch (const json::exception& e) {
        // The parser's message quotes the text it last read; a message never quotes a file, which
        // need not be content (a level file named on the command line). Line and column remain.
        // What follows the quote may hold any bytes of the file, so all of it goes.
        std::string what = e.what();
        if (const size_t quoted = what.find("; last read: "); quoted != std::string::npos) what.erase(quoted);
        error = file + ": not valid JSON: " + Escape(what);
        return false;
    }
    doc = std::move(parsed);
    return true;
}

bool ReadJsonFile(const std::string& path, json& doc, std::string& error) {
    std::string text;
    // The error already names the file in its display form, so it is passed on unchanged.
    if (!ReadContentFile(path, text, error)) return false;
    return ParseJsonText(text, DisplayPath(path), doc, error);
}

// Takes whole numbers as well as fractions. `out` keeps its value on failure, which lets callers
// set a default beforehand or pass the final storage directly.
bool JsonToFloat(const json& value, float& out) {
    if (!value.is_number()) return false;
    const double v = value.get<double>();
    // Tested before the cast, since converting a double outside the range of float is undefined:
    // 1e39 is refused, the largest float being about 3.4e38.
    if (!std::isfinite(v) || std::fabs(v) > double(std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(v);
    return true;
}

bool JsonToInt32(const json& value, int32_t& out) {
    // The unsigned case comes first because is_number_integer() is true for unsigned values too.
    // 3000000000 is refused here, before any conversion to a signed type, and 2.0 is refused below
    // as not an integer.
    if (value.is_number_unsigned()) {
        if (value.get<uint64_t>() > uint64_t(std::numeric_limits<int32_t>::max())) return false;
    } else if (!value.is_number_integer()) {
        return false;
    }
    const int64_t v = value.is_number_unsigned() ? int64_t(value.get<uint64_t>()) : value.get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
    out = static_cast<int32_t>(v);
    return true;
}

// `storage` must point to a live object of exactly the type that `type` describes, because the
// casts below check nothing. Paths in errors are relative to this value.
void ReadJsonValue(const TypeDesc& type, void* storage, const json& value, ReferenceResolver& refs) {
    switch (type.kind) {
        case TypeKind::Bool:
            if (!value.is_boolean()) Fail("true or false", value);
            *static_cast<bool*>(storage) = value.get<bool>();
            return;
        case TypeKind::Byte:
            *static_cast<uint8_t*>(storage) = static_cast<uint8_t>(ReadInteger(value, 0, 255, "a byte (0 to 255)"));
            return;
        case TypeKind::Int:
            *static_cast<int32_t*>(storage) = static_cast<int32_t>(
                ReadInteger(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), "an integer"));
            return;
        case TypeKind::Int64:
            *static_cast<int64_t*>(storage) =
                ReadInteger(value, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), "an integer");
            return;
        case TypeKind::Float:
            // Writes straight into storage, which stays as it was if the number does not fit.
            if (!JsonToFloat(value, *static_cast<float*>(storage))) Fail("a number", value);
            return;
        case TypeKind::String:
            if (!value.is_string()) Fail("a string", value);
            *static_cast<std::string*>(storage) = value.get<std::string>();
            return;
        case TypeKind::Name:
            if (!value.is_string()) Fail("a name", value);
            *static_cast<Name*>(storage) = Name(value.get<std::string>());
            return;
        case TypeKind::Text: {
            // A plain string, or a localizable literal {"namespace", "key", "source"}.
            if (value.is_string()) {
                *static_cast<Text*>(storage) = Text::FromString(value.get<std::string>());
                return;
            }
            if (value.is_object() && value.contains("source") && value["source"].is_string()) {
                // "namespace" and "key" are optional: one that is missing or not a string becomes
                // an empty string. Only "source" is required.
                const auto part = [&](const char* k) { return value.contains(k) && value[k].is_string() ? value[k].get<std::string>() : std::string(); };
                *static_cast<Text*>(storage) = Text::Localized(part("namespace"), part("key"), part("source"));
                return;
            }
            Fail("a text (a string, or an object with \"source\")", value);
        }
        case TypeKind::Enum: {
            // Reflected enums are one byte (enum class X : uint8_t).
            const Enum* e = type.enumType();
            int64_t v = 0;
            // The message lists the enum's names, so the content's author sees the choices.
            if (!value.is_string() || !e->FindValue(value.get<std::string>(), v))
                Fail("a name of " + e->GetName() + " (" + EnumNames(*e) + ")", value);
            *static_cast<uint8_t*>(storage) = static_cast<uint8_t>(v);
            return;
        }
        case TypeKind::Object: ReadObject(type, storage, value, refs); return;
        case TypeKind::Class: ReadClass(type, storage, value); return;
        case TypeKind::Struct: ReadStruct(*type.structType(), storage, value, refs); return;
        case TypeKind::Array: {
            if (!value.is_array()) Fail("an array", value);
            if (!type.arrayAt) {  // an array of bools keeps no addressable elements: read it whole
                // The bits are collected apart and moved in at the end, so a bad element leaves
                // the old array in place, unlike the general case below.
                std::vector<bool> bits;
                for (size_t i = 0; i < value.size(); ++i) {
                    // This loop has no handler around it, so the index is added to the path right
                    // where the error is thrown.
                    if (!value[i].is_boolean()) throw ValueError("", "expected true or false, got " + DescribeJson(value[i])).Within("[" + std::to_string(i) + "]");
                    bits.push_back(value[i].get<bool>());
                }
                *static_cast<std::vector<bool>*>(storage) = std::move(bits);
                return;
            }
            // Emptying the array first drops the old elements. Otherwise a struct element given as
            // an object with some members left out would keep those members from the element that
            // was at its index before.
            type.arrayResize(storage, 0);
            type.arrayResize(storage, value.size());
            for (size_t i = 0; i < value.size(); ++i) {
                try {
                    ReadJsonValue(*type.inner, type.arrayAt(storage, i), value[i], refs);
                } catch (const ValueError& e) {
                    throw e.Within("[" + std::to_string(i) + "]");
                }
            }
            return;
        }
        case TypeKind::Delegate: throw ValueError("", "an event dispatcher cannot be set from content");
    }
}

}  // namespace veska
