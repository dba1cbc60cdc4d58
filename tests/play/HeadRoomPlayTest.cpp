// A whole run of the game executable in the head room: the watching head picks the lamp, the
// clock or (before it has seen the player) nothing, turns towards each in turn, takes the player
// as its target when the player walks into its box, and draws its line of sight every frame, red
// up to what it hits (a poster on the wall) and green beyond.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/module/RunVeska.h"

namespace veska::test {
namespace {

TEST(HeadRoomPlayTest, TheHeadSwitchesTargetsTurnsAndTracesItsSightEveryFrame) {
    int exitCode = -1;
    const std::string log = RunVeska("--headless --level HeadRoom --until 10 --play " + std::string(VESKA_DEFAULT_CONTENT_DIR) +
                                         "/play/HeadRoom.play 2>/dev/null",
                                     &exitCode);
    ASSERT_EQ(exitCode, 0) << log;
    const auto lines = [&](const std::string& prefix) {
        std::vector<std::string> found;
        for (size_t at = log.find(prefix); at != std::string::npos; at = log.find(prefix, at + 1))
            found.push_back(log.substr(at + prefix.size(), log.find('\n', at) - at - prefix.size()));
        return found;
    };
    const std::vector<std::string> targets = lines("result: Head.SelectedTarget: SelectedTarget=");
    const std::vector<std::string> rotations = lines("result: Head.SK_Veska.RelativeRotation: RelativeRotation=");
    ASSERT_EQ(targets.size(), 5u) << log;
    ASSERT_EQ(rotations.size(), 5u) << log;
    EXPECT_GE(std::set<std::string>(targets.begin(), targets.end()).size(), 3u) << "the head switches targets over the run\n" << log;
    EXPECT_GE(std::set<std::string>(rotations.begin(), rotations.end()).size(), 4u) << "and turns with them\n" << log;
    for (const std::string& r : rotations) EXPECT_EQ(r.rfind("{Pitch=0, ", 0), 0u) << "level turns only: " << r;
    // The player walks into the box at about 3.3 s and is kept from then on.
    EXPECT_NE(log.find("result: Head.PlayerCharacter: PlayerCharacter=/Temp/HeadRoom.HeadRoom:Player\n"), std::string::npos) << log;
    EXPECT_NE(log.find("result: Head.SelectedTarget: SelectedTarget=/Temp/HeadRoom.HeadRoom:Player\n"), std::string::npos) << log;
    // The sight line starts at the head, 1500 long, red.
    const std::vector<std::string> debug = lines("] debug: line {X=0, Y=0, Z=300} -> ");
    EXPECT_GT(debug.size(), 50u) << log;
    for (const std::string& d : debug) EXPECT_NE(d.find("{R=1, G=0, B=0, A=1}"), std::string::npos) << d;
    // Facing the player, the head's forward axis crosses the poster: the line turns green at the hit.
    EXPECT_NE(log.find(", Y=990, Z=300} -> "), std::string::npos) << log;
    EXPECT_NE(log.find("{R=0, G=1, B=0, A=1}\n"), std::string::npos) << log;
}

}  // namespace
}  // namespace veska::test
