/*
 * Expands compact dependency rows into full records, appended behind whatever the caller's list
 * already holds.
 */
#include "game/module/Dependencies.h"

#include "game/module/NativizedAssets.h"

namespace veska::game {

void AppendDependencies(std::vector<DependencyRecord>& out, std::initializer_list<CompactDependency> records) {
    out.reserve(out.size() + records.size());
    for (const CompactDependency& r : records) {
        DependencyRecord& record = out.emplace_back();
        record.Object = GetNativizedAssetDependency(r.Index);
        record.ClassDependency = r.ClassFlags;
        record.DefaultObjectDependency = r.DefaultObjectFlags;
        record.Index = r.Index;
    }
}

void AppendUsedAssets(std::vector<DependencyRecord>& out, std::initializer_list<int16_t> indices) {
    out.reserve(out.size() + indices.size());
    // Each call passes a one-row list and reserves again, but the reserve above has already made
    // room for all the rows, so nothing is reallocated here.
    for (int16_t index : indices) AppendDependencies(out, {{index, Dep::Uses, 0}});
}

}  // namespace veska::game
