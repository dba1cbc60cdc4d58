/*
 * Builds a world from a LevelFile and checks the content against the reflected classes. LoadLevel
 * makes the sequences and sounds, places the actors and then applies their values, entering what
 * it makes in one LevelResolver, through which member values and script checks look up their
 * references. ApplyValues and CheckScript throw ContentError; LoadLevel catches it, destroys the
 * half-built world and returns nullptr. BeginLevel is the second half of the start and expects a
 * level that LoadLevel returned.
 */
#include "engine/content/LevelLoader.h"

#include <map>

#include "engine/content/AnimGraphFile.h"
#include "engine/content/ContentError.h"
#include "engine/content/JsonValue.h"
#include "engine/core/EventLog.h"
#include "engine/object/Class.h"
#include "engine/object/Delegate.h"
#include "engine/ui/UserWidget.h"
#include "engine/ui/WidgetComponent.h"
#include "engine/world/GameInstance.h"
#include "engine/audio/SoundBase.h"
#include "engine/render/Material.h"
#include "engine/world/LevelSequence.h"
#include "engine/world/MeshComponent.h"
#include "engine/world/PlayerController.h"
#include "engine/world/World.h"

namespace veska {
namespace {

using nlohmann::json;

// References in a level: an actor of the level by name, a sequence or sound of the level by name,
// else an object path (assets, classes).
class LevelResolver final : public ReferenceResolver {
public:
    // Names of the level win over paths: actors, then sequences, then sounds, and a reference with
    // a leading '/' is tried as an object path last. The leading character also picks the message:
    // "/Game/X" fails as "no asset", "Door" as "no actor".
    Object* Resolve(const std::string& reference, std::string& error) override {
        if (auto it = actors.find(reference); it != actors.end()) return it->second;
        if (auto it = sequences.find(reference); it != sequences.end()) return it->second;
        if (auto it = sounds.find(reference); it != sounds.end()) return it->second;
        if (!reference.empty() && reference[0] == '/') {
            if (Object* o = FindObjectByPath(reference)) return o;
            error = "no asset " + Quote(reference);
            return nullptr;
        }
        error = "no actor " + Quote(reference) + " in the level";
        return nullptr;
    }
    // Plain pointers to objects of the world being built. LoadLevel fills the maps as it goes, and
    // the resolver ends with its try block.
    std::map<std::string, Object*> actors;
    std::map<std::string, Object*> sequences;
    std::map<std::string, Object*> sounds;
};

// Sets members by registered name. A component of the actor (an instanced, editable member)
// takes an object of its own members' values: {"StaticMeshComponent": {"StaticMesh": "/Engine/..."}}.
void ApplyValues(Object& target, const nlohmann::json& values, LevelResolver& refs, const std::string& where) {
    for (const auto& [key, value] : values.items()) {
        Property* p = target.FindProperty(Name(key));
        const std::string field = where + ": member " + Quote(key);
        if (!p) throw ContentError(field + ": " + target.GetClass()->GetName() + " has no such member");
        // A member needs the Edit flag and neither of the two flags that lock it on instances;
        // otherwise a level could change state the class does not open to placed actors.
        if (!(p->Flags() & PropertyFlags::Edit) || (p->Flags() & (PropertyFlags::DisableEditOnInstance | PropertyFlags::EditConst)))
            throw ContentError(field + ": cannot be set per instance");
        // Descends when the value is an object and the member is an instanced reference to an
        // object. Any other value for such a member, a string for example, is read below like that
        // of an ordinary member.
        if (value.is_object() && (p->Flags() & PropertyFlags::InstancedReference) && p->Type().getObject) {
            Object* component = p->Type().getObject(p->ValuePtr(&target));
            if (!component) throw ContentError(field + ": is empty");
            // `field` becomes the `where` of the inner call, so a message shows the whole chain,
            // as in `member "Mesh": member "Hidden"`.
            ApplyValues(*component, value, refs, field);
            continue;
        }
        try {
            ReadJsonValue(p->Type(), p->ValuePtr(&target), value, refs);
        } catch (const ValueError& e) {
            // The path from the error is appended to the key, so the message points at the place
            // inside the value and not just at the member.
            throw ContentError(where + ": member " + Quote(key + e.Path()) + ": " + e.what());
        }
    }
}

// The script is checked against the placed actors before anything runs, so that a bad step
// fails the load rather than the game.
void CheckScript(const LevelScriptDesc& script, const std::string& file, LevelResolver& refs) {
    // Holds pointers into `script`, which does not change during the check, so the addresses stay
    // valid and can serve as keys of `changed`.
    std::vector<const ScriptStep*> steps;
    // The member an onChange step's "$value" stands for; none outside onChange.
    std::map<const ScriptStep*, const Property*> changed;
    for (const ScriptStep& s : script.beginPlay) steps.push_back(&s);
    for (const auto& [action, list] : script.input)
        for (const ScriptStep& s : list) steps.push_back(&s);
    for (const ChangeTrigger& c : script.onChange) {
        const std::string where = file + ": script onChange " + Quote(c.target + "." + c.member);
        std::string error;
        Object* owner = refs.Resolve(c.target, error);
        if (!owner) throw ContentError(where + ": \"target\": " + error);
        const Property* p = owner->FindProperty(Name(c.member));
        if (!p) throw ContentError(where + ": \"member\": " + owner->GetClass()->GetName() + " has no member " + Quote(c.member));
        // Ties every step of this trigger to the watched member, so that "$value" in its arguments
        // can be compared with that member's type.
        for (const ScriptStep& s : c.steps) steps.push_back(&s), changed[&s] = p;
    }
    for (const EnterTrigger& e : script.onEnter)
        for (const ScriptStep& s : e.steps) steps.push_back(&s);
    // Widget names are gathered from all lists before any step is checked, so an input step may
    // use a widget that beginPlay creates. Whether the widget exists by then shows when the step
    // runs.
    std::map<std::string, bool> variables;
    for (const ScriptStep* s : steps)
        if (s->op == ScriptOp::CreateWidget) variables[s->as] = true;
    // Checks the "$value" arguments, which ReadCallArguments passes over because they have no JSON
    // value to convert.
    const auto checkChangedValue = [&](const ScriptStep& s, const Function& fn) {
        for (const auto& [param, value] : s.args.items()) {
            if (!value.is_string() || value.get<std::string>() != kChangedValue) continue;
            const int index = ParamBlock(fn).IndexOf(Name(param));
            if (index < 0) continue;  // ReadCallArguments names the unknown parameter
            auto it = changed.find(&s);
            if (it == changed.end()) throw ContentError(s.where + ": parameter " + Quote(param) + ": \"$value\" is known only in onChange steps");
            const TypeDesc& type = *fn.Params()[static_cast<size_t>(index)].type;
            // Compares the C++ types held by two default values. Execute later copies the member's
            // value into the parameter slot as it is, without conversion, so the types have to be
            // identical: a float member does not fit an int32 parameter.
            if (type.makeDefault().type() != it->second->Type().makeDefault().type())
                throw ContentError(s.where + ": parameter " + Quote(param) + ": is a " + type.name() + ", the watched member a " + it->second->Type().name());
        }
    };

    // Returns nullptr for an empty name and for a "$" name whose object exists at run time only,
    // so callers take nullptr as "cannot be checked yet" and not as an error. A name that can
    // never resolve throws.
    const auto target = [&](const ScriptStep& s, const std::string& name) -> Object* {
        if (name.empty()) return nullptr;
        if (name[0] == '$') {
            if (variables.contains(name.substr(1)) || name == "$PlayerCharacter" || name == "$PlayerController" || name == "$GameInstance" || name == "$GameUserSettings")
                return nullptr;  // known only at run time
            throw ContentError(s.where + ": no widget " + Quote(name) + " made by the script");
        }
        std::string error;
        Object* o = refs.Resolve(name, error);
        if (!o) throw ContentError(s.where + ": " + error);
        return o;
    };
    Class* userWidget = UserWidget::StaticClass();
    for (const ScriptStep* s : steps) {
        switch (s->op) {
            case ScriptOp::CreateWidget: {
                Class* cls = FindClassByPath(s->text);
                if (!cls) throw ContentError(s->where + ": \"class\": no class " + Quote(s->text));
                if (!cls->IsChildOf(userWidget)) throw ContentError(s->where + ": \"class\": " + cls->GetName() + " is not a user widget class");
                break;
            }
            case ScriptOp::AddToViewport:
            case ScriptOp::RemoveFromParent:
            // The result is dropped; the call is made for the exception it throws on an unknown
            // name.
            case ScriptOp::SetInputMode: target(*s, s->target); break;
            case ScriptOp::Get: {
                // A placed actor's members are known now; an object member's object may change.
                const size_t dot = s->target.find('.');
                // Without a dot, `dot` is npos and substr returns the whole target. For
                // "Credit.Mesh" the object is Credit and the member checked below is "Mesh".
                Object* o = target(*s, s->target.substr(0, dot));
                if (!o) break;
                if (dot == std::string::npos && s->materialParameter) {
                    if (!Cast<MaterialInterface>(o)) throw ContentError(s->where + ": " + Quote(s->target) + " is not a material");
                    break;
                }
                // With a dot, the member on the path is checked and has to be an object member;
                // what is read from that object is looked up when the step runs. Without a dot,
                // the member to be read is itself the one checked.
                const std::string member = dot == std::string::npos ? s->text : s->target.substr(dot + 1);
                const Property* p = o->FindProperty(Name(member));
                if (!p) throw ContentError(s->where + ": " + o->GetClass()->GetName() + " has no member " + Quote(member));
                if (dot != std::string::npos && !p->Type().getObject)
                    throw ContentError(s->where + ": " + o->GetClass()->GetName() + " has no object member " + Quote(member));
                break;
            }
            case ScriptOp::Call: {
                Object* o = target(*s, s->target);
                if (!o) break;
                Function* fn = o->FindFunction(Name(s->text));
                if (!fn) throw ContentError(s->where + ": " + o->GetClass()->GetName() + " has no function " + Quote(s->text));
                // A scratch block: the arguments are converted to prove that they fit, then thrown
                // away. The last argument `true` skips strings starting with "$", as their widgets
                // do not exist yet.
                ParamBlock block(*fn);
                try {
                    ReadCallArguments(*s, *fn, block, refs, true);
                } catch (const ContentError& e) {
                    throw ContentError(s->where + ": " + e.what());
                }
                checkChangedValue(*s, *fn);
                break;
            }
            case ScriptOp::Bind: {
                Object* o = target(*s, s->target);
                Object* l = target(*s, s->listener);
                // The two sides are checked independently, since one may be a placed actor while
                // the other is a widget made later.
                if (o) {
                    Property* p = o->FindProperty(Name(s->dispatcher));
                    if (!p || !p->ValuePtrAs<MulticastDelegate>(o))
                        throw ContentError(s->where + ": " + o->GetClass()->GetName() + " has no event dispatcher " + Quote(s->dispatcher));
                }
                if (l && !l->FindFunction(Name(s->text)))
                    throw ContentError(s->where + ": " + l->GetClass()->GetName() + " has no function " + Quote(s->text));
                break;
            }
            default: break;
        }
    }
}

}  // namespace

// `loaded->world` is set at the very end; until then `world` is a plain pointer, and the catch
// block is what destroys it when content is refused. The caller later frees the world through
// UnloadLevel.
std::unique_ptr<LoadedLevel> LoadLevel(const LevelFile& level, GameInstance* gameInstance, std::string& error) {
    auto loaded = std::make_unique<LoadedLevel>();
    loaded->name = level.levelName;
    loaded->file = level.file;
    World* world = World::CreateWorld(level.levelName.empty() ? "Level" : level.levelName);
    world->SetGameInstance(gameInstance);
    try {
        LevelResolver refs;
        for (const LevelSequenceDesc& s : level.sequences) {
            // The resolver looks among actors first, so a sequence sharing an actor's name could
            // never be reached. Sounds are checked against both other kinds for the same reason.
            if (std::any_of(level.actors.begin(), level.actors.end(), [&](const PlacedActor& a) { return a.name == s.name; }))
                throw ContentError(level.file + ": sequence " + Quote(s.name) + ": an actor has that name too");
            auto* sequence = NewObject<LevelSequence>(world, Name(s.name));
            sequence->Length = s.length;
            refs.sequences[s.name] = sequence;
        }
        for (const LevelSoundDesc& s : level.sounds) {
            const auto named = [&](const auto& list) { return std::any_of(list.begin(), list.end(), [&](const auto& a) { return a.name == s.name; }); };
            if (named(level.actors) || named(level.sequences))
                throw ContentError(level.file + ": sound " + Quote(s.name) + ": an actor or a sequence has that name too");
            auto* sound = NewObject<SoundCue>(world, Name(s.name));
            sound->Duration = s.duration;
            // For level "Demo" and sound "Click" this is "levels/Demo/Click". An unnamed level
            // uses "Level", the same fallback as the world's name.
            sound->SampleFile = "levels/" + (level.levelName.empty() ? std::string("Level") : level.levelName) + "/" + s.name;
            refs.sounds[s.name] = sound;
        }
        std::vector<Actor*> actors;
        for (const PlacedActor& placed : level.actors) {
            const std::string where = level.file + ": actor " + Quote(placed.name);
            Class* cls = FindClassByPath(placed.classPath);
            if (!cls) throw ContentError(where + ": \"class\": no class " + Quote(placed.classPath));
            if (!cls->IsChildOf(Actor::StaticClass())) throw ContentError(where + ": \"class\": " + cls->GetName() + " is not an actor class");
            if (cls->HasClassFlags(ClassFlags::Abstract)) throw ContentError(where + ": \"class\": " + cls->GetName() + " is abstract");
            cls->GetDefaultObject();  // parents' default objects first, then this class's
            Actor* actor = world->PlaceActor(cls, Name(placed.name), placed.transform);
            if (!actor) throw ContentError(where + ": could not be placed");
            refs.actors[placed.name] = actor;
            actors.push_back(actor);
        }
        // A second pass over the actors: all of them are placed and known to `refs` by now, so a
        // value may refer to an actor that comes later in the file. `actors` and `level.actors`
        // run in step, index by index.
        for (size_t i = 0; i < actors.size(); ++i) {
            const std::string where = level.file + ": actor " + Quote(level.actors[i].name);
            ApplyValues(*actors[i], level.actors[i].values, refs, where);
            if (const std::string problem = actors[i]->CheckPlacedValues(); !problem.empty()) throw ContentError(where + ": " + problem);
            // Runs after the values are applied because a value may have set the mesh's AnimClass.
            // A graph that failed to load then stops the level here.
            for (const ObjectRef<ActorComponent>& component : actors[i]->GetComponents())
                if (const auto* mesh = Cast<SkeletalMeshComponent>(component.Get()); mesh && mesh->AnimClass)
                    if (std::string graphError = AnimGraphLoadError(*mesh->AnimClass.Get()); !graphError.empty()) throw ContentError(graphError);
        }
        if (!level.player.empty()) {
            // The reader has checked that the name is among the actors, so the lookup finds an
            // entry; the cast gives nullptr when that actor is not a pawn.
            auto* pawn = Cast<Pawn>(refs.actors[level.player]);
            if (!pawn) throw ContentError(level.file + ": \"player\": actor " + Quote(level.player) + " is not a pawn");
            pawn->AutoPossessPlayer = EAutoReceiveInput::Player0;
        }
        // Comes last, as the script's targets are resolved among the actors, sequences and sounds
        // made above.
        CheckScript(level.script, level.file, refs);
    } catch (const ContentError& e) {
        error = e.what();
        World::DestroyWorld(world);
        return nullptr;
    }
    loaded->world = world;
    loaded->script = LevelScript(level.script, level.file);
    return loaded;
}

// The script starts after the world's begin play, so both its first steps and the state its
// triggers compare against include what the actors did there.
void BeginLevel(LoadedLevel& level, LevelScriptHost& host) {
    World& world = *level.world;
    world.RunConstructionScripts();
    world.PossessPlayer();
    world.InitializeWidgetComponents();
    world.BeginPlay();
    level.script.BeginPlay(host);
}

// The pointer is cleared because LoadedLevel outlives its world, and a stale address would look
// like a loaded level.
void UnloadLevel(LoadedLevel& level) {
    World::DestroyWorld(level.world);
    level.world = nullptr;
}

}  // namespace veska
