#pragma once
// Releases the locks of a wall one by one as the citizen level rises. Told a level (CheckUnlock) that
// is a multiple of 5, it plays the next lock's sequence, prints "Now releasing lock N" and, once the
// last lock is released, plays the door sequence. Past the last lock each multiple of 5 still prints
// the next number and advances the index, with the engine's array error for the missing lock; the
// door sequence starts only once. Content calls CheckUnlock by name; nothing in the game does.
#include <vector>

#include "engine/world/Actor.h"
#include "engine/world/LevelSequence.h"

namespace veska::game {

class CitizenSystem;

class WallListener : public Actor {
    VESKA_GAME_CLASS(WallListener, Actor)
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void InitializeClass(DynamicClass& cls);

public:
    WallListener();

    ObjectRef<SceneComponent> DefaultSceneRoot;

    // Set by the construction script; nothing reads it.
    ObjectRef<veska::game::CitizenSystem> CitizenSystem;
    // The locks in release order (level data).
    std::vector<ObjectRef<LevelSequenceActor>> Locks;
    // Index in Locks of the next lock to release; only grows.
    int32_t LockIndex = 0;
    // Registered only.
    ObjectRef<LevelSequence> Da;
    // When true, CheckUnlock does nothing; nothing sets it.
    bool WallUnlocked = false;
    ObjectRef<LevelSequenceActor> DoorSequence;

    virtual void CheckUnlock(int32_t CurrentLevel);
    virtual void CheckIfUnlockable(int32_t NewLevel, bool& UnlockPossible);
    virtual void IncrementIndex(int32_t& UpdatedIndex);
    virtual void PrintUnlock();
    // True when the argument minus 1 is the number of locks.
    virtual void DoorUnlockCheck(int32_t InLockIndex, bool& CanUnlock);
    virtual void GetLockSequence(int32_t SuggestedIndex, ObjectRef<LevelSequencePlayer>& SequencePlayer);

    void ReceiveTick(float DeltaSeconds) { tickDeltaSeconds_ = DeltaSeconds; }
    void UserConstructionScript();

private:
    int32_t checkedLevel_ = 0;
    bool unlockPossible_ = false;
    int32_t updatedIndex_ = 0;
    bool canUnlock_ = false;
    ObjectRef<LevelSequencePlayer> lockPlayer_;
    ObjectRef<LevelSequencePlayer> lockPlayer2_;
    float tickDeltaSeconds_ = 0.f;
};

}  // namespace veska::game
