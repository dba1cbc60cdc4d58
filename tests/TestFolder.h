#pragma once
// A folder of a test's own under the test temporary directory: "<name>-<process id>", made when
// missing. Runs of the test binary side by side (ctest's processes, several builds on one machine)
// each write into their own, never into a fixed name that another run could be using.
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace veska::test {

// A folder left by an earlier process that had the same id is emptied on first use.
inline std::filesystem::path TestFolder(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / (name + "-" + std::to_string(::getpid()));
    static std::set<std::string> used;
    if (used.insert(dir.string()).second) std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace veska::test
