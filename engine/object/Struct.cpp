/*
 * Registers struct types for reflection and hashes their values. FindOrCreateStruct makes one
 * object per package and name, sets its operations and lets the callback add the members.
 * HashValue then walks those members in the order they were added and hashes each by its TypeDesc,
 * recursing for nested structs and arrays.
 */
#include "engine/object/Struct.h"

#include "engine/object/Class.h"
#include "engine/object/Registration.h"

namespace veska {

VESKA_IMPLEMENT_CLASS(ScriptStruct, "/Script/CoreUObject", "ScriptStruct", "Engine", 0)
void ScriptStruct::RegisterReflection(ClassBuilder<ScriptStruct>&) {}

// A linear search in which the first member added under a name wins. The struct keeps ownership of
// the result, and an unknown name gives nullptr.
Property* ScriptStruct::FindPropertyByName(Name name) const {
    for (const auto& p : properties_)
        if (p->GetFName() == name) return p.get();
    return nullptr;
}

// The reference stays good when more members are added: the vector moves its unique_ptrs, not the
// properties they own.
Property& ScriptStruct::AddProperty(std::unique_ptr<Property> p) {
    properties_.push_back(std::move(p));
    return *properties_.back();
}

uint64_t ScriptStruct::DerivedPropertyFlags() const {
    uint64_t flags = 0;
    if (ops_.plainData) flags |= PropertyFlags::IsPlainOldData | PropertyFlags::NoDestructor;
    if (ops_.hasHash) flags |= PropertyFlags::HasGetValueTypeHash;
    return flags;
}

namespace {
// Order matters because the running seed is mixed in again at each step. Combining 0 into seed 0
// gives 0x9e3779b9, so a byte array holding one 0 hashes differently from an empty one, which
// stays 0.
size_t HashCombine(size_t seed, size_t value) { return seed ^ (value + 0x9e3779b9 + (seed << 6) + (seed >> 2)); }

size_t HashStored(const TypeDesc& type, void* value) {
    switch (type.kind) {
        case TypeKind::Bool: return *static_cast<bool*>(value);
        case TypeKind::Byte:
        case TypeKind::Enum: return *static_cast<uint8_t*>(value);
        case TypeKind::Int: return std::hash<int32_t>()(*static_cast<int32_t*>(value));
        case TypeKind::Int64: return std::hash<int64_t>()(*static_cast<int64_t*>(value));
        case TypeKind::Float: return std::hash<float>()(*static_cast<float*>(value));
        case TypeKind::String: return std::hash<std::string>()(*static_cast<std::string*>(value));
        case TypeKind::Name: return std::hash<Name>()(*static_cast<Name*>(value));
        case TypeKind::Text: return std::hash<std::string>()(static_cast<Text*>(value)->ToString());
        case TypeKind::Object:
        case TypeKind::Class: return std::hash<const void*>()(type.getObject(value));
        case TypeKind::Struct: return type.structType()->HashValue(value);
        case TypeKind::Array: {
            size_t seed = 0;
            // Only std::vector<bool> has no arrayAt, so it is hashed whole.
            if (!type.arrayAt) return std::hash<std::vector<bool>>()(*static_cast<std::vector<bool>*>(value));
            for (size_t i = 0; i < type.arrayNum(value); ++i) seed = HashCombine(seed, HashStored(*type.inner, type.arrayAt(value, i)));
            return seed;
        }
        // Delegates add the same constant whatever they are bound to, so they can't tell two
        // values apart.
        case TypeKind::Delegate: return 0;
    }
    return 0;
}
}  // namespace

size_t ScriptStruct::HashValue(const void* value) const {
    size_t seed = 0;
    for (const auto& p : properties_) seed = HashCombine(seed, HashStored(p->Type(), p->ValuePtr(const_cast<void*>(value))));
    return seed;
}

ScriptStruct* FindOrCreateStruct(const std::string& packageName, const std::string& name, ScriptStruct::Ops ops,
                                 void (*fill)(ScriptStruct&)) {
    Package* package = FindOrCreatePackage(packageName);
    // For a struct that already exists, ops and fill are ignored.
    if (auto* existing = Cast<ScriptStruct>(FindObjectIn(package, Name(name)))) return existing;
    ScriptStruct* s = NewObject<ScriptStruct>(package, Name(name), nullptr, ObjectFlags::Public | ObjectFlags::Transient);
    s->SetOps(ops);
    fill(*s);
    return s;
}

}  // namespace veska
