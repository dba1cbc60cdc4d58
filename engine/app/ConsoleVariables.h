#pragma once
// Console variables and console commands. A command line is "name value" to set a variable,
// "name" alone to read it; a few words are commands of the engine ("quit", "exit"), which the
// engine registers as handlers. Variables live for the whole run and are never saved.
#include <functional>
#include <map>
#include <string>

namespace veska {

class ConsoleVariables {
public:
    using CommandHandler = std::function<void(const std::string& arguments)>;

    // Registers a variable with its default value (as text); registering again keeps the value.
    void Register(const std::string& name, const std::string& defaultValue, const std::string& help = {});
    void RegisterCommand(const std::string& name, CommandHandler handler);
    bool Has(const std::string& name) const { return variables_.contains(Lower(name)); }
    // The value as text, or "" for an unknown variable.
    std::string Get(const std::string& name) const;
    // Sets a registered variable without a console line (start values); false for an unknown one.
    bool Set(const std::string& name, const std::string& value);
    int GetInt(const std::string& name) const;

    // Runs a command line; false (and a log warning) for an unknown command or variable.
    bool Execute(const std::string& line);

private:
    struct Variable {
        std::string name;  // as registered, for messages
        std::string value;
        std::string help;
    };
    // Console names match whatever their case, as typed consoles do.
    static std::string Lower(const std::string& s);
    std::map<std::string, Variable> variables_;
    std::map<std::string, CommandHandler> commands_;
};

}  // namespace veska
