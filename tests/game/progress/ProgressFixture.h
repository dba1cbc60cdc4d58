#pragma once
// A play world with the achievement manager, the dialogue controller, the overseer and a HUD that
// logs what it is asked to show, all linked as the level links them. Frames are 1/64 s, a time a
// float holds exactly, so waits end on the frame the design gives.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "game/progress/AchievementManager.h"
#include "game/progress/DialogController.h"
#include "tests/game/hud/HudFixture.h"
#include "tests/game/progress/ProgressDoubles.h"

namespace veska::test {

constexpr float kFrame = 1.f / 64.f;
using Strings = std::vector<std::string>;

class ProgressTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        Calls().clear();
        manager = world->SpawnActor<game::AchievementManager>("Achievements");
        dialog = world->SpawnActor<game::DialogController>("Dialog");
        overseer = world->SpawnActor<RecordingOverseer>("Overseer");
        manager->DialogController = dialog;
        manager->VeskaAI = overseer;
        dialog->VeskaAI = overseer;
        recordingHud = CreateWidget<RecordingHud>(world);
        recordingHud->AddToViewport(0);  // links itself into both HUD References
        hud = recordingHud;
        // The HUD reports the accounts and the exchange terminal that this world leaves out.
        ClearCapturedScriptMessages();
    }
    void TearDown() override {
        Calls().clear();
        HudTest::TearDown();
    }

    static game::Goal MakeGoal(int32_t target, const char* text = "", int32_t sequence = -1) {
        game::Goal goal;
        goal.Target = target;
        goal.VOSequence = sequence;
        goal.AchievementText = Text::FromString(text);
        return goal;
    }
    static std::vector<game::Goal> Goals(std::initializer_list<int32_t> targets, const char* prefix) {
        std::vector<game::Goal> goals;
        for (int32_t target : targets) goals.push_back(MakeGoal(target, (prefix + std::to_string(target)).c_str()));
        return goals;
    }
    SoundCue* Cue(const char* name, float seconds) {
        auto* cue = NewObject<SoundCue>(world, name);
        cue->Duration = seconds;
        return cue;
    }
    static game::VO_Data Line(SoundCue* sound, const char* text, float delay) {
        game::VO_Data line;
        line.VOAudio = sound;
        line.VOText = text;
        line.DelayTillNext = delay;
        return line;
    }
    void Frames(int count) { Step(kFrame, count); }
    // The 2-D sounds started so far, by name.
    std::vector<std::string> Played2D() const {
        std::vector<std::string> out;
        for (const std::string& path : services.audio.PlayedSounds()) out.push_back(path.substr(path.find_last_of(".:") + 1));
        return out;
    }

    game::AchievementManager* manager = nullptr;
    game::DialogController* dialog = nullptr;
    RecordingOverseer* overseer = nullptr;
    RecordingHud* recordingHud = nullptr;
};

}  // namespace veska::test
