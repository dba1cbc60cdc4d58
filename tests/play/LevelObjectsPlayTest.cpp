// A whole run of the game executable on the objects room: what its level script and the event log
// show of the wall listener, the locked door and the render-target screen.
#include <gtest/gtest.h>

#include <string>

#include "game/module/RunVeska.h"

namespace veska::test {
namespace {

TEST(LevelObjectsPlayTest, LocksReleaseInOrderAndTheDoorSlidesOpenOnce) {
    int exitCode = -1;
    const std::string log = RunVeska("--headless --level ObjectsRoom --until 6 2>/dev/null", &exitCode);
    ASSERT_EQ(exitCode, 0) << log;
    const auto at = [&](const std::string& line) { return log.find(line); };
    // The screen painted its target once at begin play.
    EXPECT_NE(at("] render: CanvasRenderTarget2D_0 updated, 3 draws\n"), std::string::npos) << log;
    EXPECT_NE(at("result: Screen.NewTexture.SizeX: SizeX=1024\n"), std::string::npos) << log;
    // Level 4 releases nothing; 5 and 10 the two locks and then the wall's door; 15 only the error.
    const size_t lock1 = at("sequence: play Lock1\n"), lock2 = at("sequence: play Lock2\n"), door = at("sequence: play WallDoor\n");
    ASSERT_NE(lock1, std::string::npos) << log;
    EXPECT_LT(at("call: Wall.CheckUnlock({\"CurrentLevel\":5})"), lock1);
    EXPECT_LT(lock1, lock2);
    EXPECT_LT(lock2, door);
    EXPECT_LT(door, at("call: Wall.CheckUnlock({\"CurrentLevel\":15})"));
    EXPECT_EQ(log.find("sequence: play WallDoor", door + 1), std::string::npos) << "the door sequence starts once";
    EXPECT_NE(at("script: error: Attempted to access index 2 from array of length 2!\n"), std::string::npos) << log;
    EXPECT_NE(at("result: Wall.LockIndex: LockIndex=3\n"), std::string::npos) << log;
    // The gate: one sound, half-way at 1.5 s, open at 3.5 s despite the second call.
    const size_t sound = at("sound: play /Game/Assets/Audio/SFX/VE_SFX_Door_Open_Cue");
    ASSERT_NE(sound, std::string::npos) << log;
    EXPECT_EQ(log.find("sound: play /Game/Assets/Audio/SFX/VE_SFX_Door_Open_Cue", sound + 1), std::string::npos);
    EXPECT_NE(at("[   1.500] result: Gate.Door.RelativeLocation: RelativeLocation={X=0, Y=0, Z=100.041}\n"), std::string::npos) << log;
    EXPECT_NE(at("[   3.500] result: Gate.Door.RelativeLocation: RelativeLocation={X=0, Y=0, Z=200}\n"), std::string::npos) << log;
}

}  // namespace
}  // namespace veska::test
