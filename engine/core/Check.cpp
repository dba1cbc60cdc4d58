#include "engine/core/Check.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"

namespace veska {
namespace {
int g_ensureCount = 0;
std::string& LastEnsure() {
    static std::string last;
    return last;
}
}  // namespace

void FatalError(const char* file, int line, const std::string& message) {
    log::Flush();
    std::fprintf(stderr, "Fatal error: %s [File:%s] [Line: %d]\n", message.c_str(), file, line);
    std::fflush(stderr);
    std::abort();
}

bool EnsureFailed(bool& reportedFlag, const char* file, int line, const char* conditionText) {
    if (!reportedFlag) {
        reportedFlag = true;
        ++g_ensureCount;
        LastEnsure() = std::string("Ensure condition failed: ") + conditionText;
        log::Write(log::Level::Error, "LogOutputDevice",
                   LastEnsure() + " [File:" + file + "] [Line: " + std::to_string(line) + "]");
    }
    return false;
}

int EnsureReportCount() { return g_ensureCount; }
const std::string& LastEnsureMessage() { return LastEnsure(); }

}  // namespace veska
