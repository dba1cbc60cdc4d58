#pragma once
// Level scripts: reflected calls that a level makes on begin play and on input actions. A step is
// one operation; steps run in order, a "wait" step pauses its list for a time of the world (not
// while the game is paused). Targets name an actor of the level, a widget the script made
// ("$name"), or "$PlayerCharacter", "$PlayerController", "$GameInstance", "$GameUserSettings".
//
//   {"do": "createWidget", "class": "/Game/UI/Menus/MainMenu.MainMenu_C", "as": "menu"}
//   {"do": "addToViewport", "widget": "menu", "zOrder": 0}
//   {"do": "removeFromParent", "widget": "menu"}       {"do": "removeAllWidgets"}
//   {"do": "setInputMode", "mode": "UIOnly" | "GameAndUI" | "GameOnly", "widget": "menu"}
//   {"do": "showCursor", "value": true}                 {"do": "pause", "value": true}
//   {"do": "call", "target": "Player", "function": "ConstructHUD", "args": {"Param": 1}}
//   {"do": "bind", "target": "Terminal1", "dispatcher": "FireActivationVo",
//    "listener": "Dialog", "function": "PlayActivationVo"}
//   {"do": "wait", "seconds": 2.0}   {"do": "openLevel", "level": "MainMenu"}   {"do": "quit"}
//   {"do": "get", "target": "Gate.Door", "member": "RelativeLocation"}
// A get reads a registered member of an actor, a widget ("$name") or an object-valued member of an
// actor ("Actor.Member") and records it as call results are: `result: Gate.Door.RelativeLocation: ...`.
// With "parameter" in place of "member" it reads a scalar parameter of a material:
//   {"do": "get", "target": "Head.Veska_DefaultMat", "parameter": "EmissiveStrength"}
//
// Besides "beginPlay" and "input", two triggers run steps while the game runs (checked once a
// frame after the world's tick, not while paused):
//   "onChange": [{"target": "Citizens", "member": "CitizenLevel", "steps": [
//       {"do": "call", "target": "Wall", "function": "CheckUnlock", "args": {"CurrentLevel": "$value"}}]}]
// runs its steps each time the member's value differs from the one seen the frame before (the first
// value is the one after begin play); in its call steps the argument "$value" is the new value,
// which must be of the member's type.
//   "onEnter": [{"name": "PastFinalDoor", "min": [x, y, z], "max": [x, y, z], "once": true, "steps": [...]}]
// runs its steps each time the player's pawn moves from outside the box (corners in world units)
// to inside it; a pawn that begins inside has not entered. With "once" the box fires only the first time.
#include <any>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/object/Object.h"

