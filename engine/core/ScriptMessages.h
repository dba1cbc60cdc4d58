#pragma once
// The script-message channel: warnings and errors raised by script-level operations (an array read
// out of range, a division by zero, an empty class query). They never stop the game. Every message
// goes to the engine log and to the capture list that tests and the event log read.
#include <string>
#include <vector>

namespace veska {

enum class ScriptSeverity { Warning, Error };

struct ScriptMessage {
    ScriptSeverity severity;
    std::string text;
};

void ReportScriptMessage(ScriptSeverity severity, std::string text);
void ScriptWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
void ScriptError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// What was reported since the last clear, oldest first: the latest kScriptMessageWindow at most
// (past that the older half goes), so that a warning raised every frame keeps memory bounded in
// a run of any length. Far more than any test or frame reports.
constexpr size_t kScriptMessageWindow = 4096;
const std::vector<ScriptMessage>& CapturedScriptMessages();
void ClearCapturedScriptMessages();
// True when a captured message has exactly this text.
bool WasScriptMessageReported(const std::string& text);

// Called for every message as it is reported (the headless event log hooks in here).
using ScriptMessageListener = void (*)(const ScriptMessage& message);
void SetScriptMessageListener(ScriptMessageListener listener);

}  // namespace veska
