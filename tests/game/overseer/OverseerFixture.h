#pragma once
// A play world with the content's stand-in assets and a recording audio device, for the overseer and
// its heads: voice lines of a chosen length and the sounds each head's audio component started.
#include <string>
#include <vector>

#include "engine/audio/SoundBase.h"
#include "engine/core/ScriptMessages.h"
#include "engine/object/CallByName.h"
#include "engine/object/Class.h"
#include "engine/world/TestEngineServices.h"
#include "game/overseer/VESKA_AI.h"
#include "game/overseer/VESKA_Head.h"
#include "tests/game/player/LevelObjectFixture.h"

namespace veska::test {

class OverseerTest : public LevelObjectTest {
protected:
    void SetUp() override {
        LevelObjectTest::SetUp();
        services.Attach(world);
        testing::internal::CaptureStderr();  // the call helper reports a missed call to the log
    }
    void TearDown() override {
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(log.find("LogObject"), std::string::npos) << "no call by name into or out of the overseer or a head may miss:\n" << log;
        EXPECT_TRUE(CapturedScriptMessages().empty()) << CapturedScriptMessages().front().text;
        LevelObjectTest::TearDown();
    }
    game::VESKA_Head* Head(const char* name) { return Spawn<game::VESKA_Head>(name); }
    SoundCue* Line(const char* name, float seconds) {
        auto* cue = NewObject<SoundCue>(world, name);
        cue->Duration = seconds;
        return cue;
    }
    // The short names of the sounds that this head was given and started, one per SetSound followed
    // by a play: a sound given while another plays is restarted by SetSound before the head's own
    // Play starts it again, and that counts once.
    std::vector<std::string> SoundsOf(const game::VESKA_Head* head) const {
        std::vector<std::string> out;
        const std::string source = head->Audio->GetPathName();
        std::string given;
        for (const AudioEvent& e : services.audio.Log()) {
            if (e.source != source) continue;
            if (e.kind == AudioEvent::Kind::SoundChange) given = e.sound;
            if (e.kind == AudioEvent::Kind::Play && !given.empty() && e.sound == given) {
                out.push_back(e.sound.substr(e.sound.find_last_of(".:") + 1));
                given.clear();
            }
        }
        return out;
    }
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) world->Tick(dt);
    }
    TestEngineServices services;
};

}  // namespace veska::test
