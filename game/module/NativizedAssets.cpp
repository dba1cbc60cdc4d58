/*
 * Turns the source rows of asset strings into one table of engine names and registers the module
 * object with the module manager, both during static initialisation. Lookups by index and the text
 * dump go through GetNativizedAssetDependency, so they share its range check and the same table.
 */
#include "game/module/NativizedAssets.h"

#include <array>
#include <string>

#include "engine/core/Check.h"
#include "game/module/AssetTableSource.h"

namespace veska::game {
namespace {

static_assert(AssetTableSize == NativizedAssetCount);

// Built in index order from the five strings of each row; only folder and short package are joined.
const std::array<AssetReference, AssetTableSize>& Table() {
    // A function-local static is built once, on first use, so a lookup from another static
    // initialiser gets a finished table whatever the initialisation order.
    static const std::array<AssetReference, AssetTableSize> table = [] {
        std::array<AssetReference, AssetTableSize> entries;
        const auto& rows = AssetTableRows();
        for (size_t i = 0; i < entries.size(); ++i) {
            const AssetTableRow& row = rows[i];
            entries[i].PackageName = Name(std::string(row.Folder) + "/" + std::string(row.ShortPackage));
            entries[i].ObjectName = Name(row.ObjectName);
            entries[i].ClassPackageName = Name(row.ClassPackage);
            entries[i].ClassName = Name(row.ClassName);
        }
        return entries;
    }();
    return table;
}

// The table is built eagerly, before the engine starts, like the module's other registrations.
[[maybe_unused]] const bool tableBuilt = (Table(), true);

// The comma expression turns the registration call into a bool initialiser, which makes it run
// before main.
[[maybe_unused]] const bool moduleRegistered =
    (ModuleManager::Get().RegisterStaticModule(ModuleName, []() -> std::unique_ptr<ModuleInterface> {
         return std::make_unique<NativizedAssetsModule>();
     }),
     true);

}  // namespace

const AssetReference& GetNativizedAssetDependency(int16_t Index) {
    static const AssetReference empty{};
    // Tested before the range check, which would otherwise stop the program on -1.
    if (Index == -1) return empty;
    VESKA_CHECK_TEXT((Index >= 0) && (Index < NativizedAssetCount), "(Index >= 0) && (Index < 220)");
    return Table()[static_cast<size_t>(Index)];
}

void DumpAssetTable(std::ostream& out) {
    for (int16_t i = 0; i < NativizedAssetCount; ++i) {
        const AssetReference& e = GetNativizedAssetDependency(i);
        out << i << '\t' << e.PackageName.str() << '\t' << e.ObjectName.str() << '\t' << e.ClassPackageName.str() << '\t'
            << e.ClassName.str() << '\n';
    }
}

}  // namespace veska::game
