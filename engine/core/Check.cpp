/*
 * Ends the process on a fatal error and counts failed ensures, each under a flag that its call
 * site owns. A fatal error flushes the log before anything else, so pending repeat counts come out
 * ahead of the final line on stderr.
 */
#include "engine/core/Check.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"

namespace veska {
namespace {
int g_ensureCount = 0;
FatalErrorHook g_fatalHook = nullptr;
std::string& LastEnsure() {
    static std::string last;
    return last;
}
}  // namespace

void SetFatalErrorHook(FatalErrorHook hook) { g_fatalHook = hook; }

void FatalError(const char* file, int line, const std::string& message) {
    log::Flush();
    const std::string text = "Fatal error: " + message + " [File:" + file + "] [Line: " + std::to_string(line) + "]";
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
    if (FatalErrorHook hook = g_fatalHook) {
        g_fatalHook = nullptr;  // a fatal error inside the hook stops at once
        hook(text);
    }
    std::abort();
}

// The caller's flag limits the report and the count to the first failure. The result is false each
// time, so the macros can return it as the condition's value.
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
