// The locked door: its one-shot release with the sound and the slide along its timeline curve.
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/object/Class.h"
#include "engine/world/Assets.h"
#include "engine/world/TestEngineServices.h"
#include "game/player/LockedDoor.h"
#include "tests/game/player/LevelObjectFixture.h"

namespace veska::test {
namespace {

// Releases a locked door and follows its height, its timeline and its sound as the world ticks.
// SetUp first lets the base create the world, then attaches the services that log audio, and
// spawns the door last. UnlockRequirementFulfilled starts the sound and the slide. From then on
// Run drives the timeline, Height reads how far the panel has moved relative to its actor, and
// DoorSounds counts the starts logged so far.
class LockedDoorTest : public LevelObjectTest {
protected:
    void SetUp() override {
        LevelObjectTest::SetUp();
        services.Attach(world);
        door = Spawn<game::LockedDoor>("FinalDoor", {500.f, 0.f, 0.f});
    }
    float Height() const { return door->Door->RelativeLocation.Z; }
    // The count covers the whole test and all doors in the world, since the log is not cleared in
    // between. It matches part of the logged string, so the asset's folder does not matter.
    size_t DoorSounds() const {
        size_t n = 0;
        for (const std::string& s : services.audio.PlayedSounds()) n += s.find("VE_SFX_Door_Open_Cue") != std::string::npos;
        return n;
    }
    TestEngineServices services;  // the audio device
    game::LockedDoor* door = nullptr;
};

TEST_F(LockedDoorTest, StartsClosedWithItsSoundSilentAndTheSlideUnplayed) {
    EXPECT_EQ(door->Door->RelativeLocation, Vector());
    EXPECT_FALSE(door->Audio->bAutoActivate);
    EXPECT_FLOAT_EQ(door->Audio->VolumeMultiplier, 0.5f);
    EXPECT_TRUE(door->Audio->bOverrideAttenuation);
    EXPECT_EQ(door->Audio->AttenuationOverrides.AttenuationShapeExtents, Vector(200.f, 0.f, 0.f));
    EXPECT_FLOAT_EQ(door->Audio->AttenuationOverrides.FalloffDistance, 400.f);
    ASSERT_TRUE(door->Door->GetStaticMesh());
    EXPECT_EQ(door->Door->GetStaticMesh()->GetName(), "Door_Up");
    ASSERT_TRUE(door->Audio->Sound);
    EXPECT_EQ(door->Audio->Sound->GetName(), "VE_SFX_Door_Open_Cue");
    EXPECT_FALSE(door->Driver->IsPlaying());
    EXPECT_FLOAT_EQ(door->Driver->GetTimelineLength(), 5.f);
    auto* cls = static_cast<DynamicClass*>(game::LockedDoor::StaticClass());
    ASSERT_EQ(cls->Timelines.size(), 1u) << "the class registers its timeline template";
    auto* driverTemplate = Cast<TimelineComponent>(cls->Timelines[0].Get());
    ASSERT_NE(driverTemplate, nullptr);
    EXPECT_EQ(driverTemplate->GetName(), "Driver_Template");
    EXPECT_FALSE(driverTemplate->IsLooping());
    ASSERT_EQ(driverTemplate->FloatTracks.size(), 1u);
    const std::vector<RichCurveKey>& keys = driverTemplate->FloatTracks[0].ownCurve.Keys;
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].TangentMode, ERichCurveTangentMode::Auto);
    EXPECT_EQ(keys[1].TangentMode, ERichCurveTangentMode::User);
    EXPECT_FLOAT_EQ(driverTemplate->FloatTracks[0].Evaluate(1.5f), door->Driver->FloatTracks[0].Evaluate(1.5f));
    // A second of ticking without a release shows that neither the sound nor the timeline starts
    // by itself.
    Run(1.f);
    EXPECT_EQ(DoorSounds(), 0u);
    EXPECT_FLOAT_EQ(Height(), 0.f);
}

TEST_F(LockedDoorTest, SlidesUpLinearlyForThreeSecondsAndStaysOpen) {
    door->CallFunctionByName("UnlockRequirementFulfilled");
    EXPECT_EQ(DoorSounds(), 1u);
    // The numbers describe a ramp that begins 0.001223 s before time 0 and ends at 3 s, so the
    // first update already gives about 0.08 units. At 1.5 s it gives 200 * 1.501223 / 3.001223,
    // about 100.04, which is why the half-way check allows 0.1.
    EXPECT_NEAR(Height(), 200.f * 0.001223f / 3.001223f, 1e-3f) << "the first update comes at once, just past the first key";
    Run(1.5f);
    EXPECT_NEAR(Height(), 100.f, 0.1f) << "half-way";
    Run(1.5f);
    EXPECT_FLOAT_EQ(Height(), 200.f);
    EXPECT_TRUE(door->Driver->IsPlaying()) << "the timeline runs on to its 5 s length";
    Run(2.1f);
    EXPECT_FALSE(door->Driver->IsPlaying());
    EXPECT_EQ(door->Door->RelativeLocation, Vector(0.f, 0.f, 200.f)) << "the finished call moves nothing";
    EXPECT_NEAR(door->Door->K2_GetComponentLocation().X, 500.f, 1e-3f) << "relative to the actor";
}

TEST_F(LockedDoorTest, ReleasesOnceWhetherOpeningOrOpen) {
    door->UnlockRequirementFulfilled();
    Run(1.f);
    // About 66.7 units after 1 s. A restart would update at once and drop the door to about 0.08,
    // so comparing straight after the second call is enough to catch it.
    const float during = Height();
    door->UnlockRequirementFulfilled();
    EXPECT_FLOAT_EQ(Height(), during) << "no restart while opening";
    // Six seconds in, the 5 s timeline has stopped. The third call must therefore be refused
    // because the door was released before, not because the slide is still playing.
    Run(5.f);
    door->UnlockRequirementFulfilled();
    Run(0.5f);
    EXPECT_FLOAT_EQ(Height(), 200.f);
    EXPECT_EQ(DoorSounds(), 1u);
}

TEST_F(LockedDoorTest, AMissingComponentSkipsOnlyItsStep) {
    DestroyObject(door->Audio.Get());
    door->UnlockRequirementFulfilled();
    Run(3.f);
    EXPECT_FLOAT_EQ(Height(), 200.f) << "opens silently";
    EXPECT_EQ(DoorSounds(), 0u);

    auto* second = Spawn<game::LockedDoor>("SecondDoor");
    DestroyObject(second->Driver.Get());
    // The first door made no sound, so the one counted below belongs to this door. Calling twice
    // shows that the release stays one-shot even with no timeline to ask.
    second->UnlockRequirementFulfilled();
    second->UnlockRequirementFulfilled();
    Run(3.f);
    EXPECT_EQ(DoorSounds(), 1u) << "only the sound, and only once";
    EXPECT_FLOAT_EQ(second->Door->RelativeLocation.Z, 0.f);
}

}  // namespace
}  // namespace veska::test
