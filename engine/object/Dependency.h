#pragma once
// Dependency records: what a converted class needs loaded, and the assets its code uses by number.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Name.h"

namespace veska {

class Object;
class DynamicClass;

// One object named by package, object name and class.
struct AssetReference {
    Name PackageName;       // "/Game/UI/Images/User/citizen_points_frame"
    Name ObjectName;        // "citizen_points_frame"
    Name ClassPackageName;  // "/Script/Engine"
    Name ClassName;         // "Texture2D"
    std::string ObjectPath() const { return PackageName.str() + "." + ObjectName.str(); }
};

// The loader's dependency kinds, as bits.
namespace DependencyFlags {
enum : uint8_t {
    SerializationBeforeSerialization = 1,
    CreationBeforeSerialization = 2,
    SerializationBeforeCreation = 4,
    CreationBeforeCreation = 8,
};
}

struct DependencyRecord {
    AssetReference Object;
    uint8_t ClassDependency = 0;
    uint8_t DefaultObjectDependency = 0;
    int16_t Index = -1;
};

using DependencyListFn = void (*)(std::vector<DependencyRecord>&);

// Resolves a dependency record to a loaded object; nullptr when it cannot be found.
class AssetLookup {
public:
    virtual ~AssetLookup() = default;
    virtual Object* FindAsset(const AssetReference& reference) = 0;
};
// The lookup used to fill used-asset arrays. The default finds objects by path in the object table.
void SetAssetLookup(AssetLookup* lookup);
AssetLookup& GetAssetLookup();

// Fills cls->UsedAssets from its used-asset list, in order (an unresolved record leaves nothing).
void FillUsedAssets(DynamicClass& cls);

}  // namespace veska
