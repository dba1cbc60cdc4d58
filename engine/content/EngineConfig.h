#pragma once
// The engine configuration (content/config.json): which class the game instance is, which level
// the game starts in, the player's HUD actor class (optional), the input map of action and axis
// names to keys, and the start values of console variables (optional).
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Name.h"

namespace veska {

struct InputActionMapping {
    Name action;
    std::vector<Name> keys;
};

struct InputAxisKey {
    Name key;
    float scale = 1.f;
};

struct InputAxisMapping {
    Name axis;
    std::vector<InputAxisKey> keys;
};

struct InputMap {
    std::vector<InputActionMapping> actions;
    std::vector<InputAxisMapping> axes;
    // Keys that classes bind directly, by key rather than by action ("LeftMouseButton").
    std::vector<Name> keys;

    const InputActionMapping* FindAction(Name action) const;
    const InputAxisMapping* FindAxis(Name axis) const;
    // The actions a key triggers, in map order.
    std::vector<Name> ActionsOfKey(Name key) const;
};

struct EngineConfig {
    std::string gameInstanceClass;  // object path of a GameInstance class
    std::string startLevel;         // a level name (content/levels/<name>.json)
    std::string hudClass;           // object path of the player's HUD actor class; empty: no HUD
    InputMap input;
    // "console": {"r.DefaultFeature.MotionBlur": "0"}, by name; each must name a variable the engine
    // registers.
    std::vector<std::pair<std::string, std::string>> console;
};

// Reads the configuration; false with a one-line error naming the file and field.
bool LoadEngineConfig(const std::string& file, EngineConfig& config, std::string& error);

}  // namespace veska
