#pragma once
// A level file (content/levels/<Name>.json) as data: the placed actors with their per-instance
// values, the level's sequences and sounds and its level script. Reading checks the file's shape; classes,
// members and references are checked when the level is loaded into a world.
//
//   {
//     "actors": [{"name": "Credit", "class": "/Game/Blueprints/BaseSystems/CreditSystem.CreditSystem_C",
//                 "location": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//                 "values": {"AvailableCredit": 100, "HUD Reference": "OtherActor"}}],
//     "sequences": {"Stage1": 2.5},
//     "sounds": {"Click": 0.5, "Welcome": {"duration": 3.0, "speech": "Welcome home."}},
//     "player": "Player",
//     "script": {"beginPlay": [{"do": "createWidget", ...}], "input": {"Pause": [...]}}
//   }
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/LevelScript.h"
#include "engine/core/Math.h"

namespace veska {

struct PlacedActor {
    std::string name;
    std::string classPath;
    Transform transform;
    nlohmann::json values;  // an object: registered member name -> value
};

struct LevelSequenceDesc {
    std::string name;
    float length = 0.f;  // seconds
};

// A stand-in sound cue of the level (a voice line), by name and duration in seconds; the build
// makes its file (levels/<Level>/<name>.wav in the sound folder), speaking `speech` when it has one.
// Names are letters, digits, "_" and "-", since they name files.
struct LevelSoundDesc {
    std::string name;
    float duration = 0.f;
    std::string speech;
};

struct LevelFile {
    std::string levelName;  // "Demo"
    std::string file;       // as messages show it
    std::vector<PlacedActor> actors;
    std::vector<LevelSequenceDesc> sequences;
    std::vector<LevelSoundDesc> sounds;
    std::string player;     // the actor player 0 possesses; empty: the first placed pawn
    LevelScriptDesc script;
};

// Reads and checks a level file; false with a one-line error naming the file and field.
bool ReadLevelFile(const std::string& path, LevelFile& level, std::string& error);
// The same from a parsed document or from the file's text (tests, fuzzing); `file` is how messages name it.
bool ReadLevelJson(const nlohmann::json& doc, const std::string& file, LevelFile& level, std::string& error);
bool ReadLevelText(const std::string& text, const std::string& file, LevelFile& level, std::string& error);

}  // namespace veska
