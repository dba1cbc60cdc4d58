#pragma once
// Dependency lists written compactly: one small record per table entry, expanded into a full
// dependency record by looking its index up in the module asset table.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/object/Dependency.h"

namespace veska::game {

struct CompactDependency {
    int16_t Index;
    uint8_t ClassFlags;
    uint8_t DefaultObjectFlags;
};

// The flag values the game's lists use.
namespace Dep {
// The parent class, and structs and enums used as types.
inline constexpr uint8_t Type = DependencyFlags::SerializationBeforeSerialization;
// Every other entry: engine classes and libraries, game classes, content assets.
inline constexpr uint8_t Uses = DependencyFlags::CreationBeforeSerialization;
// On the default object: classes of which it creates instances (components, widgets of the tree).
inline constexpr uint8_t Creates = DependencyFlags::SerializationBeforeCreation;
}  // namespace Dep

// Appends one full record per compact record, in order.
void AppendDependencies(std::vector<DependencyRecord>& out, std::initializer_list<CompactDependency> records);

// A used-asset list: every record has class flag "uses" and no default-object flag.
void AppendUsedAssets(std::vector<DependencyRecord>& out, std::initializer_list<int16_t> indices);

}  // namespace veska::game
