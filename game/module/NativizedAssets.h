#pragma once
// The game module: its registration with the module manager and the module asset table that every
// class's dependency lists read by index.
#include <cstdint>
#include <ostream>

#include "engine/object/Dependency.h"
#include "engine/object/Module.h"

namespace veska::game {

inline constexpr const char* ModuleName = "NativizedAssets";
inline constexpr int16_t NativizedAssetCount = 220;

// The module object. It holds nothing and does nothing of its own.
class NativizedAssetsModule final : public ModuleInterface {
public:
    void StartupModule() override {}
};

// Entry `Index` of the module asset table; -1 gives the shared empty entry. Any other index outside
// 0 to 219 stops the program.
const AssetReference& GetNativizedAssetDependency(int16_t Index);

// The table, one entry a line: index, package name, object name, class package, class name (tabs).
void DumpAssetTable(std::ostream& out);

}  // namespace veska::game
