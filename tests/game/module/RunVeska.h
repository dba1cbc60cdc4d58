#pragma once
// Runs the veska executable with arguments and returns what it printed on stdout; reads its dumps and logs.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace veska::test {

// `prefix` comes before the binary in the shell command (a shell limit, a timeout).
inline std::string RunVeska(const std::string& arguments, int* exitCode = nullptr, const std::string& prefix = "") {
    const std::string command = prefix + std::string(VESKA_BINARY) + " " + arguments;
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return output;
    char buffer[4096];
    size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    const int status = pclose(pipe);
    if (exitCode) *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return output;
}

// A picture a run was asked to write is there and holds more than a header.
inline void ExpectPictureWritten(const std::string& path) {
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
    EXPECT_GT(std::filesystem::exists(path) ? std::filesystem::file_size(path) : 0u, 1000u) << path;
}

// The names of one section ("members:" or "functions:") of a class dump, in order.
inline std::vector<std::string> DumpSection(const std::string& dump, const std::string& header) {
    std::vector<std::string> names;
    std::istringstream in(dump);
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (line.rfind(header, 0) == 0) {
            inside = true;
            continue;
        }
        if (inside && line.rfind("  ", 0) != 0) break;
        // Member names may hold spaces ("Door Start : Vector"); function names end at their "(".
        size_t end = line.find(" : ");
        if (end == std::string::npos) end = line.find('(');
        if (inside) names.push_back(line.substr(2, end - 2));
    }
    return names;
}

// True when the lines appear in the output in this order (others may stand between them).
inline ::testing::AssertionResult LinesInOrder(const std::string& output, const std::vector<std::string>& lines) {
    size_t at = 0;
    for (const std::string& line : lines) {
        const size_t found = output.find(line, at);
        if (found == std::string::npos) return ::testing::AssertionFailure() << "missing after offset " << at << ": " << line;
        at = found + line.size();
    }
    return ::testing::AssertionSuccess();
}

}  // namespace veska::test
