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
    }
    void TearDown() override {
        EXPECT_TRUE(CapturedScriptMessages().empty()) << "no call by name of the overseer or a head may miss: "
                                                      << CapturedScriptMessages().front().text;
        LevelObjectTest::TearDown();
    }
    game::VESKA_Head* Head(const char* name) { return Spawn<game::VESKA_Head>(name); }
    SoundCue* Line(const char* name, float seconds) {
        auto* cue = NewObject<SoundCue>(world, name);
        cue->Duration = seconds;
        return cue;
    }
    // The short names of the sounds that this head's audio component started, in order.
    std::vector<std::string> SoundsOf(const game::VESKA_Head* head) const {
        std::vector<std::string> out;
        const std::string source = head->Audio->GetPathName();
        for (const AudioEvent& e : services.audio.Log())
            if (e.kind == AudioEvent::Kind::Play && e.source == source) out.push_back(e.sound.substr(e.sound.find_last_of(".:") + 1));
        return out;
    }
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) world->Tick(dt);
    }
    TestEngineServices services;
};

}  // namespace veska::test
