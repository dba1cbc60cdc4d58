/*
 * Turns an animation graph written as JSON into the AnimClassData of a class, and refuses a file
 * that does not fit the class. InitializeAnimGraph finds the file by name, ReadAnimGraph parses it
 * and ReadAnimGraphJson builds the data in a fixed order: node names, nodes, root, skeleton, links
 * and bones, then state machines. Later steps look up what earlier ones stored, so the order
 * matters. The helpers throw ContentError with the place in the file; ReadAnimGraphJson catches it
 * and returns null. The outcome stays on the class for AnimGraphLoadError.
 */
#include "engine/content/AnimGraphFile.h"

#include <filesystem>
#include <set>

#include "engine/content/ContentError.h"
#include "engine/content/JsonValue.h"
#include "engine/core/Log.h"
#include "engine/object/Class.h"
#include "engine/object/Function.h"
#include "engine/world/AnimClassData.h"
#include "engine/world/AnimFabrik.h"
#include "engine/world/Assets.h"

namespace veska {
namespace {

using nlohmann::json;

// Asset paths: the class's used assets first, then any loaded object.
class UsedAssetResolver final : public ReferenceResolver {
public:
    // Keeps a reference to the class, so the resolver must not outlive it. Without a used-asset
    // function there are no records, and no reference counts as missing.
    explicit UsedAssetResolver(const DynamicClass& cls) : cls_(cls) {
        if (cls.Info().usedAssetList) cls.Info().usedAssetList(records_);
    }
    Object* Resolve(const std::string& reference, std::string& error) override {
        for (const ObjectRef<Object>& asset : cls_.UsedAssets)
            if (asset && asset->GetPathName() == reference) return asset.Get();
        if (Object* o = FindObjectByPath(reference)) return o;
        error = "no asset " + Quote(reference);
        return nullptr;
    }
    // A used asset of the class that could not be loaded (the engine has said so already): the
    // reference stays empty, as the class's code would find it.
    bool IsMissingUsedAsset(const std::string& reference) const {
        // Records and loaded assets pair up by index: if record 2 names the path, the asset is
        // missing when UsedAssets has fewer than three entries or its entry 2 is empty. A path
        // that no record names is not missing in this sense; Resolve gives an error if it cannot
        // find it.
        for (size_t i = 0; i < records_.size(); ++i)
            if (records_[i].Object.ObjectPath() == reference) return i >= cls_.UsedAssets.size() || !cls_.UsedAssets[i];
        return false;
    }

private:
    const DynamicClass& cls_;
    std::vector<DependencyRecord> records_;
};

// Refusing unknown fields turns a misspelt optional key, such as "blnd", into an error instead of
// a silent default.
void CheckKeys(const json& object, const std::set<std::string>& known, const std::string& where) {
    if (!object.is_object()) throw ContentError(where + ": expected an object");
    for (const auto& [key, value] : object.items())
        if (!known.contains(key)) throw ContentError(where + ": unknown field " + Quote(key));
}

// Both bounds count as valid. Callers pass the last index of a list as the upper one; for an empty
// list that is -1, so the range 0..-1 refuses every number.
int32_t Integer(const json& object, const char* key, const std::string& where, int32_t lo, int32_t hi) {
    const std::string field = where + ": \"" + key + "\"";
    if (!object.contains(key)) throw ContentError(field + ": missing");
    const json& v = object[key];
    if (!v.is_number_integer()) throw ContentError(field + ": expected an integer, got " + DescribeJson(v));
    // Read at 64 bits so that a value such as 3000000000 reaches the range check intact; the cast
    // below then loses nothing.
    const int64_t n = v.get<int64_t>();
    if (n < lo || n > hi) throw ContentError(field + ": " + std::to_string(n) + " is not in " + std::to_string(lo) + ".." + std::to_string(hi));
    return static_cast<int32_t>(n);
}

std::string String(const json& object, const char* key, const std::string& where) {
    if (!object.contains(key) || !object[key].is_string()) throw ContentError(where + ": \"" + key + "\": expected a string");
    return object[key].get<std::string>();
}

const json& Array(const json& object, const char* key, const std::string& where) {
    if (!object.contains(key) || !object[key].is_array()) throw ContentError(where + ": \"" + key + "\": expected an array");
    return object[key];
}

template <class T>
void ReadNodeValues(T& node, json values, UsedAssetResolver& refs, const std::string& where) {
    // Works on its own copy of the values, so dropping the references to missing assets leaves the
    // document as it was. Only strings directly in the object are dropped, not those nested
    // deeper.
    if (values.is_object())
        for (auto it = values.begin(); it != values.end();) {
            if (it->is_string() && refs.IsMissingUsedAsset(it->get<std::string>())) it = values.erase(it);
            else ++it;
        }
    try {
        ReadJsonValue(TypeOf<T>(), &node, values, refs);
    } catch (const ValueError& e) {
        throw ContentError(where + ": \"values" + e.Path() + "\": " + e.what());
    }
}

// One node: its member decides its kind.
AnimNodeTemplate ReadNode(const DynamicClass& cls, const json& entry, int32_t position, UsedAssetResolver& refs, const std::string& where) {
    // The node starts from its defaults, takes the file's values over them, and last gets its
    // bound function and copy records. The whole entry is refused if the class lacks a member or
    // function that it names.
    CheckKeys(entry, {"member", "values", "copy", "function"}, where);
    const std::string member = String(entry, "member", where);
    const Property* property = cls.FindPropertyByName(Name(member));
    if (!property) throw ContentError(where + ": \"member\": " + cls.GetName() + " has no member " + Quote(member));
    AnimNodeTemplate t;
    t.position = position;
    const TypeDesc& type = property->Type();
    // Types are compared by the address of their descriptor, so this rests on TypeOf yielding one
    // object per type. A new node kind needs a branch here, or its members are refused as not
    // being animation nodes.
    if (&type == &TypeOf<AnimNode_Root>()) t.node = AnimNode_Root();
    else if (&type == &TypeOf<AnimNode_Slot>()) t.node = AnimNode_Slot();
    else if (&type == &TypeOf<AnimNode_SequencePlayer>()) t.node = AnimNode_SequencePlayer();
    else if (&type == &TypeOf<AnimNode_TransitionResult>()) t.node = AnimNode_TransitionResult();
    else if (&type == &TypeOf<AnimNode_StateMachine>()) t.node = AnimNode_StateMachine();
    else if (&type == &TypeOf<AnimNode_StateResult>()) t.node = AnimNode_StateResult();
    else if (&type == &TypeOf<AnimNode_ConvertLocalToComponentSpace>()) t.node = AnimNode_ConvertLocalToComponentSpace();
    else if (&type == &TypeOf<AnimNode_ConvertComponentToLocalSpace>()) t.node = AnimNode_ConvertComponentToLocalSpace();
    else if (&type == &TypeOf<AnimNode_Fabrik>()) t.node = AnimNode_Fabrik();
    else throw ContentError(where + ": \"member\": " + member + " is not an animation node");

    // The lambda is instantiated for each node type the variant can hold, so one body serves them
    // all; each type must therefore have EvaluateGraphExposedInputs and StaticStruct.
    std::visit(
        [&](auto& node) {
            if (entry.contains("values")) ReadNodeValues(node, entry["values"], refs, where);
            ExposedValueHandler& inputs = node.EvaluateGraphExposedInputs;
            if (entry.contains("function")) {
                const std::string fn = String(entry, "function", where);
                const Function* function = cls.FindFunctionByName(Name(fn));
                if (!function) throw ContentError(where + ": \"function\": " + cls.GetName() + " has no function " + Quote(fn));
                inputs.BoundFunction = Name(fn);
            }
            if (!entry.contains("copy")) return;
            using Node = std::decay_t<decltype(node)>;
            constexpr bool isRule = std::is_same_v<Node, AnimNode_TransitionResult>;
            const json& copies = Array(entry, "copy", where);
            for (size_t i = 0; i < copies.size(); ++i) {
                const std::string at = where + ": \"copy\"[" + std::to_string(i) + "]";
                CheckKeys(copies[i], {"from", "to", "op"}, at);
                ExposedValueCopyRecord record;
                const std::string from = String(copies[i], "from", at);
                // The source is looked up here but judged later, because the type it must have
                // depends on the target: the field's own type with "to", bool without.
                const Property* source = cls.FindPropertyByName(Name(from));
                record.SourcePropertyName = Name(from);
                if (copies[i].contains("to")) {
                    // A member copied whole into a field of the node of the same type.
                    const std::string to = String(copies[i], "to", at);
                    const Property* dest = nullptr;
                    for (const auto& field : Node::StaticStruct()->Properties())
                        if (field->GetName() == Name(to)) dest = field.get();
                    if (!dest) throw ContentError(at + ": \"to\": " + Node::StaticStruct()->GetName() + " has no field " + Quote(to));
                    if (!source || &source->Type() != &dest->Type())
                        throw ContentError(at + ": \"from\": " + cls.GetName() + " has no " + dest->Type().name() + " member " + Quote(from));
                    if (copies[i].contains("op")) throw ContentError(at + ": \"op\": only a rule's bool copy takes an operation");
                    record.DestPropertyName = Name(to);
                    inputs.CopyRecords.push_back(record);
                    continue;
                }
                // Without a target field the record is a rule's condition: the bool member goes
                // into the rule itself, and DestPropertyName keeps its default.
                if (!isRule) throw ContentError(at + ": \"to\": missing (only transition rules copy into their rule)");
                if (!source || &source->Type() != &TypeOf<bool>()) throw ContentError(at + ": \"from\": " + cls.GetName() + " has no bool member " + Quote(from));
                if (copies[i].contains("op")) {
                    // "None" says the same as leaving the field out; LogicalNegateBool marks the
                    // copied bool to be negated.
                    const std::string op = String(copies[i], "op", at);
                    if (op == "LogicalNegateBool") record.PostCopyOperation = EPostCopyOperation::LogicalNegateBool;
                    else if (op != "None") throw ContentError(at + ": \"op\": unknown operation " + Quote(op) + " (None, LogicalNegateBool)");
                }
                inputs.CopyRecords.push_back(record);
            }
        },
        t.node);
    return t;
}

// Returns the first match, or null when no node has the position, which callers must test. The
// pointer leads into NodeTemplates and is void once that list grows.
const AnimNodeTemplate* AtPosition(const AnimClassData& data, int32_t position) {
    for (const AnimNodeTemplate& t : data.NodeTemplates)
        if (t.position == position) return &t;
    return nullptr;
}

// Machine sections and the root refer to nodes by machine number, which PositionOfMachineNumber
// turns into a position. The test holds if the node is one of the listed kinds; a number without a
// node yields false.
template <class... T>
bool IsKind(const AnimClassData& data, int32_t machineNumber) {
    const AnimNodeTemplate* t = AtPosition(data, data.PositionOfMachineNumber(machineNumber));
    return t && (std::holds_alternative<T>(t->node) || ...);
}

// The nodes that yield a component-space pose; every other node yields a local one.
bool IsComponentSpace(const AnimNodeTemplate& t) {
    return std::holds_alternative<AnimNode_ConvertLocalToComponentSpace>(t.node) || std::holds_alternative<AnimNode_Fabrik>(t.node);
}

// A link names a node by position, -1 for none; its source must yield the pose in the link's space.
void CheckLink(const AnimClassData& data, const PoseLink& link, bool componentSpace, const std::string& where) {
    if (link.LinkID < 0) return;
    const AnimNodeTemplate* source = AtPosition(data, link.LinkID);
    if (!source) throw ContentError(where + ": no node " + std::to_string(link.LinkID));
    // These three kinds end a graph or a rule: they take in a pose or a condition, so nothing can
    // draw a pose from them.
    if (std::holds_alternative<AnimNode_Root>(source->node) || std::holds_alternative<AnimNode_StateResult>(source->node) ||
        std::holds_alternative<AnimNode_TransitionResult>(source->node))
        throw ContentError(where + ": node " + std::to_string(link.LinkID) + " yields no pose");
    // A chain solver linked straight to a sequence player fails here: its link takes component
    // space (true), the player yields local (false). A local-to-component conversion has to stand
    // between them.
    if (IsComponentSpace(*source) != componentSpace)
        throw ContentError(where + ": node " + std::to_string(link.LinkID) + " yields a " + (componentSpace ? "local" : "component") +
                           "-space pose, this link takes a " + (componentSpace ? "component" : "local") + "-space one");
}

void CheckLinks(const AnimClassData& data, const std::string& file) {
    // Runs once all nodes are read, since a link may point to a node further down the file.
    for (const AnimNodeTemplate& t : data.NodeTemplates) {
        const std::string where = file + ": node " + std::to_string(t.position) + ": \"values.";
        if (const auto* n = std::get_if<AnimNode_Root>(&t.node)) CheckLink(data, n->Result, false, where + "Result\"");
        if (const auto* n = std::get_if<AnimNode_StateResult>(&t.node)) CheckLink(data, n->Result, false, where + "Result\"");
        if (const auto* n = std::get_if<AnimNode_Slot>(&t.node)) CheckLink(data, n->Source, false, where + "Source\"");
        if (const auto* n = std::get_if<AnimNode_ConvertLocalToComponentSpace>(&t.node)) CheckLink(data, n->LocalPose, false, where + "LocalPose\"");
        if (const auto* n = std::get_if<AnimNode_ConvertComponentToLocalSpace>(&t.node)) CheckLink(data, n->ComponentPose, true, where + "ComponentPose\"");
        if (const auto* n = std::get_if<AnimNode_Fabrik>(&t.node)) CheckLink(data, n->ComponentPose, true, where + "ComponentPose\"");
    }
}

// The bones a chain solver names must be the skeleton's, the root above the tip.
void CheckBones(const AnimClassData& data, const Skeleton& skeleton, const std::string& file) {
    for (const AnimNodeTemplate& t : data.NodeTemplates) {
        const auto* n = std::get_if<AnimNode_Fabrik>(&t.node);
        if (!n) continue;
        const std::string where = file + ": node " + std::to_string(t.position) + ": \"values.";
        const auto bone = [&](const BoneReference& ref, const char* field) {
            if (ref.BoneName.IsNone()) throw ContentError(where + field + "\": no bone given");
            const int32_t index = skeleton.FindBoneIndex(ref.BoneName);
            if (index < 0) throw ContentError(where + field + "\": " + skeleton.GetName() + " has no bone " + Quote(ref.BoneName.str()));
            return index;
        };
        const int32_t tip = bone(n->TipBone, "TipBone"), root = bone(n->RootBone, "RootBone");
        // The effector's bone is required only in bone or parent-bone space; in the other spaces
        // it may be left empty.
        if (n->EffectorTransformSpace == EBoneControlSpace::BCS_BoneSpace || n->EffectorTransformSpace == EBoneControlSpace::BCS_ParentBoneSpace)
            bone(n->EffectorTransformBone, "EffectorTransformBone");
        if (BoneChain(skeleton, root, tip).size() < 2)
            throw ContentError(where + "RootBone\": " + Quote(n->RootBone.BoneName.str()) + " is not above " + Quote(n->TipBone.BoneName.str()));
    }
}

// Transitions are read before states, because each exit of a state is checked against the
// transition it names. The node templates must be complete as well, for the kind checks on roots,
// players and rules.
BakedAnimationStateMachine ReadMachine(const AnimClassData& data, const json& m, const std::string& where) {
    CheckKeys(m, {"name", "initial", "states", "transitions"}, where);
    const int32_t lastNode = static_cast<int32_t>(data.AnimNodeProperties.size()) - 1;
    BakedAnimationStateMachine machine;
    machine.MachineName = Name(String(m, "name", where));
    const json& transitions = Array(m, "transitions", where);
    const json& states = Array(m, "states", where);
    // An empty list makes its last index -1. A machine therefore needs at least one state, as its
    // initial state must be in range, and without transitions no exit is accepted.
    const int32_t lastState = static_cast<int32_t>(states.size()) - 1;
    const int32_t lastTransition = static_cast<int32_t>(transitions.size()) - 1;
    machine.InitialState = Integer(m, "initial", where, 0, lastState);
    for (size_t i = 0; i < transitions.size(); ++i) {
        const std::string at = where + ": transition " + std::to_string(i);
        CheckKeys(transitions[i], {"from", "to", "crossfade", "blend"}, at);
        AnimationTransitionBetweenStates t;
        t.PreviousState = Integer(transitions[i], "from", at, 0, lastState);
        t.NextState = Integer(transitions[i], "to", at, 0, lastState);
        // The number test comes before the get, which on another type would throw the JSON
        // library's own exception instead of a ContentError. Zero seconds are allowed.
        if (!transitions[i].contains("crossfade") || !transitions[i]["crossfade"].is_number() || transitions[i]["crossfade"].get<double>() < 0.0)
            throw ContentError(at + ": \"crossfade\": expected seconds");
        t.CrossfadeDuration = transitions[i]["crossfade"].get<float>();
        const std::string blend = transitions[i].contains("blend") ? String(transitions[i], "blend", at) : "TBM_Cubic";
        if (blend == "TBM_Linear") t.BlendMode = ETransitionBlendMode::TBM_Linear;
        else if (blend != "TBM_Cubic") throw ContentError(at + ": \"blend\": unknown blend " + Quote(blend) + " (TBM_Linear, TBM_Cubic)");
        machine.Transitions.push_back(t);
    }
    for (size_t i = 0; i < states.size(); ++i) {
        const std::string at = where + ": state " + std::to_string(i);
        CheckKeys(states[i], {"name", "root", "players", "exits"}, at);
        BakedAnimationState state;
        state.StateName = Name(String(states[i], "name", at));
        state.StateRootNodeIndex = Integer(states[i], "root", at, 0, lastNode);
        if (!IsKind<AnimNode_Root, AnimNode_StateResult>(data, state.StateRootNodeIndex)) throw ContentError(at + ": \"root\": node " + std::to_string(state.StateRootNodeIndex) + " is not a result node");
        const json& players = Array(states[i], "players", at);
        for (size_t p = 0; p < players.size(); ++p) {
            // Integer reads a named field, so the bare array element is wrapped in an object for
            // it.
            const json wrapped = {{"player", players[p]}};
            const int32_t player = Integer(wrapped, "player", at + ": \"players\"[" + std::to_string(p) + "]", 0, lastNode);
            if (!IsKind<AnimNode_SequencePlayer>(data, player)) throw ContentError(at + ": \"players\": node " + std::to_string(player) + " is not a sequence player");
            state.PlayerNodeIndices.push_back(player);
        }
        const json& exits = Array(states[i], "exits", at);
        for (size_t e = 0; e < exits.size(); ++e) {
            const std::string exitAt = at + ": exit " + std::to_string(e);
            CheckKeys(exits[e], {"rule", "transition"}, exitAt);
            BakedStateExitTransition exit;
            // Holds the machine number of the rule node, not its position in the file's list.
            exit.CanTakeDelegateIndex = Integer(exits[e], "rule", exitAt, 0, lastNode);
            if (!IsKind<AnimNode_TransitionResult>(data, exit.CanTakeDelegateIndex)) throw ContentError(exitAt + ": \"rule\": node " + std::to_string(exit.CanTakeDelegateIndex) + " is not a transition rule");
            exit.TransitionIndex = Integer(exits[e], "transition", exitAt, 0, lastTransition);
            // A state may only list transitions that start from it: if transition 2 goes from
            // state 0 to state 1, state 1 cannot name it as an exit. The index was range-checked
            // just above, so the access holds.
            if (machine.Transitions[static_cast<size_t>(exit.TransitionIndex)].PreviousState != static_cast<int32_t>(i))
                throw ContentError(exitAt + ": \"transition\": transition " + std::to_string(exit.TransitionIndex) + " does not leave this state");
            state.Transitions.push_back(exit);
        }
        machine.States.push_back(state);
    }
    return machine;
}

}  // namespace

AnimClassData* ReadAnimGraph(DynamicClass& cls, const std::string& path, std::string& error) {
    json doc;
    if (!ReadJsonFile(path, doc, error)) return nullptr;
    return ReadAnimGraphJson(cls, doc, DisplayPath(path), error);
}

AnimClassData* ReadAnimGraphJson(DynamicClass& cls, const json& doc, const std::string& file, std::string& error) {
    auto* data = NewObject<AnimClassData>(&cls, "AnimClassData");
    try {
        CheckKeys(doc, {"root", "skeleton", "nodes", "machines"}, file);
        UsedAssetResolver refs(cls);
        const json& nodes = Array(doc, "nodes", file);
        // A first pass stores one name per node, an empty one for a malformed entry, so that
        // indices in both lists agree. The second pass then refuses the malformed entry with its
        // place.
        for (size_t i = 0; i < nodes.size(); ++i)
            data->AnimNodeProperties.push_back(nodes[i].is_object() && nodes[i].contains("member") && nodes[i]["member"].is_string()
                                                   ? Name(nodes[i]["member"].get<std::string>())
                                                   : Name());
        for (size_t i = 0; i < nodes.size(); ++i)
            data->NodeTemplates.push_back(ReadNode(cls, nodes[i], static_cast<int32_t>(i), refs, file + ": node " + std::to_string(i)));
        data->RootAnimNodeIndex = Integer(doc, "root", file, 0, static_cast<int32_t>(nodes.size()) - 1);
        if (!IsKind<AnimNode_Root>(*data, data->RootAnimNodeIndex)) throw ContentError(file + ": \"root\": not a root node");
        // The root is given as a machine number, while AnimNodeProperties is in file order, hence
        // the conversion.
        data->RootAnimNodeProperty = data->AnimNodeProperties[static_cast<size_t>(data->PositionOfMachineNumber(data->RootAnimNodeIndex))];
        if (doc.contains("skeleton")) {
            std::string refError;
            const std::string skeleton = String(doc, "skeleton", file);
            // Three cases: a used asset that failed to load leaves the skeleton empty without an
            // error, and the bones go unchecked; an unknown path fails with the resolver's
            // message; an object of another class makes Cast return null with no message, so "not
            // a skeleton" is reported.
            if (!refs.IsMissingUsedAsset(skeleton)) data->TargetSkeleton = Cast<Skeleton>(refs.Resolve(skeleton, refError));
            if (!data->TargetSkeleton && !refs.IsMissingUsedAsset(skeleton)) throw ContentError(file + ": \"skeleton\": " + (refError.empty() ? "not a skeleton" : refError));
        }
        CheckLinks(*data, file);
        if (const Skeleton* skeleton = data->TargetSkeleton.Get()) CheckBones(*data, *skeleton, file);
        const json& machines = Array(doc, "machines", file);
        for (size_t i = 0; i < machines.size(); ++i) data->BakedStateMachines.push_back(ReadMachine(*data, machines[i], file + ": machine " + std::to_string(i)));
        // Nodes name their machine by index, so this check has to wait until all machines are
        // read. With two machines, 0 and 1 are accepted and 2 is refused.
        for (const AnimNodeTemplate& t : data->NodeTemplates)
            if (const auto* machine = std::get_if<AnimNode_StateMachine>(&t.node))
                if (machine->StateMachineIndexInClass < 0 || static_cast<size_t>(machine->StateMachineIndexInClass) >= data->BakedStateMachines.size())
                    throw ContentError(file + ": node " + std::to_string(t.position) + ": \"values.StateMachineIndexInClass\": no machine " +
                                       std::to_string(machine->StateMachineIndexInClass));
    } catch (const ContentError& e) {
        // The caller gets the message and null, never partly filled data. Only ContentError is
        // caught; other exceptions pass through.
        error = e.what();
        DestroyObject(data);
        return nullptr;
    }
    return data;
}

namespace {
// The outcome of a class's graph file, kept on the class: levels that animate with the class ask it.
struct AnimGraphLoad final : ClassExtension {
    std::string error;
};
}  // namespace

void InitializeAnimGraph(DynamicClass& cls, const std::string& name) {
    std::string error;
    // The name "Door" leads to anim/Door.json below the content folder.
    const std::string path = (std::filesystem::path(ContentDir()) / "anim" / (name + ".json")).string();
    // On failure the class keeps the AnimClassImplementation it had. The extension is set either
    // way, with an empty error after a success.
    if (AnimClassData* data = ReadAnimGraph(cls, path, error)) cls.AnimClassImplementation = data;
    else log::Write(log::Level::Error, "LogContent", error);
    cls.SetExtension(std::make_unique<AnimGraphLoad>()).error = error;
}

std::string AnimGraphLoadError(Class& cls) {
    cls.GetDefaultObject();  // the class initialisation reads the file, once
    // The search climbs to the superclasses, so a derived class also reports the failed graph of
    // its parent; the nearest error wins. An empty result means that no class in the chain
    // recorded a failure.
    for (const Class* c = &cls; c; c = c->GetSuperClass())
        if (const AnimGraphLoad* load = c->FindExtension<AnimGraphLoad>(); load && !load->error.empty()) return load->error;
    return {};
}

}  // namespace veska
