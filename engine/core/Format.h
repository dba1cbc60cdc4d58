#pragma once
// printf-style formatting into std::string: the engine's own messages are printf templates.
#include <string>

namespace veska {

std::string Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

bool StartsWith(const std::string& s, const std::string& prefix);
bool EndsWith(const std::string& s, const std::string& suffix);

}  // namespace veska
