#pragma once
// The content manifest's stand-in assets, installed once per process: classes keep the assets they
// resolve on first use, so every test of the process must see the same objects.
#include "engine/content/AssetRegistry.h"
#include "engine/content/ContentError.h"

namespace veska::test {

inline const AssetRegistry& InstallContentAssets() {
    static AssetRegistry* registry = [] {
        auto* r = new AssetRegistry();
        r->Load(ContentDir() + "/assets.json");
        r->Install();
        return r;
    }();
    return *registry;
}

}  // namespace veska::test
