#pragma once
// Loads a level file into a new world, in the engine's order: every placed actor is constructed
// (class default objects of parents before subclasses) and gets its per-instance values -> every
// construction script runs -> player 0 possesses its pawn -> the widgets of widget components are
// made and constructed -> begin play -> the level script's begin-play steps. The game relies on
// that order. A level with any error leaves nothing behind: the world is freed and the error
// comes back as one line naming the file, the actor and the field.
#include <memory>
#include <string>

#include "engine/content/LevelFile.h"
#include "engine/content/LevelScript.h"

namespace veska {

class World;
class GameInstance;

struct LoadedLevel {
    std::string name;
    std::string file;
    World* world = nullptr;
    LevelScript script;
};

// Builds the world up to (not including) construction scripts; nullptr with `error` on bad content.
std::unique_ptr<LoadedLevel> LoadLevel(const LevelFile& level, GameInstance* gameInstance, std::string& error);
// The rest of the order: construction scripts, possession, widget components, begin play, level script.
void BeginLevel(LoadedLevel& level, LevelScriptHost& host);
// Frees the world and everything in it.
void UnloadLevel(LoadedLevel& level);

}  // namespace veska
