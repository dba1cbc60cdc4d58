#pragma once
// A folder of a test's own under the test temporary directory: "<name>-<process id>", made when
// missing. Runs of the test binary side by side (ctest's processes, several builds on one machine)
// each write into their own, never into a fixed name that another run could be using.
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace veska::test {

inline std::filesystem::path TestFolder(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / (name + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace veska::test
