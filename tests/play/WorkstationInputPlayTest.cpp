// Workstation A played through input alone: the player walks into the workstation's box, looks at
// the screen's buttons and presses Interact. The run unlocks the workstation from its screen,
// works a whole job through the three stage buttons, is paid and shown the delivered page, returns
// to the job page, and once the level's script has bought automation, switches it on.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/content/LevelFile.h"
#include "engine/content/LevelLoader.h"
#include "engine/content/NullLevelScriptHost.h"
#include "engine/ui/WidgetComponent.h"
#include "engine/ui/WidgetInteractionComponent.h"
#include "engine/world/PlayerController.h"
#include "engine/world/World.h"
#include "game/module/RunVeska.h"
#include "game/player/FirstPersonCharacter.h"
#include "game/terminals/TerminalA.h"
#include "tests/game/terminal_screens/ScreenFixture.h"
#include "TestFolder.h"

namespace veska::test {
namespace {

constexpr float kDegrees = 57.2957795f;

struct Aim {
    float yaw = 0.f, pitch = 0.f;
};

// An angle difference in (-180, 180].
float Wrap(float degrees) {
    while (degrees > 180.f) degrees -= 360.f;
    while (degrees <= -180.f) degrees += 360.f;
    return degrees;
}

// The level loaded in this process, its player walked and turned through its own input handlers as
// the play script moves it, to find the walk's length and the turns that aim at each button.
class LevelGeometry {
public:
    // Walks forward until the player stands `stopAt` units in front of the workstation.
    explicit LevelGeometry(float stopAt) {
        LevelFile file;
        std::string error;
        EXPECT_TRUE(ReadLevelFile(ContentDir() + "/levels/WorkstationA.json", file, error)) << error;
        file.script = {};
        level_ = LoadLevel(file, nullptr, error);
        EXPECT_TRUE(level_) << error;
        BeginLevel(*level_, host_);
        world_ = level_->world;
        player_ = Cast<game::FirstPersonCharacter>(FindObjectIn(world_, Name("Player")));
        terminal_ = Cast<game::TerminalA>(FindObjectIn(world_, Name("Workstation")));
        controller_ = Cast<PlayerController>(player_->GetController());
        while (player_->K2_GetActorLocation().Y > stopAt && walkFrames_ < 600) {
            player_->InpAxisEvt_MoveForward_K2Node_InputAxisEvent_181(1.f);
            world_->Tick(1.f / 60.f);
            ++walkFrames_;
        }
        // Then the player comes to rest, as it does before the play script's first look.
        for (int frame = 0; frame < 20; ++frame) {
            player_->InpAxisEvt_MoveForward_K2Node_InputAxisEvent_181(0.f);
            world_->Tick(1.f / 60.f);
        }
    }
    int WalkFrames() const { return walkFrames_; }
    bool InTheBox() const { return terminal_->TerminalUI && terminal_->TerminalUI->CursorVisibility == ESlateVisibility::HitTestInvisible; }
    ~LevelGeometry() {
        if (level_) UnloadLevel(*level_);
    }
    // The view turned as the play script turns it: Turn and LookUp for one frame, then at rest.
    void Turn(Aim by) {
        player_->InpAxisEvt_Turn_K2Node_InputAxisEvent_157(by.yaw / 2.5f);
        player_->InpAxisEvt_LookUp_K2Node_InputAxisEvent_172(by.pitch / -2.5f);
        world_->Tick(1.f / 60.f);
        player_->InpAxisEvt_Turn_K2Node_InputAxisEvent_157(0.f);
        player_->InpAxisEvt_LookUp_K2Node_InputAxisEvent_172(0.f);
        world_->Tick(1.f / 60.f);
    }
    // The turn from the current view that brings the pointer onto a point of the screen (widget
    // units). The pointer hangs off the camera and the body turns with the view, so the pointer
    // moves as it turns: a few rounds settle it.
    Aim TurnTo(Vector2D widgetPoint) {
        const Vector target = terminal_->ScreenWidget->GetWorldLocationOfWidgetPoint(widgetPoint);
        Aim total;
        for (int round = 0; round < 8; ++round) {
            const Vector d = target - player_->WidgetInteraction->K2_GetComponentLocation();
            const Rotator now = controller_->GetControlRotation();
            const Aim by{Wrap(std::atan2(d.Y, d.X) * kDegrees - now.Yaw), Wrap(std::atan2(d.Z, std::sqrt(d.X * d.X + d.Y * d.Y)) * kDegrees - now.Pitch)};
            Turn(by);
            total.yaw += by.yaw;
            total.pitch += by.pitch;
        }
        const Vector2D hit = player_->WidgetInteraction->Get2DHitLocation();
        EXPECT_NEAR(hit.X, widgetPoint.X, 2.f);
        EXPECT_NEAR(hit.Y, widgetPoint.Y, 2.f);
        return total;
    }

private:
    NullLevelScriptHost host_;
    std::unique_ptr<LoadedLevel> level_;
    World* world_ = nullptr;
    game::FirstPersonCharacter* player_ = nullptr;
    game::TerminalA* terminal_ = nullptr;
    PlayerController* controller_ = nullptr;
    int walkFrames_ = 0;
};

// A turn of the view as the play script's "look": Turn and LookUp for one frame, which the
// controller scales by 2.5 and -2.5 degrees. The in-process turns above are made of several such
// looks; their sum is one look, since a look at rest only adds its angles.
std::string Look(Aim by) {
    std::ostringstream line;
    line << "look " << by.yaw / 2.5f << " " << by.pitch / -2.5f;
    return line.str();
}

TEST(WorkstationInputPlayTest, TheRoadOfOneJobIsPlayedThroughInput) {
    ASSERT_TRUE(ContentAssetsInstalled());
    // The walk: forward from 370 units in front of the workstation until about 80, inside its box.
    LevelGeometry geometry(80.f);
    ASSERT_TRUE(geometry.InTheBox());
    // The turns from button to button: the activate button, the three stage buttons, the automate button.
    const Aim toActivate = geometry.TurnTo({490.f, 286.f});
    const Aim toJob1 = geometry.TurnTo({179.f, 246.f});
    const Aim toJob2 = geometry.TurnTo({499.f, 245.f});
    const Aim toJob3 = geometry.TurnTo({816.f, 246.f});
    const Aim toAutomate = geometry.TurnTo({900.f, 70.f});

    // Walk, then each press a little after its look; a stage runs 1.0 s, and the level's script
    // buys automation at 7.5 s, after the delivered page of the first job has closed.
    std::ostringstream script;
    const double stop = 0.105 + geometry.WalkFrames() / 60.0;
    script << "0.105 move 1 0\n" << stop << " move 0 0\n";
    const double t0 = stop + 0.4;
    const std::pair<double, std::string> presses[] = {
        {t0, Look(toActivate)}, {t0 + 0.5, Look(toJob1)}, {t0 + 1.9, Look(toJob2)}, {t0 + 3.3, Look(toJob3)}, {8.0, Look(toAutomate)}};
    for (const auto& [time, look] : presses)
        script << time + 0.005 << " " << look << "\n" << time + 0.105 << " press Interact\n" << time + 0.155 << " release Interact\n";
    const std::string path = (TestFolder("workstation-input-play") / "workstation_a.play").string();
    std::ofstream(path) << script.str();

    int exitCode = -1;
    const std::string log = RunVeska("--headless --level WorkstationA --until 13 --play " + path + " 2>/dev/null", &exitCode);
    ASSERT_EQ(exitCode, 0) << log;
    const std::string page = "page: TerminalA_UI_C.WidgetSwitcher_1 ";
    const std::string cue = "sound: play /Game/Assets/Audio/SFX/VE_SFX_UserInterface_";
    const std::string credit = "text: TerminalA_UI_C.TextBlock_6: CR: ";
    EXPECT_TRUE(LinesInOrder(log, {page + "1", page + "2", cue + "UnlockWorkstation_Cue", cue + "FirstStageComplete_Cue",
                              cue + "SecondStageComplete_Cue", cue + "FirstStageComplete_Cue", cue + "SecondStageComplete_Cue",
                              cue + "FirstStageComplete_Cue", cue + "SecondStageComplete_Cue", page + "3",
                              "text: TerminalA_UI_C.TextBlock_1: +20 CR", page + "2", cue + "JobComplete_Cue",
                              "call: Workstation.UpgradePurchased", cue + "AutoOn_Cue", cue + "SecondStageComplete_Cue",
                              cue + "SecondStageComplete_Cue", cue + "SecondStageComplete_Cue", page + "3", page + "2",
                              cue + "JobComplete_Cue"}))
        << script.str() << "\n" << log;
    // The counter follows the account: 40, spent on the unlock, 20 for the first job, 20 more automated.
    EXPECT_TRUE(LinesInOrder(log, {credit + "40", credit + "0\n", credit + "20\n", credit + "40\n"})) << log;
}

}  // namespace
}  // namespace veska::test
