/*
 * Formats, logs, stores and passes on script messages. ScriptWarning and ScriptError turn their
 * arguments into text and hand it to ReportScriptMessage, which writes the log, appends to the
 * capture list and then calls the listener, if one is set. List and listener share one static
 * channel, so clearing the list leaves the listener in place.
 */
#include "engine/core/ScriptMessages.h"

#include <cstdarg>
#include <cstddef>
#include <cstdio>

#include "engine/core/Log.h"

namespace veska {
namespace {
struct Channel {
    std::vector<ScriptMessage> captured;
    ScriptMessageListener listener = nullptr;
};
Channel& GetChannel() {
    static Channel channel;
    return channel;
}
std::string VFormat(const char* format, va_list args) {
    char buffer[1024];
    // Longer output is cut to 1023 characters, as vsnprintf keeps room for the terminator.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    return buffer;
}
}  // namespace

void ReportScriptMessage(ScriptSeverity severity, std::string text) {
    Channel& c = GetChannel();
    // Logged before the move below, which leaves `text` without its contents.
    log::Write(severity == ScriptSeverity::Error ? log::Level::Error : log::Level::Warning, "LogScript", text);
    // At 4096 entries the oldest 2048 go in one erase, so this message becomes number 2049 and the
    // next 2047 reports shift nothing.
    if (c.captured.size() >= kScriptMessageWindow)
        c.captured.erase(c.captured.begin(), c.captured.begin() + std::ptrdiff_t(kScriptMessageWindow / 2));
    c.captured.push_back({severity, std::move(text)});
    if (c.listener) c.listener(c.captured.back());
}

void ScriptWarning(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = VFormat(format, args);
    va_end(args);
    ReportScriptMessage(ScriptSeverity::Warning, std::move(text));
}

void ScriptError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = VFormat(format, args);
    va_end(args);
    ReportScriptMessage(ScriptSeverity::Error, std::move(text));
}

const std::vector<ScriptMessage>& CapturedScriptMessages() { return GetChannel().captured; }
void ClearCapturedScriptMessages() { GetChannel().captured.clear(); }
bool WasScriptMessageReported(const std::string& text) {
    for (const ScriptMessage& m : GetChannel().captured)
        if (m.text == text) return true;
    return false;
}
void SetScriptMessageListener(ScriptMessageListener listener) { GetChannel().listener = listener; }

}  // namespace veska
