#pragma once
// The asset registry: stand-ins for the content assets of the module asset table, made from the
// manifest content/assets.json. Each entry becomes one object of its class in its own package
// ("/Game/UI/Images/T_MenuHeader.T_MenuHeader"), with stand-in values: a texture's nominal size and
// look, a sound's or animation's duration, a mesh's bounds, and any further registered members.
// A sound may carry "speech", the text its stand-in file speaks (the build makes the files from
// the manifest, see engine/content/SoundFiles.h).
// Installed as the engine's AssetLookup, it is what used-asset arrays resolve against. The objects
// outlive the registry and a later registry of the process takes over those of its entries, since
// classes keep the assets they resolved at their initialisation.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/object/Dependency.h"
#include "engine/object/Object.h"

namespace veska {

// How a stand-in texture looks: one colour, or two in a pattern.
struct AssetLook {
    // Frame: `colour` inside a border of `colour2` (a panel, a button face). Band: `colour` with a
    // band of `colour2` across it from `bandTop` to `bandBottom` (fractions of the height), the
    // light strip behind a screen's dark headline.
    enum class Pattern : uint8_t { Flat, Checker, Stripes, Frame, Band };
    Pattern pattern = Pattern::Flat;
    LinearColor colour{1.f, 1.f, 1.f, 1.f};
    LinearColor colour2{0.f, 0.f, 0.f, 1.f};
    float bandTop = 0.f, bandBottom = 0.f;
    // Drawn over the pattern in `colour2` (engine/content/StandInPicture.cpp draws them).
    enum class Symbol : uint8_t { None, Tick, Cross, Plus, Lock, Clock, Gift, Arrow, Drop, Bowl, Envelope, Cycle, Target, Eye };
    Symbol symbol = Symbol::None;
};

// One bone of a stand-in skeleton: its parent by index (-1 for the root) and its reference
// transform relative to that parent.
struct AssetBone {
    std::string name;
    int32_t parent = -1;
    Transform pose;
};

struct AssetInfo {
    std::string path;  // object path
    Class* cls = nullptr;
    ObjectRef<Object> object;
    int32_t sizeX = 0, sizeY = 0;  // textures
    AssetLook look;                // textures
    float duration = 0.f;          // sounds and animations, seconds
    Vector boundsOrigin, boundsExtent;  // meshes
    std::vector<AssetBone> bones;       // skeletons, parents first
};

class AssetRegistry final : public AssetLookup {
public:
    AssetRegistry() = default;
    ~AssetRegistry() override;
    AssetRegistry(const AssetRegistry&) = delete;
    AssetRegistry& operator=(const AssetRegistry&) = delete;

    // Reads the manifest and makes its assets. An unreadable or malformed file makes nothing and
    // returns false; a bad entry is reported in Errors() and skipped, the rest are made.
    bool Load(const std::string& manifestFile);
    // The same from a parsed manifest; `file` is how messages name it.
    bool Load(const nlohmann::json& manifest, const std::string& file);
    // One line per problem: `content/assets.json: asset "/Game/X.X": unknown class "/Script/Engine.Foo"`.
    const std::vector<std::string>& Errors() const { return errors_; }

    const AssetInfo* Find(const std::string& objectPath) const;
    const std::map<std::string, AssetInfo>& Assets() const { return assets_; }
    // Used-asset records resolve here first, then by path in the object table (level assets).
    Object* FindAsset(const AssetReference& reference) override;

    // Makes this registry the engine's asset lookup (the destructor puts the default back).
    void Install();

private:
    std::map<std::string, AssetInfo> assets_;
    std::vector<std::string> errors_;
    bool installed_ = false;
};

}  // namespace veska
