#pragma once
// Struct objects: registered members and the native value operations of a C++ struct.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/object/Object.h"
#include "engine/object/Property.h"

namespace veska {

class ScriptStruct : public Object {
    VESKA_CLASS(ScriptStruct, Object)

public:

    struct Ops {
        size_t size = 0;
        bool plainData = false;  // copied as bytes, nothing to destroy
        bool hasHash = false;
        void (*construct)(void*) = nullptr;
        void (*destroy)(void*) = nullptr;
        void (*copy)(void* dst, const void* src, int count) = nullptr;
    };

    const Ops& GetOps() const { return ops_; }
    void SetOps(Ops ops) { ops_ = ops; }
    const std::vector<std::unique_ptr<Property>>& Properties() const { return properties_; }
    Property* FindPropertyByName(Name name) const;
    Property& AddProperty(std::unique_ptr<Property> p);
    // The property flags the engine derives for members of this struct type.
    uint64_t DerivedPropertyFlags() const;
    // Member-by-member hash of a value; only for structs that have one.
    size_t HashValue(const void* value) const;

private:
    Ops ops_;
    std::vector<std::unique_ptr<Property>> properties_;
};

ScriptStruct* FindOrCreateStruct(const std::string& packageName, const std::string& name,
                                 ScriptStruct::Ops ops, void (*fill)(ScriptStruct&));

// Records a struct's members by registered name.
template <class S>
class StructBuilder {
public:
    explicit StructBuilder(ScriptStruct& s) : struct_(s) {}
    template <class T>
    StructBuilder& Property(const char* name, T S::*member, uint64_t flags) {
        struct_.AddProperty(std::make_unique<MemberProperty<S, T>>(Name(name), member, flags));
        return *this;
    }

private:
    ScriptStruct& struct_;
};

// Value operations generated from the C++ type. A struct marked plain data is copied as bytes.
template <class S>
ScriptStruct::Ops MakeStructOps(bool plainData, bool hasHash) {
    ScriptStruct::Ops ops;
    ops.size = sizeof(S);
    ops.plainData = plainData;
    ops.hasHash = hasHash;
    ops.construct = [](void* p) { new (p) S(); };
    ops.destroy = [](void* p) { static_cast<S*>(p)->~S(); };
    ops.copy = [](void* dst, const void* src, int count) {
        for (int i = 0; i < count; ++i) {
            S* d = static_cast<S*>(dst) + i;
            const S* s = static_cast<const S*>(src) + i;
            if (d != s) *d = *s;
        }
    };
    return ops;
}

}  // namespace veska
