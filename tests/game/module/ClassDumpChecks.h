#pragma once
// Checks of what `veska --dump-class` shows of an actor class, and of a class's used assets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/Class.h"
#include "game/module/RunVeska.h"

namespace veska::test {

struct ClassDump {
    const char* path;
    std::vector<std::string> members;    // in registered order
    std::vector<std::string> functions;  // in registered order
    std::vector<std::string> lines;      // exact lines that must appear
};

// An actor class's dump: its parent and flags, its members and functions in order, and the lines given.
inline void ExpectActorDump(const ClassDump& c) {
    int exitCode = -1;
    const std::string dump = RunVeska(std::string("--dump-class ") + c.path, &exitCode);
    ASSERT_EQ(exitCode, 0) << dump;
    EXPECT_NE(dump.find("parent: /Script/Engine.Actor\nflags: Native|Constructed|HasInstancedReference|Intrinsic\n"), std::string::npos) << c.path;
    EXPECT_EQ(DumpSection(dump, "members:"), c.members) << c.path;
    EXPECT_EQ(DumpSection(dump, "functions:"), c.functions) << c.path;
    for (const std::string& line : c.lines) EXPECT_NE(dump.find(line + "\n"), std::string::npos) << c.path << "\n" << line << "\n" << dump;
}

// The object names of a class's used assets, in order; empty for a class without a list.
inline std::vector<std::string> UsedAssetNames(const char* path) {
    ProcessDeferredRegistrations();
    std::vector<std::string> names;
    Class* cls = FindClassByPath(path);
    EXPECT_NE(cls, nullptr) << path;
    if (!cls || !cls->Info().usedAssetList) return names;
    std::vector<DependencyRecord> used;
    cls->Info().usedAssetList(used);
    for (const DependencyRecord& r : used) names.push_back(r.Object.ObjectName.str());
    return names;
}

}  // namespace veska::test
