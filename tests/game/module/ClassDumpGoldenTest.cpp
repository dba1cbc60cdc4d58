#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "tests/game/module/RunVeska.h"

namespace veska::test {
namespace {

// Every class, enum and struct the game registers, sorted so that the order of static initialisers does not matter.
std::vector<std::string> AllRegisteredPaths() {
    std::vector<std::string> paths;
    std::istringstream listed(RunVeska("--list-classes") + RunVeska("--list-types"));
    for (std::string path; std::getline(listed, path);) paths.push_back(path);
    std::sort(paths.begin(), paths.end());
    return paths;
}

// The golden file: for each path a "== PATH" line followed by what `veska --dump-class PATH` printed.
std::string CurrentDumps() {
    std::string all;
    for (const std::string& path : AllRegisteredPaths()) {
        int exitCode = -1;
        const std::string dump = RunVeska("--dump-class " + path, &exitCode);
        all += "== " + path + "\n" + dump;
        if (exitCode != 0) all += "(exit code " + std::to_string(exitCode) + ")\n";
    }
    return all;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The reflection data is what saved content and scripts rely on: registration may change its shape in C++
// but never what it registers. A deliberate change rewrites the golden file from the one written next to
// the test binary.
TEST(ClassDumpGoldenTest, EveryRegisteredTypeDumpsExactlyAsRecorded) {
    const std::string goldenPath = std::string(VESKA_TEST_DATA_DIR) + "/golden/class_dumps.txt";
    const std::string golden = ReadFile(goldenPath);
    const std::string current = CurrentDumps();
    if (current == golden) return;
    const std::string actualPath = "class_dumps.actual.txt";
    std::ofstream(actualPath, std::ios::binary) << current;
    std::istringstream a(golden), b(current);
    std::string la, lb;
    int line = 1;
    while (std::getline(a, la) && std::getline(b, lb) && la == lb) ++line;
    ADD_FAILURE() << "class dumps differ from " << goldenPath << " first at line " << line << ":\n  recorded: " << la
                  << "\n  now:      " << lb << "\n(the whole current output is in " << actualPath << ")";
}

}  // namespace
}  // namespace veska::test
