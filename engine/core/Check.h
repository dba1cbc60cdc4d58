#pragma once
// Fatal checks stop the program with their message; ensures report a broken expectation once per
// call site and let the program go on.
#include <string>

namespace veska {

[[noreturn]] void FatalError(const char* file, int line, const std::string& message);
// Called with the printed line just before a fatal error stops the program, so that a long run
// (the soak) can say what led there; nullptr removes it. One per process.
using FatalErrorHook = void (*)(const std::string& line);
void SetFatalErrorHook(FatalErrorHook hook);
// Returns the condition; reports "Ensure condition failed: <text>" the first time a site fails.
bool EnsureFailed(bool& reportedFlag, const char* file, int line, const char* conditionText);
// How many ensures have been reported in this run (tests read it).
int EnsureReportCount();
const std::string& LastEnsureMessage();

}  // namespace veska

// VESKA_CHECK(cond): stops with "Assertion failed: cond".
#define VESKA_CHECK(cond)                                                                  \
    do {                                                                                   \
        if (!(cond)) ::veska::FatalError(__FILE__, __LINE__, "Assertion failed: " #cond);  \
    } while (0)
// VESKA_CHECK_TEXT(cond, "text"): stops with "Assertion failed: text" (the engine's own wording).
#define VESKA_CHECK_TEXT(cond, text)                                                          \
    do {                                                                                      \
        if (!(cond)) ::veska::FatalError(__FILE__, __LINE__, std::string("Assertion failed: ") + (text)); \
    } while (0)
// VESKA_FATAL(message): stops with the message as given.
#define VESKA_FATAL(message) ::veska::FatalError(__FILE__, __LINE__, (message))
// VESKA_ENSURE(cond): evaluates to cond; reports once per site when false.
#define VESKA_ENSURE(cond)                                                                  \
    ([&]() -> bool {                                                                        \
        static bool veskaEnsureReported = false;                                            \
        const bool veskaEnsureOk = static_cast<bool>(cond);                                 \
        return veskaEnsureOk || ::veska::EnsureFailed(veskaEnsureReported, __FILE__, __LINE__, #cond); \
    }())
// VESKA_ENSURE_TEXT(cond, text): as VESKA_ENSURE, reporting the given condition text.
#define VESKA_ENSURE_TEXT(cond, text)                                                       \
    ([&]() -> bool {                                                                        \
        static bool veskaEnsureReported = false;                                            \
        const bool veskaEnsureOk = static_cast<bool>(cond);                                 \
        return veskaEnsureOk || ::veska::EnsureFailed(veskaEnsureReported, __FILE__, __LINE__, text); \
    }())
