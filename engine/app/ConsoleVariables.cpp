/*
 * Keeps variables and command handlers in two maps keyed by the lower-cased name, and runs typed
 * lines against them. Every lookup goes through the same lowering, so a new one must do so too.
 * Execute splits a line into a word and the rest, tries commands, then variables.
 */
#include "engine/app/ConsoleVariables.h"

#include <cctype>
#include <cstdlib>

#include "engine/core/EventLog.h"
#include "engine/core/Log.h"

namespace veska {

std::string ConsoleVariables::Lower(const std::string& s) {
    std::string out = s;
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

void ConsoleVariables::Register(const std::string& name, const std::string& defaultValue, const std::string& help) {
    // A repeated registration also keeps the first spelling and help text.
    variables_.try_emplace(Lower(name), Variable{name, defaultValue, help});
}

// Unlike a variable, a command registered again replaces the earlier handler.
void ConsoleVariables::RegisterCommand(const std::string& name, CommandHandler handler) { commands_[Lower(name)] = std::move(handler); }

std::string ConsoleVariables::Get(const std::string& name) const {
    auto it = variables_.find(Lower(name));
    return it == variables_.end() ? std::string() : it->second.value;
}

bool ConsoleVariables::Set(const std::string& name, const std::string& value) {
    auto v = variables_.find(Lower(name));
    if (v == variables_.end()) return false;
    v->second.value = value;
    return true;
}

// Gives 0 for an unknown variable and for text that does not start with a number.
int ConsoleVariables::GetInt(const std::string& name) const { return std::atoi(Get(name).c_str()); }

bool ConsoleVariables::Execute(const std::string& line) {
    const size_t begin = line.find_first_not_of(" \t");
    if (begin == std::string::npos) return false;
    const size_t end = line.find_first_of(" \t", begin);
    const std::string word = line.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    std::string rest;
    if (end != std::string::npos) {
        const size_t from = line.find_first_not_of(" \t", end);
        const size_t to = line.find_last_not_of(" \t");
        // Trims both ends but keeps inner blanks: "r.X   1 2 " gives the word "r.X" and the rest
        // "1 2".
        if (from != std::string::npos) rest = line.substr(from, to - from + 1);
    }
    const std::string key = Lower(word);
    // Commands come first, so one hides a variable of the same name.
    if (auto c = commands_.find(key); c != commands_.end()) {
        events::Record("console", line.substr(begin));
        c->second(rest);
        return true;
    }
    auto v = variables_.find(key);
    if (v == variables_.end()) {
        log::Write(log::Level::Warning, "LogConsole", "Command not recognized: " + line.substr(begin));
        return false;
    }
    // An empty rest means read, so a typed line cannot set a variable to empty text; Set can.
    if (rest.empty()) {
        log::Info("LogConsole", v->second.name + " = \"" + v->second.value + "\"");
        return true;
    }
    v->second.value = rest;
    events::Record("console", v->second.name + " " + rest);
    return true;
}

}  // namespace veska
