// The wall listener: the lock order at multiples of 5, its message, the door sequence after the last
// lock, and what happens past the end of the locks.
#include <gtest/gtest.h>

#include "engine/core/EventLog.h"
#include "engine/core/ScriptMessages.h"
#include "game/economy/CitizenSystem.h"
#include "game/player/WallListener.h"
#include "tests/game/player/LevelObjectFixture.h"

namespace veska::test {
namespace {

// Drives one listener with three locks and a door through CheckUnlock and judges it by three
// records: the sequence events in the log, the messages on screen and the captured script errors.
// A level divisible by 5 releases the lock at LockIndex, prints its number counted from 1 and
// moves the index on; the door follows when the last lock has gone. SetUp clears the log and the
// captured errors last, so the tests see only what their own calls cause.
class WallListenerTest : public LevelObjectTest {
protected:
    void SetUp() override {
        LevelObjectTest::SetUp();
        listener = Spawn<game::WallListener>("Wall");
        for (const char* name : {"Lock1", "Lock2", "Lock3"}) listener->Locks.push_back(Sequence(name));
        listener->DoorSequence = Sequence("WallDoor");
        ClearCapturedScriptMessages();
        log.Clear();
    }
    events::Capture log;
    // Builds an actor with its own two-second sequence. The actor's name is what later appears in
    // the log: Lock1 gives "play Lock1".
    LevelSequenceActor* Sequence(const std::string& name) {
        auto* sequence = NewObject<LevelSequence>(world, (name + "Sequence").c_str());
        sequence->Length = 2.f;
        auto* actor = Spawn<LevelSequenceActor>(name.c_str());
        actor->SetSequence(sequence);
        return actor;
    }
    // Calls CheckUnlock by name, as level content does.
    void Tell(int32_t level) {
        // The block is laid out from the function's own description, so the parameter name used
        // here has to match the registered one.
        ParamBlock block(*listener->FindFunction("CheckUnlock"));
        block.Set("CurrentLevel", level);
        listener->CallFunctionByName("CheckUnlock", block);
    }
    std::vector<std::string> Played() const {
        std::vector<std::string> out;
        // Other categories are left out, so unrelated events in the same log do not disturb the
        // comparisons.
        for (const events::Event& e : log.Events())
            if (e.category == "sequence") out.push_back(e.text);
        return out;
    }
    std::vector<std::string> Printed() const {
        std::vector<std::string> out;
        for (const ScreenMessage& m : world->GetScreenMessages()) out.push_back(m.text);
        return out;
    }
    game::WallListener* listener = nullptr;
};

using Strings = std::vector<std::string>;

TEST_F(WallListenerTest, OnlyMultiplesOfFiveAreUnlockable) {
    const std::pair<int32_t, bool> cases[] = {{0, true}, {5, true}, {10, true}, {-5, true}, {4, false}, {7, false}, {-3, false}, {6, false}};
    for (const auto& [level, expected] : cases) {
        // Starts as the opposite of the expected answer, so a call that leaves the out parameter
        // untouched fails.
        bool possible = !expected;
        listener->CheckIfUnlockable(level, possible);
        EXPECT_EQ(possible, expected) << level;
    }
    // The same rule through the whole call: level 4 plays nothing, prints nothing and leaves the
    // index where it was.
    Tell(4);
    EXPECT_TRUE(Played().empty());
    EXPECT_TRUE(Printed().empty());
    EXPECT_EQ(listener->LockIndex, 0);
}

TEST_F(WallListenerTest, ReleasesTheLocksInOrderThenTheDoorOnce) {
    Tell(5);
    EXPECT_EQ(Played(), (Strings{"play Lock1"}));
    ASSERT_EQ(Printed(), (Strings{"Now releasing lock 1"}));
    EXPECT_FLOAT_EQ(world->GetScreenMessages()[0].duration, 2.f);
    EXPECT_FLOAT_EQ(world->GetScreenMessages()[0].color.G, 0.66f);
    Tell(0);  // level 0 counts
    Tell(7);
    // Level 7 was ignored, so this is the third release: the index goes from 2 to 3, the length of
    // the list, and the door starts in the same call.
    Tell(10);
    EXPECT_EQ(Played(), (Strings{"play Lock1", "play Lock2", "play Lock3", "play WallDoor"})) << "the door follows the last lock";
    EXPECT_EQ(listener->LockIndex, 3);
    EXPECT_TRUE(CapturedScriptMessages().empty());

    // Past the last lock: the array error, the next number, no sequence.
    Tell(15);
    // Index 3 is read from a list of three, which reports the error, yet the message still says 3
    // + 1 = 4 and the index still moves on. The four sequences played are the three locks and the
    // door from before.
    EXPECT_EQ(Played().size(), 4u);
    EXPECT_EQ(Printed().back(), "Now releasing lock 4");
    EXPECT_EQ(listener->LockIndex, 4);
    EXPECT_TRUE(WasScriptMessageReported("Attempted to access index 3 from array of length 3!"));
    Tell(20);
    EXPECT_EQ(Played().size(), 4u) << "the door sequence is not started again";
    EXPECT_EQ(Printed().back(), "Now releasing lock 5");
}

TEST_F(WallListenerTest, WithoutLocksTheFirstReleaseOnlyPrintsAndTheDoorNeverStarts) {
    listener->Locks.clear();
    Tell(5);
    EXPECT_TRUE(WasScriptMessageReported("Attempted to access index 0 from array of length 0!"));
    EXPECT_EQ(Printed(), (Strings{"Now releasing lock 1"}));
    EXPECT_EQ(listener->LockIndex, 1);
    // Starts true so that the check has to write false itself. With no locks even index 2, well
    // past the end, does not open the door.
    bool canUnlock = true;
    listener->DoorUnlockCheck(2, canUnlock);
    EXPECT_FALSE(canUnlock);
    Tell(10);
    EXPECT_TRUE(Played().empty());
}

TEST_F(WallListenerTest, SkipsInvalidLocksAndDoorsSilentlyAndStopsWhenTheWallIsUnlocked) {
    // The destroyed lock keeps its place in the list. Level 5 therefore spends index 0 on it, with
    // a message but no sequence, and levels 10 and 15 still reach Lock2 and Lock3.
    DestroyObject(listener->Locks[0].Get());
    listener->DoorSequence = nullptr;
    for (int level : {5, 10, 15}) Tell(level);
    EXPECT_EQ(Played(), (Strings{"play Lock2", "play Lock3"}));
    EXPECT_EQ(Printed().size(), 3u) << "the message is printed for the missing lock too";
    EXPECT_TRUE(CapturedScriptMessages().empty()) << "an invalid lock or door is no error";

    auto* locked = Spawn<game::WallListener>("Unlocked");
    locked->Locks = listener->Locks;
    // The flag wins over a level that would otherwise count: level 5 neither moves the index nor
    // adds a fourth message.
    locked->WallUnlocked = true;
    locked->CheckUnlock(5);
    EXPECT_EQ(locked->LockIndex, 0);
    EXPECT_EQ(Printed().size(), 3u);
}

TEST_F(WallListenerTest, ConstructionFindsTheCitizenSystemOrReportsItsAbsence) {
    // With no citizen system in the world the script reads element 0 of an empty list, which gives
    // the reported error and leaves the reference empty. Running it again after the spawn fills it
    // in.
    listener->RunConstructionScript();
    EXPECT_FALSE(listener->CitizenSystem);
    EXPECT_TRUE(WasScriptMessageReported("Attempted to access index 0 from array of length 0!"));
    auto* citizens = Spawn<game::CitizenSystem>("Citizens");
    listener->RunConstructionScript();
    EXPECT_EQ(listener->CitizenSystem.Get(), citizens);
}

}  // namespace
}  // namespace veska::test
