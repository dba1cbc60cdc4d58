/*
 * Plays one lock sequence for each accepted level report and, when the last lock goes, the door
 * sequence. CheckUnlock runs the whole chain and passes results between the small steps through
 * private fields, which are also registered as temporary properties. LockIndex is the progress
 * that counts: GetLockSequence and PrintUnlock must read it before IncrementIndex moves it, while
 * DoorUnlockCheck works on the moved value. Handled levels are not remembered, so reporting the
 * same multiple of 5 twice releases two locks.
 */
#include "game/player/WallListener.h"

#include "engine/core/ScriptOps.h"
#include "engine/world/GameplayStatics.h"
#include "engine/world/SystemLibrary.h"
#include "game/economy/CitizenSystem.h"
#include "game/module/GameTypes.h"

namespace veska::game {

WallListener::WallListener() {
    DefaultSceneRoot = CreateDefaultSubobject<SceneComponent>("DefaultSceneRoot");
    SetRootComponent(DefaultSceneRoot.Get());
    bCanEverTick = true;
}

void WallListener::CheckUnlock(int32_t CurrentLevel) {
    checkedLevel_ = CurrentLevel;
    if (WallUnlocked) return;
    CheckIfUnlockable(checkedLevel_, unlockPossible_);
    if (!unlockPossible_) return;
    GetLockSequence(LockIndex, lockPlayer_);
    if (LevelSequencePlayer* lock = lockPlayer_.Get()) lock->Play();
    PrintUnlock();
    IncrementIndex(updatedIndex_);
    // With three locks and LockIndex 0, the first accepted level moves the index to 1; the test
    // gets 2, and 2 - 1 is not 3. After the third accepted level the index is 3, the test gets 4,
    // and 4 - 1 equals 3, so the door plays.
    DoorUnlockCheck(updatedIndex_ + 1, canUnlock_);
    if (!canUnlock_) return;
    if (LevelSequenceActor* door = DoorSequence.Get())
        if (LevelSequencePlayer* player = door->SequencePlayer.Get()) player->Play();
}

// Zero and negative multiples pass too, since their remainder is 0: 0 and -5 are accepted, while 7
// leaves 2 and is refused.
void WallListener::CheckIfUnlockable(int32_t NewLevel, bool& UnlockPossible) { UnlockPossible = NewLevel % 5 == 0; }

void WallListener::IncrementIndex(int32_t& UpdatedIndex) {
    // Added as unsigned because signed overflow is undefined in C++; the largest int32 wraps round
    // to the smallest.
    LockIndex = static_cast<int32_t>(static_cast<uint32_t>(LockIndex) + 1u);
    UpdatedIndex = LockIndex;
}

void WallListener::PrintUnlock() {
    // The printed number is one-based: LockIndex 0 gives 1. It names the lock just played only
    // while the index has not moved yet.
    const int32_t number = static_cast<int32_t>(static_cast<uint32_t>(LockIndex) + 1u);
    PrintString(this, "Now releasing lock " + std::to_string(number), true, true, LinearColor{0.f, 0.66f, 1.f, 1.f}, 2.f);
}

void WallListener::DoorUnlockCheck(int32_t InLockIndex, bool& CanUnlock) {
    CanUnlock = static_cast<int32_t>(static_cast<uint32_t>(InLockIndex) - 1u) == ArrayLength(Locks);
}

void WallListener::GetLockSequence(int32_t SuggestedIndex, ObjectRef<LevelSequencePlayer>& SequencePlayer) {
    const ObjectRef<LevelSequenceActor> lock = ArrayGet(Locks, SuggestedIndex);
    LevelSequenceActor* actor = lock.Get();
    // The output is written in both cases, so a missing lock clears the player left from the
    // previous call instead of letting it play again.
    SequencePlayer = actor ? actor->SequencePlayer : ObjectRef<LevelSequencePlayer>();
}

// The class name needs its namespace here because the field of the same name hides it inside the
// class.
void WallListener::UserConstructionScript() { CitizenSystem = GetFirstActorOfClass<game::CitizenSystem>(this); }

VESKA_IMPLEMENT_GAME_CLASS(WallListener, "/Game/Blueprints/WallListener")

void WallListener::RegisterReflection(ClassBuilder<WallListener>& b) {
    using T = WallListener;
    const uint64_t temp = PropertyFlags::Temporary;
    b.Property("DefaultSceneRoot", &T::DefaultSceneRoot, PropertyFlags::Component)
        .Property("CitizenSystem", &T::CitizenSystem, PropertyFlags::EditDefaultsOnly)
        .Property("Locks", &T::Locks, PropertyFlags::EditInstanceOnly)
        .Property("LockIndex", &T::LockIndex, PropertyFlags::EditDefaultsOnly)
        .Property("Da", &T::Da, PropertyFlags::EditDefaultsOnly)
        .Property("WallUnlocked", &T::WallUnlocked, PropertyFlags::EditDefaultsOnly)
        .Property("DoorSequence", &T::DoorSequence, PropertyFlags::EditInstanceOnly)
        .Property("K2Node_CustomEvent_CurrentLevel", &T::checkedLevel_, temp)
        .Property("CallFunc_CheckIfUnlockable_UnlockPossible", &T::unlockPossible_, temp)
        .Property("CallFunc_IncrementIndex_UpdatedIndex", &T::updatedIndex_, temp)
        .Property("CallFunc_DoorUnlockCheck_CanUnlock", &T::canUnlock_, temp)
        .Property("CallFunc_GetLockSequence_SequencePlayer", &T::lockPlayer_, temp)
        .Property("CallFunc_GetLockSequence_SequencePlayer2", &T::lockPlayer2_, temp)
        .Property("K2Node_Event_DeltaSeconds", &T::tickDeltaSeconds_, temp);
    const uint32_t call = FunctionFlags::Callable;
    // Callers by name see the first parameter of DoorUnlockCheck as LockIndex, although the C++
    // parameter is InLockIndex.
    b.Function<&T::CheckIfUnlockable>("CheckIfUnlockable", {"NewLevel", "UnlockPossible"}, call)
        .Function<&T::CheckUnlock>("CheckUnlock", {"CurrentLevel"}, call)
        .Function<&T::DoorUnlockCheck>("DoorUnlockCheck", {"LockIndex", "CanUnlock"}, call)
        .Function<&T::GetLockSequence>("GetLockSequence", {"SuggestedIndex", "SequencePlayer"}, call)
        .Function<&T::IncrementIndex>("IncrementIndex", {"UpdatedIndex"}, call)
        .Function<&T::PrintUnlock>("PrintUnlock", {}, call)
        .Function<&T::ReceiveTick>("ReceiveTick", {"DeltaSeconds"}, FunctionFlags::EngineEvent)
        .Function<&T::UserConstructionScript>("UserConstructionScript", {}, FunctionFlags::EngineEvent | FunctionFlags::BlueprintCallable);
}

void WallListener::GetDependencyList(std::vector<DependencyRecord>& out) {
    AppendDependencies(out, {{10, Dep::Uses, Dep::Creates},
                             {64, Dep::Uses, 0},
                             {92, Dep::Uses, 0},
                             {93, Dep::Uses, 0},
                             {94, Dep::Uses, 0},
                             {15, Dep::Uses, 0},
                             {60, Dep::Uses, 0},
                             {20, Dep::Uses, 0},
                             {28, Dep::Uses, 0},
                             {21, Dep::Uses, 0},
                             {22, Dep::Type, 0},
                             {29, Dep::Type, 0}});
}

void WallListener::InitializeClass(DynamicClass& cls) { cls.ReferencedConvertedFields.push_back(game::CitizenSystem::StaticClass()); }

}  // namespace veska::game
