/*
 * Turns a stored value into text by switching on its TypeDesc kind and reading the storage as the
 * matching C++ type. Structs and arrays call ValueToText again for each member or element, so
 * nested values print inside their container's brackets.
 */
#include "engine/object/ValueText.h"

#include <cstdio>

#include "engine/object/Enum.h"
#include "engine/object/Struct.h"

namespace veska {

// The storage must really hold the type described, since every case casts it unchecked.
std::string ValueToText(const TypeDesc& type, const void* value) {
    void* p = const_cast<void*>(value);  // the accessors take mutable storage; nothing is written
    switch (type.kind) {
        case TypeKind::Bool: return *static_cast<const bool*>(value) ? "true" : "false";
        case TypeKind::Byte: return std::to_string(*static_cast<const uint8_t*>(value));
        case TypeKind::Enum: {
            const uint8_t v = *static_cast<const uint8_t*>(value);
            Name name = type.enumType ? type.enumType()->GetNameByValue(v) : Name();
            // A value without a registered name prints as its number, for example 7.
            return name.IsNone() ? std::to_string(v) : name.str();
        }
        case TypeKind::Int: return std::to_string(*static_cast<const int32_t*>(value));
        case TypeKind::Int64: return std::to_string(*static_cast<const int64_t*>(value));
        case TypeKind::Float: {
            char buffer[32];
            // %g keeps six significant digits, so 0.1f prints as 0.1 and 1234567 as 1.23457e+06.
            // The text is for reading, not for restoring the exact float.
            std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(*static_cast<const float*>(value)));
            return buffer;
        }
        // Quotes inside the string are not escaped.
        case TypeKind::String: return "\"" + *static_cast<const std::string*>(value) + "\"";
        case TypeKind::Text: return "\"" + static_cast<const Text*>(value)->ToString() + "\"";
        case TypeKind::Name: return static_cast<const Name*>(value)->str();
        case TypeKind::Object:
        case TypeKind::Class: {
            const Object* object = type.getObject(value);
            return object ? object->GetPathName() : "none";
        }
        case TypeKind::Struct: {
            ScriptStruct* s = type.structType();
            std::string out = "{";
            for (const auto& member : s->Properties()) {
                // Only the opening brace is there before the first member, so a size above 1 means
                // that a separator is due.
                if (out.size() > 1) out += ", ";
                out += member->GetName() + "=" + ValueToText(member->Type(), member->ValuePtr(p));
            }
            return out + "}";
        }
        case TypeKind::Array: {
            std::string out = "[";
            const size_t count = type.arrayNum(value);
            for (size_t i = 0; i < count; ++i) {
                if (i > 0) out += ", ";
                // arrayAt is null for std::vector<bool>, whose packed elements have no address;
                // they are read through the vector itself.
                if (type.arrayAt) out += ValueToText(*type.inner, type.arrayAt(p, i));
                else out += (*static_cast<const std::vector<bool>*>(value))[i] ? "true" : "false";
            }
            return out + "]";
        }
        case TypeKind::Delegate: return "dispatcher";
    }
    return "";
}

}  // namespace veska
