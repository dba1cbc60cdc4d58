#pragma once
// Runs the veska executable with arguments and returns what it printed on stdout.
#include <cstdio>
#include <string>

namespace veska::test {

inline std::string RunVeska(const std::string& arguments, int* exitCode = nullptr) {
    const std::string command = std::string(VESKA_BINARY) + " " + arguments;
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

}  // namespace veska::test
