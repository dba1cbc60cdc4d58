#pragma once
// An animation class's graph as data (content/anim/<Class>.json), read by the class's
// initialisation into its AnimClassData: the node members with their settings, the root, and the
// baked state machines. Node numbers follow AnimClassData.h (nodes by position, machines by
// machine number). Asset references resolve against the class's used assets first.
//
//   {"root": 19, "skeleton": "/Game/.../SK_Arms_Skeleton.SK_Arms_Skeleton",
//    "nodes": [{"member": "AnimGraphNode_Root_...", "values": {"Result": {"LinkID": 19}}},
//              {"member": "AnimGraphNode_TransitionResult_...", "copy": [{"from": "IsMoving", "op": "LogicalNegateBool"}]},
//              {"member": "AnimGraphNode_TransitionResult_...", "function": "EvaluateGraphExposedInputs_..."}, ...],
//    "machines": [{"name": "New State Machine", "initial": 0,
//                  "states": [{"name": "FPP_Idle", "root": 2, "players": [3], "exits": [{"rule": 12, "transition": 5}]}],
//                  "transitions": [{"from": 1, "to": 2, "crossfade": 0.2, "blend": "TBM_Linear"}]}]}
//
// A pose link's source must yield the pose in the link's space (the conversion and FABRIK nodes
// yield component space, the others local space; roots and rules yield none), and a FABRIK node's
// bones must be the skeleton's, its root above its tip. Other nodes copy whole members into their
// fields: {"member": "AnimGraphNode_Fabrik_...", "copy": [{"from": "TargetHead", "to": "EffectorTransform"}]}.
#include <string>

#include <nlohmann/json.hpp>

namespace veska {

class AnimClassData;
class Class;
class DynamicClass;

// Reads and checks the file against the class's members and functions. nullptr with a one-line
// error naming the file and the field on bad content.
AnimClassData* ReadAnimGraph(DynamicClass& cls, const std::string& path, std::string& error);
// The same for a parsed document; `file` is how messages name it. A rejected document leaves no
// object behind.
AnimClassData* ReadAnimGraphJson(DynamicClass& cls, const nlohmann::json& doc, const std::string& file, std::string& error);

// The class initialisation's step: reads <content>/anim/<name>.json into the class's
// AnimClassImplementation. Bad content is logged, leaves the class without a graph and is kept as
// the class's load error.
void InitializeAnimGraph(DynamicClass& cls, const std::string& name);
// The one-line error of the graph file of the class (or of a parent), after initialising the
// class; empty when it was read or the class has none. A level that animates a mesh with such a
// class is not loaded: the file cannot be read as what it should be.
std::string AnimGraphLoadError(Class& cls);

}  // namespace veska
