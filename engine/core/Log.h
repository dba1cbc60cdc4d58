#pragma once
// The engine log: one line per message, to stderr unless redirected. Identical lines logged in
// succession are coalesced into one "... repeated N times" line, so per-frame warnings stay readable.
#include <cstdio>
#include <string>

namespace veska::log {

enum class Level { Info, Warning, Error, Fatal };

void Write(Level level, const std::string& category, const std::string& message);
void Info(const std::string& category, const std::string& message);
// Sends the log to a file (nullptr: stderr). The caller keeps the file open.
void SetOutput(std::FILE* file);
// Silences Info lines (headless runs keep only warnings and errors on stderr).
void SetVerbose(bool verbose);
void Flush();

}  // namespace veska::log
