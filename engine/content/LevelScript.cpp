/*
 * Reads a level's script from JSON and runs it. ReadLevelScript builds lists of steps; BeginPlay,
 * OnAction and a firing trigger hand such a list to Start, which runs it up to its first wait.
 * Tick counts the waits down, resumes lists through Run and then lets WatchTriggers look for
 * changed members and entered boxes. The lists share the widgets in `variables_` and reach the
 * rest of the game through the host. Reading throws ContentError, while a step that fails at run
 * time is reported through Error and its list goes on.
 */
#include "engine/content/LevelScript.h"

#include "engine/content/ContentError.h"
#include "engine/content/JsonValue.h"
#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "engine/object/Class.h"
#include "engine/object/Delegate.h"
#include "engine/object/TypeInfo.h"
#include "engine/object/ValueText.h"
#include "engine/render/Material.h"
#include "engine/world/Actor.h"

namespace veska {
namespace {

using nlohmann::json;

struct OpName {
    const char* name;
    ScriptOp op;
};
// The words accepted in "do", in the order in which OpNames lists them. A new operation needs a
// row here, a case in ReadStep for its fields and one in Execute.
constexpr OpName kOps[] = {
    {"createWidget", ScriptOp::CreateWidget}, {"addToViewport", ScriptOp::AddToViewport}, {"removeFromParent", ScriptOp::RemoveFromParent},
    {"removeAllWidgets", ScriptOp::RemoveAllWidgets}, {"setInputMode", ScriptOp::SetInputMode}, {"showCursor", ScriptOp::ShowCursor},
    {"pause", ScriptOp::Pause}, {"call", ScriptOp::Call}, {"bind", ScriptOp::Bind}, {"wait", ScriptOp::Wait},
    {"openLevel", ScriptOp::OpenLevel}, {"quit", ScriptOp::Quit}, {"get", ScriptOp::Get},
};

std::string OpNames() {
    std::string out;
    for (const OpName& o : kOps) out += (out.empty() ? "" : ", ") + std::string(o.name);
    return out;
}

// An empty string is refused like a wrong kind of value, so an empty result means one thing: an
// optional field was absent. An optional field that is present still has to be a proper string.
std::string String(const json& step, const char* field, const std::string& where, bool required = true) {
    if (!step.contains(field)) {
        if (required) throw ContentError(where + ": " + Quote(field) + " missing");
        return {};
    }
    if (!step[field].is_string() || step[field].get<std::string>().empty())
        throw ContentError(where + ": " + Quote(field) + ": expected a string, got " + DescribeJson(step[field]));
    return step[field].get<std::string>();
}

// Fills just the fields that the operation uses and leaves the others at their defaults. `where`
// is stored in the step because messages at load and at run time both start with it.
ScriptStep ReadStep(const json& step, const std::string& where) {
    if (!step.is_object()) throw ContentError(where + ": expected an object, got " + DescribeJson(step));
    ScriptStep s;
    s.where = where;
    const std::string op = String(step, "do", where);
    bool known = false;
    for (const OpName& o : kOps)
        if (op == o.name) s.op = o.op, known = true;
    if (!known) throw ContentError(where + ": unknown operation " + Quote(op) + " (" + OpNames() + ")");
    switch (s.op) {
        case ScriptOp::CreateWidget:
            s.text = String(step, "class", where);
            s.as = String(step, "as", where);
            break;
        case ScriptOp::AddToViewport:
            s.target = String(step, "widget", where);
            // Without "zOrder" the step keeps its default; a fraction or a number outside int32 is
            // refused.
            if (step.contains("zOrder")) {
                if (!JsonToInt32(step["zOrder"], s.zOrder)) throw ContentError(where + ": \"zOrder\": expected an integer, got " + DescribeJson(step["zOrder"]));
            }
            break;
        case ScriptOp::RemoveFromParent: s.target = String(step, "widget", where); break;
        case ScriptOp::SetInputMode:
            s.text = String(step, "mode", where);
            if (s.text == "GameOnly") s.mode = InputMode::GameOnly;
            else if (s.text == "UIOnly") s.mode = InputMode::UIOnly;
            else if (s.text == "GameAndUI") s.mode = InputMode::GameAndUI;
            else throw ContentError(where + ": \"mode\": expected GameOnly, UIOnly or GameAndUI, got " + Quote(s.text));
            // Optional: an empty target makes Execute pass no focus widget.
            s.target = String(step, "widget", where, false);
            break;
        case ScriptOp::ShowCursor:
        case ScriptOp::Pause:
            // The value has to be given, since neither true nor false would be an obvious default
            // for these two steps.
            if (!step.contains("value") || !step["value"].is_boolean())
                throw ContentError(where + ": \"value\": expected true or false, got " + (step.contains("value") ? DescribeJson(step["value"]) : "nothing"));
            s.flag = step["value"].get<bool>();
            break;
        case ScriptOp::Call:
            s.target = String(step, "target", where);
            s.text = String(step, "function", where);
            if (step.contains("args")) {
                if (!step["args"].is_object()) throw ContentError(where + ": \"args\": expected an object, got " + DescribeJson(step["args"]));
                // Kept as raw JSON, because the parameter types are known once the function is
                // found; ReadCallArguments converts them then.
                s.args = step["args"];
            }
            break;
        case ScriptOp::Bind:
            s.target = String(step, "target", where);
            s.dispatcher = String(step, "dispatcher", where);
            s.listener = String(step, "listener", where);
            s.text = String(step, "function", where);
            break;
        case ScriptOp::Wait:
            // Zero is accepted and makes no pause, as Run goes straight on to the next step.
            if (!step.contains("seconds") || !JsonToFloat(step["seconds"], s.seconds) || s.seconds < 0.f)
                throw ContentError(where + ": \"seconds\": expected a number of seconds, got " +
                                   (step.contains("seconds") ? DescribeJson(step["seconds"]) : "nothing"));
            break;
        case ScriptOp::OpenLevel: s.text = String(step, "level", where); break;
        case ScriptOp::Get:
            s.target = String(step, "target", where);
            // A member, or a scalar parameter of a material (the glow of a face, the fill of a ring).
            if (step.contains("member") && step.contains("parameter"))
                throw ContentError(where + ": expected either \"member\" or \"parameter\"");
            // With neither field given this is false, so the next line reports "member" as
            // missing.
            s.materialParameter = step.contains("parameter");
            s.text = String(step, s.materialParameter ? "parameter" : "member", where);
            break;
        case ScriptOp::RemoveAllWidgets:
        case ScriptOp::Quit: break;
    }
    return s;
}

std::vector<ScriptStep> ReadSteps(const json& steps, const std::string& where) {
    if (!steps.is_array()) throw ContentError(where + ": expected an array of steps, got " + DescribeJson(steps));
    std::vector<ScriptStep> out;
    // Steps are numbered from 1 in messages, so the first one reads `script "beginPlay" step 1`.
    for (size_t i = 0; i < steps.size(); ++i) out.push_back(ReadStep(steps[i], where + " step " + std::to_string(i + 1)));
    return out;
}

// A trigger is an object of known fields; a misspelt one would silently never fire.
void CheckFields(const json& trigger, std::initializer_list<const char*> fields, const std::string& where) {
    for (const auto& [key, value] : trigger.items()) {
        bool known = false;
        std::string names;
        // The list of names is built along with the search, so it is complete when the message
        // needs it.
        for (const char* f : fields) known |= key == f, names += (names.empty() ? "" : ", ") + std::string(f);
        if (!known) throw ContentError(where + ": unknown field " + Quote(key) + " (" + names + ")");
    }
}

// Tests presence alone; ReadSteps, which gets the result, checks that it is an array. The returned
// reference points into `trigger`.
const json& Steps(const json& trigger, const std::string& where) {
    if (!trigger.contains("steps")) throw ContentError(where + ": \"steps\" missing");
    return trigger["steps"];
}

Vector Corner(const json& trigger, const char* field, const std::string& where) {
    Vector v;
    // The order of the tests matters: presence, then kind, then size, and the elements last, so
    // nothing is indexed that is not there.
    const bool ok = trigger.contains(field) && trigger[field].is_array() && trigger[field].size() == 3 && JsonToFloat(trigger[field][0], v.X) &&
                    JsonToFloat(trigger[field][1], v.Y) && JsonToFloat(trigger[field][2], v.Z);
    if (!ok) throw ContentError(where + ": " + Quote(field) + ": expected [x, y, z], got " + (trigger.contains(field) ? DescribeJson(trigger[field]) : "nothing"));
    return v;
}

// A trigger list is an array of objects of known fields; `read` makes one trigger of its object.
template <typename T, typename Read>
std::vector<T> ReadTriggers(const json& list, const std::string& file, const char* key, const char* noun, const char* nouns,
                            std::initializer_list<const char*> fields, Read read) {
    const std::string where = file + ": script " + Quote(key);
    if (!list.is_array()) throw ContentError(where + ": expected an array of " + nouns + ", got " + DescribeJson(list));
    std::vector<T> out;
    for (size_t i = 0; i < list.size(); ++i) {
        const json& t = list[i];
        const std::string at = where + " " + noun + " " + std::to_string(i + 1);
        if (!t.is_object()) throw ContentError(at + ": expected an object, got " + DescribeJson(t));
        // Runs before `read`, so a misspelt key is named as such instead of showing up as a
        // missing required field.
        CheckFields(t, fields, at);
        out.push_back(read(t, at));
    }
    return out;
}

std::vector<ChangeTrigger> ReadChangeTriggers(const json& list, const std::string& file) {
    return ReadTriggers<ChangeTrigger>(list, file, "onChange", "trigger", "triggers", {"target", "member", "steps"}, [&](const json& t, const std::string& at) {
        ChangeTrigger c;
        c.target = String(t, "target", at);
        c.member = String(t, "member", at);
        // From here on messages name the watched member, as in `onChange "Credit.AvailableCredit"
        // step 2`, instead of the trigger's number.
        c.steps = ReadSteps(Steps(t, at), file + ": script onChange " + Quote(c.target + "." + c.member));
        return c;
    });
}

std::vector<EnterTrigger> ReadEnterTriggers(const json& list, const std::string& file) {
    return ReadTriggers<EnterTrigger>(list, file, "onEnter", "box", "boxes", {"name", "min", "max", "once", "steps"}, [&](const json& t, const std::string& first) {
        EnterTrigger e;
        e.name = String(t, "name", first);
        // The box's number in `first` is used until its name is read; later messages and the steps
        // use the name.
        const std::string at = file + ": script onEnter " + Quote(e.name);
        e.min = Corner(t, "min", at);
        e.max = Corner(t, "max", at);
        // Equal corners are allowed: with min.Z and max.Z both 0 the box is flat, and Inside still
        // accepts points at height 0. A swapped pair could never contain a point, so it is
        // refused.
        if (e.min.X > e.max.X || e.min.Y > e.max.Y || e.min.Z > e.max.Z) throw ContentError(at + ": \"min\" is above \"max\"");
        if (t.contains("once")) {
            if (!t["once"].is_boolean()) throw ContentError(at + ": \"once\": expected true or false, got " + DescribeJson(t["once"]));
            e.once = t["once"].get<bool>();
        }
        e.steps = ReadSteps(Steps(t, at), at);
        return e;
    });
}

// Both bounds are inclusive, so a point exactly on a face counts as inside.
bool Inside(const EnterTrigger& box, const Vector& p) {
    return p.X >= box.min.X && p.X <= box.max.X && p.Y >= box.min.Y && p.Y <= box.max.Y && p.Z >= box.min.Z && p.Z <= box.max.Z;
}

bool IsChangedValue(const json& value) { return value.is_string() && value.get<std::string>() == kChangedValue; }

// References in call arguments: actors of the level and script widgets, then object paths.
class HostResolver final : public ReferenceResolver {
public:
    explicit HostResolver(std::function<Object*(const std::string&)> find) : find_(std::move(find)) {}
    Object* Resolve(const std::string& reference, std::string& error) override {
        Object* o = find_(reference);
        // A path is tried when the host function finds nothing, so a name known to the level or
        // the script wins.
        if (!o && !reference.empty() && reference[0] == '/') o = FindObjectByPath(reference);
        if (!o) error = "nothing named " + Quote(reference);
        return o;
    }

private:
    std::function<Object*(const std::string&)> find_;
};

// What a call gave back: its out parameters and return value, so the event log shows the effect.
void RecordResults(const ScriptStep& step, const Function& fn, ParamBlock& block) {
    std::string results;
    for (size_t i = 0; i < fn.Params().size(); ++i) {
        const FunctionParam& p = fn.Params()[i];
        // Plain inputs are left out, as the "call" event already shows the arguments.
        if (!p.IsOut() && !p.IsReturn()) continue;
        const void* value = p.type->anyStorage(block.At(i));
        if (!value) continue;
        results += (results.empty() ? "" : ", ") + p.name.str() + "=" + ValueToText(*p.type, value);
    }
    if (!results.empty()) events::Record("result", step.target + "." + step.text + ": " + results);
}

}  // namespace

// Shared by the load-time check and Execute. Messages leave out the step's location, which both
// callers put in front. Parameters without an argument are not touched.
void ReadCallArguments(const ScriptStep& step, const Function& fn, ParamBlock& block, ReferenceResolver& refs, bool skipWidgets) {
    for (const auto& [param, value] : step.args.items()) {
        const int index = block.IndexOf(Name(param));
        if (index < 0) throw ContentError("function " + Quote(step.text) + " has no parameter " + Quote(param));
        // "$value" has no JSON value to convert. CheckScript compares its type at load, and
        // Execute fills the slot after this function returns. The name of the parameter has been
        // checked above all the same.
        if (IsChangedValue(value)) continue;
        // At load a widget reference such as "$Menu" has no object yet, so it is passed over; at
        // run time `skipWidgets` is false and it is resolved like other references.
        if (skipWidgets && value.is_string() && value.get<std::string>().starts_with('$')) continue;
        const FunctionParam& p = fn.Params()[static_cast<size_t>(index)];
        std::any& slot = block.At(static_cast<size_t>(index));
        // ReadJsonValue writes into existing storage of the parameter's type, so an empty slot
        // first gets a default value.
        if (!slot.has_value()) slot = p.type->makeDefault();
        try {
            ReadJsonValue(*p.type, p.type->anyStorage(slot), value, refs);
        } catch (const ValueError& e) {
            throw ContentError("parameter " + Quote(param + e.Path()) + ": " + e.what());
        }
    }
}

LevelScriptDesc ReadLevelScript(const json& script, const std::string& file) {
    LevelScriptDesc desc;
    if (!script.is_object()) throw ContentError(file + ": \"script\": expected an object, got " + DescribeJson(script));
    // Sections may come in any order and may be left out; an absent one stays empty and does
    // nothing at run time.
    for (const auto& [key, value] : script.items()) {
        if (key == "beginPlay") {
            desc.beginPlay = ReadSteps(value, file + ": script \"beginPlay\"");
        } else if (key == "input") {
            if (!value.is_object()) throw ContentError(file + ": script \"input\": expected an object of action name to steps, got " + DescribeJson(value));
            for (const auto& [action, steps] : value.items())
                desc.input[action] = ReadSteps(steps, file + ": script input " + Quote(action));
        } else if (key == "onChange") {
            desc.onChange = ReadChangeTriggers(value, file);
        } else if (key == "onEnter") {
            desc.onEnter = ReadEnterTriggers(value, file);
        } else {
            throw ContentError(file + ": script: unknown field " + Quote(key) + " (beginPlay, input, onChange, onEnter)");
        }
    }
    return desc;
}

// `steps` is kept by address, so the vector has to outlive the running entry; the callers pass
// lists held in `desc_`. `value` stays with the entry, so "$value" after a wait is still the value
// from the moment the trigger fired.
void LevelScript::Start(const std::vector<ScriptStep>& steps, std::any value, LevelScriptHost& host) {
    running_.push_back({&steps, 0, 0.f, std::move(value)});
    // Runs at once, in the caller's call, up to the first wait; a list without waits is finished
    // when this returns.
    Run(running_.back(), host);
    // An entry is done when no step is left and no wait is pending. A list that ends in a wait
    // therefore stays until Tick has counted that wait down.
    std::erase_if(running_, [](const Running& r) { return r.next >= r.steps->size() && r.wait <= 0.f; });
}

void LevelScript::BeginPlay(LevelScriptHost& host) {
    Start(desc_.beginPlay, {}, host);
    // What the triggers compare against: the state once begin play has run.
    WatchTriggers(host, false);
}

// Returns false when the script has no steps for the action. A repeated action starts another run
// of the list beside one that is still waiting.
bool LevelScript::OnAction(const std::string& action, LevelScriptHost& host) {
    auto it = desc_.input.find(action);
    if (it == desc_.input.end()) return false;
    Start(it->second, {}, host);
    return true;
}

// With `fire` false it records the present state without starting anything. BeginPlay uses this as
// the baseline, so values and positions at the start do not count as changes.
void LevelScript::WatchTriggers(LevelScriptHost& host, bool fire) {
    TriggerState& t = triggers_;
    // The state vectors run parallel to `desc_.onChange` and `desc_.onEnter`, index by index, and
    // are sized on the first call.
    if (!t.started) {
        t.lastValue.assign(desc_.onChange.size(), {});
        t.inside.assign(desc_.onEnter.size(), false);
        t.fired.assign(desc_.onEnter.size(), false);
        t.started = true;
    }
    for (size_t i = 0; i < desc_.onChange.size(); ++i) {
        const ChangeTrigger& c = desc_.onChange[i];
        Object* owner = host.FindTarget(c.target);
        const Property* p = owner ? owner->FindProperty(Name(c.member)) : nullptr;
        if (!p) continue;  // checked at load; an actor gone with its world has nothing to watch
        std::string now = ValueToText(p->Type(), p->ValuePtr(owner));
        // Compares the values as text, which works for every reflected type. A value that changes
        // and changes back between two calls goes unnoticed.
        if (now == t.lastValue[i]) continue;
        // Stored before the steps start, so the change being handled does not fire again. If the
        // steps change the same member, the next tick sees it as a new change.
        t.lastValue[i] = std::move(now);
        if (!fire) continue;
        events::Record("trigger", "onChange " + c.target + "." + c.member + " = " + t.lastValue[i]);
        Start(c.steps, p->Type().read(p->ValuePtr(owner)), host);
    }
    const auto* pawn = Cast<Actor>(host.FindTarget("$PlayerCharacter"));
    for (size_t i = 0; i < desc_.onEnter.size(); ++i) {
        const EnterTrigger& e = desc_.onEnter[i];
        // Without a player character every box counts as left, so a character that later appears
        // inside one enters it.
        const bool inside = pawn && Inside(e, pawn->K2_GetActorLocation());
        // Fires on the step from outside to inside. A player who stands in the box at begin play
        // has `inside` recorded as true, and has to leave and come back to fire it.
        const bool entered = inside && !t.inside[i];
        t.inside[i] = inside;
        // `inside` is updated before this test, so the position is tracked even when nothing
        // fires. `fired` matters for "once" boxes; the others fire on each new entry.
        if (!fire || !entered || (e.once && t.fired[i])) continue;
        t.fired[i] = true;
        events::Record("trigger", "onEnter " + e.name);
        Start(e.steps, {}, host);
    }
}

void LevelScript::Tick(float deltaSeconds, LevelScriptHost& host) {
    // Steps may start new lists (never during this loop: input arrives between ticks).
    for (size_t i = 0; i < running_.size(); ++i) {
        Running& r = running_[i];
        // Skips lists without a pending wait, such as those that have finished and are removed
        // below.
        if (r.wait <= 0.f) continue;
        r.wait -= deltaSeconds;
        // A wait of n frames' worth of steps ends on the n-th frame despite float rounding.
        if (r.wait <= 1e-4f) {
            r.wait = 0.f;
            Run(r, host);
        }
    }
    std::erase_if(running_, [](const Running& r) { return r.next >= r.steps->size() && r.wait <= 0.f; });
    // Comes after the waits, so a change made by a list resumed in this tick is noticed in the
    // same tick. A list started here has its wait counted from the next tick on.
    if (!desc_.onChange.empty() || !desc_.onEnter.empty()) WatchTriggers(host, true);
}

// Runs steps until the list ends or a wait with a positive length is reached. A step that fails
// does not stop the list.
void LevelScript::Run(Running& running, LevelScriptHost& host) {
    while (running.next < running.steps->size()) {
        // The position moves on before the step runs, so after a wait the list resumes with the
        // step behind it instead of waiting again.
        const ScriptStep& step = (*running.steps)[running.next++];
        if (step.op == ScriptOp::Wait) {
            if (step.seconds > 0.f) {
                running.wait = step.seconds;
                return;
            }
            continue;
        }
        Execute(step, running, host);
    }
}

// Gives nullptr for an unknown name and also for a name whose entry holds no object.
Object* LevelScript::Variable(const std::string& name) const {
    auto it = variables_.find(name);
    return it == variables_.end() ? nullptr : it->second.Get();
}

Object* LevelScript::Resolve(const ScriptStep& step, const std::string& name, LevelScriptHost& host) {
    Object* o = nullptr;
    // A variable of the script hides a host name of the same spelling. When the name is a variable
    // without an object, the host is not asked. Other "$" names, like "$PlayerCharacter", go to
    // the host with their "$".
    if (!name.empty() && name[0] == '$' && variables_.contains(name.substr(1))) o = Variable(name.substr(1));
    else o = host.FindTarget(name);
    if (!o) Error(step, "nothing named " + Quote(name));
    return o;
}

// Follows at most one member: "Credit.Mesh" gives the object that Credit's Mesh member holds at
// this moment. The split is at the first dot, so the rest of the target is taken as one member
// name. On nullptr the error has been reported already.
Object* LevelScript::ResolveMemberPath(const ScriptStep& step, LevelScriptHost& host) {
    const size_t dot = step.target.find('.');
    if (dot == std::string::npos) return Resolve(step, step.target, host);
    Object* owner = Resolve(step, step.target.substr(0, dot), host);
    if (!owner) return nullptr;
    const std::string member = step.target.substr(dot + 1);
    const Property* p = owner->FindProperty(Name(member));
    if (!p || !p->Type().getObject) {
        Error(step, owner->GetClass()->GetName() + " has no object member \"" + member + "\"");
        return nullptr;
    }
    Object* o = p->Type().getObject(p->ValuePtr(owner));
    if (!o) Error(step, "\"" + step.target + "\" is none");
    return o;
}

// Keeps the message in `errors_` as well as logging it, prefixed with the step's place in the
// script.
void LevelScript::Error(const ScriptStep& step, const std::string& message) {
    errors_.push_back(step.where + ": " + message);
    log::Write(log::Level::Error, "LogLevelScript", errors_.back());
}

// Names are looked up anew each time a step runs, since objects may have been made or removed
// since the load. Events are recorded under "call" for actions and "result" for values read.
void LevelScript::Execute(const ScriptStep& step, const Running& running, LevelScriptHost& host) {
    switch (step.op) {
        case ScriptOp::CreateWidget: {
            Class* cls = FindClassByPath(step.text);
            Object* widget = cls ? host.CreateWidget(cls) : nullptr;
            events::Record("call", "CreateWidget " + step.text + " as $" + step.as);
            if (!widget) Error(step, "could not create a widget of class " + Quote(step.text));
            // Stored even when creation failed: later steps that use the name then report that
            // nothing has it, instead of acting on an earlier widget of that name.
            variables_[step.as] = widget;
            return;
        }
        case ScriptOp::AddToViewport:
            if (Object* w = Resolve(step, step.target, host)) {
                events::Record("call", "AddToViewport " + step.target);
                host.AddToViewport(w, step.zOrder);
            }
            return;
        case ScriptOp::RemoveFromParent:
            if (Object* w = Resolve(step, step.target, host)) {
                events::Record("call", "RemoveFromParent " + step.target);
                host.RemoveFromParent(w);
            }
            return;
        case ScriptOp::RemoveAllWidgets:
            events::Record("call", "RemoveAllWidgets");
            host.RemoveAllWidgets();
            return;
        case ScriptOp::SetInputMode: {
            // A focus widget that cannot be found is reported, but the input mode is still set,
            // with no focus.
            Object* focus = step.target.empty() ? nullptr : Resolve(step, step.target, host);
            events::Record("call", "SetInputMode " + step.text + (step.target.empty() ? "" : " " + step.target));
            host.SetInputMode(step.mode, focus);
            return;
        }
        case ScriptOp::ShowCursor:
            events::Record("call", std::string("ShowMouseCursor ") + (step.flag ? "true" : "false"));
            host.ShowMouseCursor(step.flag);
            return;
        case ScriptOp::Pause:
            events::Record("call", std::string("SetGamePaused ") + (step.flag ? "true" : "false"));
            host.SetGamePaused(step.flag);
            return;
        case ScriptOp::Call: {
            Object* target = Resolve(step, step.target, host);
            if (!target) return;
            // Repeats the lookup done at load, because a call on a script widget could not be
            // checked there.
            Function* fn = target->FindFunction(Name(step.text));
            if (!fn) {
                Error(step, target->GetClass()->GetName() + " has no function " + Quote(step.text));
                return;
            }
            ParamBlock block(*fn);
            // The same order as Resolve, script variables before the host, but without reporting:
            // ReadCallArguments turns an unknown name into an error that names the parameter.
            HostResolver refs([&](const std::string& n) -> Object* {
                if (!n.empty() && n[0] == '$' && variables_.contains(n.substr(1))) return Variable(n.substr(1));
                return host.FindTarget(n);
            });
            try {
                ReadCallArguments(step, *fn, block, refs, false);
            } catch (const ContentError& e) {
                Error(step, e.what());
                return;
            }
            // "$value": the watched member's new value (its type was checked against the parameter at load).
            for (const auto& [param, value] : step.args.items()) {
                if (!IsChangedValue(value)) continue;
                // The index cannot be -1 here, as ReadCallArguments has refused unknown parameter
                // names above.
                const auto index = static_cast<size_t>(block.IndexOf(Name(param)));
                // Needed for calls on widgets, whose parameter types CheckScript could not
                // compare, and for lists that were started without a value.
                if (!running.value.has_value() || running.value.type() != fn->Params()[index].type->makeDefault().type()) {
                    Error(step, "parameter " + Quote(param) + ": no changed value of its type here");
                    return;
                }
                block.At(index) = running.value;
            }
            // Recorded before the call, so events that the function itself causes come after it in
            // the log.
            events::Record("call", step.target + "." + step.text + "(" + (step.args.empty() ? "" : step.args.dump()) + ")");
            target->ProcessEvent(fn, block);
            RecordResults(step, *fn, block);
            return;
        }
        case ScriptOp::Bind: {
            Object* target = Resolve(step, step.target, host);
            Object* listener = Resolve(step, step.listener, host);
            if (!target || !listener) return;
            Property* p = target->FindProperty(Name(step.dispatcher));
            // Gives nullptr when the member does not exist or is not a multicast delegate; both
            // are reported as a missing dispatcher.
            MulticastDelegate* d = p ? p->ValuePtrAs<MulticastDelegate>(target) : nullptr;
            if (!d) {
                Error(step, target->GetClass()->GetName() + " has no event dispatcher " + Quote(step.dispatcher));
                return;
            }
            // The delegate is given a function name, so a wrong name is caught here, at the step
            // that wrote it, and not when the event fires.
            if (!listener->FindFunction(Name(step.text))) {
                Error(step, listener->GetClass()->GetName() + " has no function " + Quote(step.text));
                return;
            }
            events::Record("call", "Bind " + step.target + "." + step.dispatcher + " -> " + step.listener + "." + step.text);
            d->AddDynamic(listener, Name(step.text));
            return;
        }
        case ScriptOp::OpenLevel:
            events::Record("call", "OpenLevel " + step.text);
            host.OpenLevel(step.text);
            return;
        case ScriptOp::Quit:
            events::Record("call", "QuitGame");
            host.QuitGame();
            return;
        case ScriptOp::Get: {
            // The dotted part of the target is followed first; `step.text` is then read from the
            // object it leads to, as a material parameter or as a member.
            Object* target = ResolveMemberPath(step, host);
            if (!target) return;
            if (step.materialParameter) {
                const auto* material = Cast<MaterialInterface>(target);
                if (!material) {
                    Error(step, "\"" + step.target + "\" is a " + target->GetClass()->GetName() + ", not a material");
                    return;
                }
                const float value = material->GetScalarParameterValue(Name(step.text));
                events::Record("result", step.target + "." + step.text + ": " + step.text + "=" + ValueToText(TypeOf<float>(), &value));
                return;
            }
            const Property* p = target->FindProperty(Name(step.text));
            if (!p) {
                Error(step, target->GetClass()->GetName() + " has no member \"" + step.text + "\"");
                return;
            }
            events::Record("result", step.target + "." + step.text + ": " + step.text + "=" + ValueToText(p->Type(), p->ValuePtr(target)));
            return;
        }
        // Run handles waits itself and does not pass them on; the case keeps the switch complete.
        case ScriptOp::Wait: return;
    }
}

}  // namespace veska
