// Whole runs of the game executable on the demo room, driven through the input map.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game/module/RunVeska.h"
#include "TestFolder.h"

namespace veska::test {
namespace {

std::string RunDemoRoom(const std::string& playScript) {
    std::string arguments = "--headless --level DemoRoom --until 5";
    if (!playScript.empty()) {
        const std::string path = (TestFolder("demo-room-play") / "demo_room.play").string();
        std::ofstream(path) << playScript;
        arguments += " --play " + path;
    }
    int exitCode = -1;
    std::string log = RunVeska(arguments + " 2>/dev/null", &exitCode);
    EXPECT_EQ(exitCode, 0) << log;
    return log;
}

TEST(WorkstationDemoPlayTest, TheWorkstationIsUnlockedRunsItsStagesAndPays) {
    const std::string log = RunDemoRoom("");
    EXPECT_NE(log.find("result: Workstation.ActivateTerminal: Activated=true"), std::string::npos) << log;
    // 60 credit, 40 for the unlock, 20 for the finished job.
    EXPECT_NE(log.find("result: Credit.DeductCredit: RemainingCredit=20\n"), std::string::npos) << log;
    EXPECT_NE(log.find("result: Credit.DeductCredit: RemainingCredit=40\n"), std::string::npos) << log;
    EXPECT_NE(log.find("result: Citizens.GetTotalCitizenPoints: TotalCitizenPoints=1"), std::string::npos) << log;
    EXPECT_NE(log.find("widget: shown PauseMenu_C"), std::string::npos) << log;
}

TEST(WorkstationDemoPlayTest, TheDebugKeyAddsCreditThroughTheInputMap) {
    // "C" is bound to IncrementCredits; the placed debug actor adds 100 per press.
    const std::string log = RunDemoRoom("0.2 key C down\n0.25 key C up\n");
    EXPECT_NE(log.find("result: Credit.DeductCredit: RemainingCredit=120\n"), std::string::npos) << log;
    EXPECT_NE(log.find("result: Credit.DeductCredit: RemainingCredit=140\n"), std::string::npos) << log;
}

}  // namespace
}  // namespace veska::test