namespace veska {

enum class ScriptOp : uint8_t {
    CreateWidget,
    AddToViewport,
    RemoveFromParent,
    RemoveAllWidgets,
    SetInputMode,
    ShowCursor,
    Pause,
    Call,
    Bind,
    Wait,
    OpenLevel,
    Quit,
    Get,
};

enum class InputMode : uint8_t { GameOnly, UIOnly, GameAndUI };

struct ScriptStep {
    ScriptOp op = ScriptOp::Call;
    std::string where;     // how messages name the step: `script "beginPlay" step 2`
    std::string text;      // class path, level name, function, mode name, member
    std::string target;    // target / widget
    std::string as;        // createWidget: the variable
    std::string dispatcher, listener;  // bind
    bool flag = true;      // showCursor, pause
    bool materialParameter = false;  // get: text names a scalar parameter of a material
    int zOrder = 0;
    float seconds = 0.f;
    InputMode mode = InputMode::GameOnly;
    nlohmann::json args = nlohmann::json::object();
};

// The call argument that stands for a watched member's new value.
inline constexpr const char* kChangedValue = "$value";

struct ChangeTrigger {
    std::string target, member;  // an actor of the level and its registered member
    std::vector<ScriptStep> steps;
};

struct EnterTrigger {
    std::string name;
    Vector min, max;
    bool once = false;
    std::vector<ScriptStep> steps;
};

struct LevelScriptDesc {
    std::vector<ScriptStep> beginPlay;
    std::map<std::string, std::vector<ScriptStep>> input;  // action name -> steps
    std::vector<ChangeTrigger> onChange;
    std::vector<EnterTrigger> onEnter;
};

// Reads the "script" object; throws ContentError with `file: ...` messages.
LevelScriptDesc ReadLevelScript(const nlohmann::json& script, const std::string& file);

class ReferenceResolver;

// Fills `block` from a call step's "args" by parameter name. Throws ContentError with the message
// alone (`parameter "Amount": expected an integer, got "x"`); callers put the step's place first.
// With `skipWidgets`, values naming a script widget ("$menu") are left unset: the load-time check
// runs before any widget exists. "$value" is always left unset: the caller fills it in.
void ReadCallArguments(const ScriptStep& step, const Function& fn, ParamBlock& block, ReferenceResolver& refs, bool skipWidgets);

// What the script needs of the engine: widgets, the viewport, the player, pause, travel.
class LevelScriptHost {
public:
    virtual ~LevelScriptHost() = default;
    // nullptr when the widget cannot be made.
    virtual Object* CreateWidget(Class* widgetClass) = 0;
    virtual void AddToViewport(Object* widget, int zOrder) = 0;
    virtual void RemoveFromParent(Object* widget) = 0;
    virtual void RemoveAllWidgets() = 0;
    virtual void SetInputMode(InputMode mode, Object* focusWidget) = 0;
    virtual void ShowMouseCursor(bool show) = 0;
    virtual void SetGamePaused(bool paused) = 0;
    virtual void OpenLevel(const std::string& levelName) = 0;
    virtual void QuitGame() = 0;
    // An actor of the level by name, one of "$PlayerCharacter", "$PlayerController", "$GameInstance", "$GameUserSettings",
    // or else a sequence or sound of the level by name.
    virtual Object* FindTarget(const std::string& name) = 0;
};

// A level script at run time: its widget variables and the step lists still running.
class LevelScript {
public:
    LevelScript() = default;
    LevelScript(LevelScriptDesc desc, std::string file) : desc_(std::move(desc)), file_(std::move(file)) {}

    void BeginPlay(LevelScriptHost& host);
    // An input action was pressed; false when the script has nothing for it.
    bool OnAction(const std::string& action, LevelScriptHost& host);
    // Advances waits by world time, then runs the triggers whose member changed or whose box the
    // player entered.
    void Tick(float deltaSeconds, LevelScriptHost& host);
    bool HandlesAction(const std::string& action) const { return desc_.input.contains(action); }

    Object* Variable(const std::string& name) const;
    // Problems met while running (a missing target, a failed call), one line each; also logged.
    const std::vector<std::string>& Errors() const { return errors_; }

private:
    struct Running {
        const std::vector<ScriptStep>* steps;
        size_t next = 0;
        float wait = 0.f;
        std::any value;  // onChange: the member's new value, for "$value" arguments
    };
    // What each trigger saw last: the member's value as text, whether the player was inside.
    struct TriggerState {
        std::vector<std::string> lastValue;
        std::vector<bool> inside;
        std::vector<bool> fired;
        bool started = false;
    };
    void Start(const std::vector<ScriptStep>& steps, std::any value, LevelScriptHost& host);
    void Run(Running& running, LevelScriptHost& host);
    void Execute(const ScriptStep& step, const Running& running, LevelScriptHost& host);
    void WatchTriggers(LevelScriptHost& host, bool fire);
    Object* Resolve(const ScriptStep& step, const std::string& name, LevelScriptHost& host);
    // A target that may name an object-valued member of an actor: "Actor.Member".
    Object* ResolveMemberPath(const ScriptStep& step, LevelScriptHost& host);
    void Error(const ScriptStep& step, const std::string& message);

    LevelScriptDesc desc_;
    std::string file_;
    std::map<std::string, ObjectRef<Object>> variables_;
    std::vector<Running> running_;
    TriggerState triggers_;
    std::vector<std::string> errors_;
};

}  // namespace veska
