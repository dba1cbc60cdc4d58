/*
 * Resolves a class's dependency records to objects through a replaceable lookup and appends them
 * to its UsedAssets.
 */
#include "engine/object/Dependency.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/object/Class.h"

namespace veska {
namespace {
class PathLookup final : public AssetLookup {
public:
    Object* FindAsset(const AssetReference& reference) override { return FindObjectByPath(reference.ObjectPath()); }
};
// Not owned: the installed lookup must stay alive while it is set. Null selects the path lookup.
AssetLookup* g_lookup = nullptr;
}  // namespace

void SetAssetLookup(AssetLookup* lookup) { g_lookup = lookup; }

AssetLookup& GetAssetLookup() {
    static PathLookup byPath;
    return g_lookup ? *g_lookup : byPath;
}

void FillUsedAssets(DynamicClass& cls) {
    if (!cls.Info().usedAssetList) return;
    std::vector<DependencyRecord> records;
    cls.Info().usedAssetList(records);
    for (const DependencyRecord& record : records) {
        Object* asset = GetAssetLookup().FindAsset(record.Object);
        if (!asset)
            log::Write(log::Level::Warning, "LogClass",
                       Printf("Could not find UDynamicClass dependent asset (EDL) %s in %s", record.Object.ObjectPath().c_str(),
                              cls.GetPathName().c_str()));
        // A failed lookup appends null too, because code uses these assets by number: starting
        // from an empty array, record 2 lands at index 2 even when record 1 was not found.
        cls.UsedAssets.emplace_back(asset);
    }
}

}  // namespace veska
