/*
 * Plays sounds in a test world and checks what the recording device noted about them. The fixture
 * attaches test services to a fresh world for each test. The tests start sounds through a
 * component or the gameplay statics, advance time with Tick, then read the device's log and its
 * counts. Most ticks last a quarter second, which a float holds exactly, so event times can be
 * compared as text.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/world/AudioComponent.h"
#include "engine/world/GameplayStatics.h"
#include "engine/world/TestEngineServices.h"
#include "engine/world/WorldFixtures.h"

namespace veska::test {
namespace {

using Strings = std::vector<std::string>;

class AudioTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The base SetUp has to come first, since Attach and both cues work on its world.
        services.Attach(world);
        cueA = NewObject<SoundCue>(world, "CueA");
        cueA->Duration = 1.f;
        cueB = NewObject<SoundCue>(world, "CueB");
        cueB->Duration = 2.f;
    }
    void TearDown() override { WorldTest::TearDown(); }
    // "<Kind> <sound name> @<world time>" for every event.
    Strings Log() const {
        Strings out;
        for (const AudioEvent& e : device.Log()) {
            // Cuts the path after its last ':' or '.', so one ending in ".CueA" is logged as
            // "CueA"; with neither character the whole string stays.
            const size_t colon = e.sound.find_last_of(":.");
            // std::to_string writes six decimals, and the first four characters keep two of them
            // for times below ten seconds: 0.250000 becomes 0.25.
            out.push_back(std::string(ToString(e.kind)) + " " + (colon == std::string::npos ? e.sound : e.sound.substr(colon + 1)) + " @" +
                          std::to_string(e.worldTime).substr(0, 4));
        }
        return out;
    }
    // The flag and the sound are set before BeginPlay, which is where auto-activation starts the
    // sound. Sound is assigned directly, so no SoundChange event is logged.
    AudioComponent* AddAudio(Actor* owner, bool autoActivate, SoundBase* sound) {
        auto* audio = NewObject<AudioComponent>(owner, "Audio");
        audio->bAutoActivate = autoActivate;
        audio->Sound = sound;
        owner->AddOwnedComponent(audio);
        audio->BeginPlay();
        return audio;
    }
    TestEngineServices services;
    // Bound to a member of services, so it has to stay declared after it.
    RecordingAudioDevice& device = services.audio;
    SoundCue* cueA = nullptr;
    SoundCue* cueB = nullptr;
};

TEST_F(AudioTest, SetSoundStopsSwapsAndRestartsOnlyWhenPlaying) {
    auto* actor = Spawn("Terminal");
    AudioComponent* audio = AddAudio(actor, false, nullptr);
    audio->SetSound(cueA);
    EXPECT_FALSE(audio->IsPlaying()) << "not playing before: the new sound waits";
    audio->Play(0.f);
    world->Tick(0.25f);
    // Changing the sound in mid-play logs three events at 0.25: the old cue stops, the change is
    // noted, the new cue plays.
    audio->SetSound(cueB);
    EXPECT_TRUE(audio->IsPlaying());
    audio->Play(0.f);  // the game calls Play after SetSound: a restart from the start
    EXPECT_EQ(Log(), (Strings{"SoundChange CueA @0.00", "Play CueA @0.00", "Stop CueA @0.25", "SoundChange CueB @0.25", "Play CueB @0.25",
                              "Stop CueB @0.25", "Play CueB @0.25"}));
    audio->Stop();
    EXPECT_FALSE(audio->IsPlaying());
    EXPECT_EQ(Log().back(), "Stop CueB @0.25");
}

TEST_F(AudioTest, ASoundEndsAfterItsDurationAndAutoActivationPlaysAtBeginPlay) {
    auto* actor = Spawn("Door");
    AudioComponent* audio = AddAudio(actor, true, cueA);
    AudioComponent* silent = NewObject<AudioComponent>(actor, "Silent");  // auto-activating, no sound: plays nothing
    actor->AddOwnedComponent(silent);
    silent->BeginPlay();
    EXPECT_TRUE(audio->IsPlaying());
    // Three ticks reach 0.75 s, short of cue A's one second; the fourth lands on 1.00 and finishes
    // it.
    for (int i = 0; i < 3; ++i) world->Tick(0.25f);
    EXPECT_TRUE(audio->IsPlaying());
    world->Tick(0.25f);
    EXPECT_FALSE(audio->IsPlaying());
    EXPECT_EQ(Log(), (Strings{"Play CueA @0.00", "Finish CueA @1.00"}));
}

TEST_F(AudioTest, UiSoundsRunOnWhilePausedAndWorldSoundsWait) {
    auto* actor = Spawn("Menu");
    AudioComponent* audio = AddAudio(actor, false, cueA);
    audio->Play(0.f);
    PlaySound2D(actor, cueA);
    PlaySound2D(actor, nullptr);
    SpawnSoundAtLocation(actor, cueB, {1.f, 2.f, 3.f});
    world->SetGamePaused(true);
    for (int i = 0; i < 4; ++i) world->Tick(0.25f);
    // The null sound logs nothing, so the four events are three plays and the finish of the 2D
    // cue.
    ASSERT_EQ(device.Log().size(), 4u);
    EXPECT_EQ(device.Log()[1].source, "2D");
    EXPECT_EQ(device.Log()[2].source, "Location");
    EXPECT_EQ(device.Log()[2].location, Vector(1.f, 2.f, 3.f));
    EXPECT_EQ(device.Log()[3].kind, AudioEvent::Kind::Finish);
    EXPECT_EQ(device.Log()[3].source, "2D");
    EXPECT_FLOAT_EQ(device.Log()[3].realTime, 1.f);
    EXPECT_TRUE(audio->IsPlaying()) << "the component's sound waits while paused";
    EXPECT_EQ(device.PlayedSounds(), (Strings{cueA->GetPathName(), cueA->GetPathName(), cueB->GetPathName()}));
}

TEST_F(AudioTest, SoundsOfAWorldStopWithIt) {
    auto* actor = Spawn("Speaker");
    AddAudio(actor, true, cueB)->SetVolumeMultiplier(0.5f);
    PlaySound2D(actor, cueA);
    EXPECT_EQ(device.ActiveCount(), 2u);
    World::DestroyWorld(world);
    // DestroyWorld leaves the fixture's pointer stale, so a new world takes its place before
    // TearDown runs.
    world = World::CreateWorld("After");
    EXPECT_EQ(device.ActiveCount(), 0u);
}

TEST_F(AudioTest, TheLogKeepsTheLatestEventsOnlySoThatLongRunsStayBounded) {
    auto* actor = Spawn("Speaker");
    constexpr size_t kPlays = 3 * kAudioLogWindow;
    for (size_t i = 0; i < kPlays; ++i) {
        PlaySound2D(actor, i + 1 == kPlays ? cueB : cueA);
        world->Tick(1.f);  // cue A ends each frame: a play and a finish per sound
    }
    EXPECT_EQ(device.Log().size(), kAudioLogWindow);
    // Each cue A logs two events and cue B, with 2 s to run and one 1 s tick, logs one. For a
    // window of W that makes 6W - 1 events, of which W are kept and 5W - 1 dropped.
    EXPECT_EQ(device.DroppedCount(), 2 * kPlays - 1 - kAudioLogWindow) << "cue B, the last, has not finished";
    EXPECT_EQ(device.Log().back().kind, AudioEvent::Kind::Play);
    EXPECT_EQ(device.Log().back().sound, cueB->GetPathName()) << "the newest event is kept";
    EXPECT_EQ(device.ActiveCount(), 1u) << "what plays now is still known, however old its start";
}

}  // namespace
}  // namespace veska::test
