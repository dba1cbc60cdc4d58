// A glowing head: its set-up, the power glow and sounds, and the speaking pulse with its one delay.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/world/Assets.h"
#include "engine/world/Materials.h"
#include "tests/game/overseer/OverseerFixture.h"

namespace veska::test {
namespace {

// The rest value is where the power curve begins and what the speak loop's finished handler sets.
// The other two are the values of the speak loop's keys.
constexpr float kRest = 0.05f;
constexpr float kPulseTop = 0.06f;
constexpr float kPulseDip = 0.045756f;

// The power glow t seconds after a power operation: the reverse playback of a smooth ease from
// 0.05 at 0 s to 0.0 at 1 s.
float PowerGlowAt(float t) {
    // Clamping keeps the result at the rest value once the second is over. At t = 0.5 the ease
    // gives 3 * 0.25 - 2 * 0.125 = 0.5, hence a glow of 0.025. The ease is symmetric, so playing
    // the falling curve backwards is the same as this rising one.
    const float s = std::clamp(t, 0.f, 1.f);
    return kRest * (3.f * s * s - 2.f * s * s * s);
}

class GlowingHeadTest : public OverseerTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, since the head is made through the base fixture's
        // helper.
        OverseerTest::SetUp();
        head = Head("Head");
    }
    float Glow() const { return head->Glow(); }
    game::VESKA_Head* head = nullptr;
};

TEST_F(GlowingHeadTest, IsBuiltWithItsMeshMaterialsSoundSettingsAndADynamicFace) {
    StaticMeshComponent* mesh = head->HeadMesh.Get();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetName(), "VESKA Head");
    ASSERT_TRUE(mesh->GetStaticMesh());
    EXPECT_EQ(mesh->GetStaticMesh()->GetName(), "VeskaHead_Gameplay");
    EXPECT_FALSE(mesh->CastShadow);
    EXPECT_FALSE(mesh->bReceivesDecals);
    // Fatal, because the next line reads element 1.
    ASSERT_EQ(mesh->OverrideMaterials.size(), 2u);
    EXPECT_EQ(mesh->OverrideMaterials[1]->GetName(), "VESKATEMP");

    // Begin play put a dynamic instance of the face material on element 0.
    MaterialInstanceDynamic* face = head->Veska_DefaultMat.Get();
    ASSERT_NE(face, nullptr);
    // The mesh must show the very object the head keeps, otherwise glow changes made through the
    // member would not appear on the face.
    EXPECT_EQ(mesh->GetMaterial(0), face);
    ASSERT_NE(face->GetParent(), nullptr);
    EXPECT_EQ(face->GetParent()->GetName(), "VeskaFace_Inst");
    EXPECT_FLOAT_EQ(Glow(), face->GetParent()->GetScalarParameterValue(Name("EmissiveStrength")))
        << "until the first change the face shows its material's own value";

    AudioComponent* audio = head->Audio.Get();
    EXPECT_FALSE(audio->Sound);
    EXPECT_TRUE(audio->bOverrideAttenuation);
    EXPECT_EQ(audio->AttenuationOverrides.AttenuationShapeExtents, Vector(200.f, 0.f, 0.f));
    EXPECT_FLOAT_EQ(audio->AttenuationOverrides.FalloffDistance, 1500.f);
    EXPECT_EQ(audio->AttenuationOverrides.AttenuationShape, AttenuationSettings().AttenuationShape) << "the rest keeps the defaults";

    // A second of ticking shows that neither timeline starts by itself and that no sound plays
    // without a call.
    Run(1.f);
    EXPECT_TRUE(SoundsOf(head).empty());
    EXPECT_FALSE(head->PowerDownTime->IsPlaying());
    EXPECT_FALSE(head->HeadSpeakLoop->IsPlaying());
}

TEST_F(GlowingHeadTest, TimelinesCarryTheirKeysTracksAndOutputMembers) {
    auto* cls = static_cast<DynamicClass*>(game::VESKA_Head::StaticClass());
    ASSERT_EQ(cls->Timelines.size(), 2u);
    // The component is a pointer to member, so one loop can reach either timeline on the head.
    struct Case {
        const char* name;
        float length;
        bool loops;
        const char* track;
        std::vector<RichCurveKey> keys;
        const char* trackMember;
        ObjectRef<TimelineComponent> game::VESKA_Head::*component;
    };
    using M = ERichCurveInterpMode;
    // The rows follow the order of the class's timeline list, because the loop pairs them by
    // index. In each key the two modes come first, then time and value, then the tangents. Names
    // are compared exactly, so the two tracks' different spellings of EmissiveStrength both have
    // to stay as they are.
    const Case cases[] = {
        {"HeadSpeakLoop", 0.4f, true, "EmissiveStrength",
         {{M::Cubic, ERichCurveTangentMode::User, 0.f, 0.06f, 0.097655f, 0.f},
          {M::Cubic, ERichCurveTangentMode::User, 0.202037f, 0.045756f, 0.f, 0.f},
          {M::Cubic, ERichCurveTangentMode::User, 0.4f, 0.06f, 0.f, 0.f}},
         "HeadSpeakLoop_EmissiveStrength_8C41D7A24E9F4B03B15A6E7C2D90F3A8", &game::VESKA_Head::HeadSpeakLoop},
        {"PowerDownTime", 1.f, false, "EmmissiveStrength",
         {{M::Cubic, ERichCurveTangentMode::User, 0.f, 0.05f, 0.f, 0.f}, {M::Linear, ERichCurveTangentMode::User, 1.f, 0.f, 0.f, 0.f}},
         "PowerDownTime_EmmissiveStrength_3F2A9C1E4B7D48E1A6C05D92B8E7F014", &game::VESKA_Head::PowerDownTime},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        auto* made = Cast<TimelineComponent>(cls->Timelines[i].Get());
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetName(), std::string(c.name) + "_Template");
        const TimelineComponent* own = (head->*c.component).Get();
        ASSERT_NE(own, nullptr);
        // The class's template and the head's own component go through the same checks, so a
        // setting lost on the way from one to the other shows up.
        for (const TimelineComponent* t : {static_cast<const TimelineComponent*>(made), own}) {
            EXPECT_FLOAT_EQ(t->GetTimelineLength(), c.length);
            EXPECT_EQ(t->IsLooping(), c.loops);
            EXPECT_FALSE(t->bAutoPlay);
            ASSERT_EQ(t->FloatTracks.size(), 1u);
            EXPECT_EQ(t->FloatTracks[0].trackName, Name(c.track));
            EXPECT_EQ(t->FloatTracks[0].ownCurve.Keys, c.keys);
            EXPECT_EQ(t->FloatTracks[0].propertyName, Name(c.trackMember));
            // The handler names are built from the timeline's name with two underscores, as in
            // HeadSpeakLoop__UpdateFunc. The timeline finds its handlers by these names, so
            // renaming one side alone breaks the link.
            EXPECT_EQ(t->UpdateFunctionName, Name(std::string(c.name) + "__UpdateFunc"));
            EXPECT_EQ(t->FinishedFunctionName, Name(std::string(c.name) + "__FinishedFunc"));
            // Every name the timeline writes or calls exists on the head.
            EXPECT_NE(head->FindProperty(t->FloatTracks[0].propertyName), nullptr);
            EXPECT_NE(head->FindProperty(t->DirectionPropertyName), nullptr);
            EXPECT_NE(head->FindFunction(t->UpdateFunctionName), nullptr);
            EXPECT_NE(head->FindFunction(t->FinishedFunctionName), nullptr);
        }
    }
}

TEST_F(GlowingHeadTest, EitherPowerOperationDropsTheGlowAndEasesItBackWithinASecond) {
    struct Case {
        const char* operation;
        const char* sound;
    };
    for (const Case& c : {Case{"PowerDown", "VE_SFX_Workstation3_Off"}, Case{"PowerUp", "VE_SFX_Workstation3_On"}}) {
        SCOPED_TRACE(c.operation);
        // Cleared on each round, so that the second operation's sound is compared alone.
        services.audio.ClearLog();
        ASSERT_TRUE(CallByName(head, c.operation));
        EXPECT_EQ(SoundsOf(head), std::vector<std::string>{c.sound});
        EXPECT_EQ(head->Audio->Sound->GetName(), c.sound);
        EXPECT_FLOAT_EQ(Glow(), 0.f) << "the reverse playback starts at the end of the curve";
        EXPECT_TRUE(head->PowerDownTime->IsReversing());
        // Ten frames of 0.1 s cover the whole curve. Frame 1 expects 0.05 * (0.03 - 0.002) =
        // 0.0014, frame 5 expects 0.025 and frame 10 the rest value.
        for (int frame = 1; frame <= 10; ++frame) {
            world->Tick(0.1f);
            EXPECT_NEAR(Glow(), PowerGlowAt(0.1f * static_cast<float>(frame)), 1e-5f) << "after " << frame << " frames";
        }
        EXPECT_FLOAT_EQ(Glow(), kRest);
        EXPECT_FALSE(head->PowerDownTime->IsPlaying());
        // The direction member keeps its last value after playback has ended.
        EXPECT_EQ(head->PowerDownTime__Direction, ETimelineDirection::Backward);
        Run(1.f);
        EXPECT_FLOAT_EQ(Glow(), kRest) << "and stays there";
    }
}

TEST_F(GlowingHeadTest, APowerOperationDuringTheGlowRestartsIt) {
    head->PowerDown();
    Run(0.5f);
    EXPECT_NEAR(Glow(), 0.025f, 1e-5f);
    // Called halfway up. Had the playback merely gone on, the glow would be 0.05 after another
    // half second instead of 0.025 again.
    head->PowerUp();
    EXPECT_FLOAT_EQ(Glow(), 0.f);
    Run(0.5f);
    EXPECT_NEAR(Glow(), 0.025f, 1e-5f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(Glow(), kRest);
}

TEST_F(GlowingHeadTest, ALinePulsesTheGlowForItsLengthThenFreezesIt) {
    SoundCue* line = Line("Line3s", 3.f);
    ASSERT_TRUE(CallByName(head, "PlayAudio", Arg("VO Audio", ObjectRef<SoundBase>(line))));
    EXPECT_EQ(SoundsOf(head), std::vector<std::string>{"Line3s"});
    EXPECT_FLOAT_EQ(Glow(), kPulseTop) << "the loop's first update comes at once";
    float low = 1.f, high = 0.f;
    // 58 frames of 0.05 s make 2.9 s, which stops just short of the 3 s delay, so the loop must
    // run throughout.
    for (int frame = 1; frame <= 58; ++frame) {  // 2.9 s
        world->Tick(0.05f);
        low = std::min(low, Glow());
        high = std::max(high, Glow());
        // Frame 4 falls at 0.2 s while the lowest key lies at 0.202037 s. The curve is flat around
        // that key, so the tolerance of 2e-4 covers the small gap.
        const int inPeriod = frame % 8;  // 0.4 s is 8 frames
        if (inPeriod == 0) {
            EXPECT_NEAR(Glow(), kPulseTop, 2e-4f) << "frame " << frame;
        } else if (inPeriod == 4) {
            EXPECT_NEAR(Glow(), kPulseDip, 2e-4f) << "frame " << frame;
        }
    }
    EXPECT_NEAR(low, kPulseDip, 2e-4f);
    EXPECT_LE(high, kPulseTop + 1e-6f);
    EXPECT_TRUE(head->HeadSpeakLoop->IsPlaying());

    Frames(4, 0.05f);  // past 3.0 s: the delay ended and stopped the loop
    EXPECT_FALSE(head->HeadSpeakLoop->IsPlaying());
    // The phase at which the loop stops is left open: the value only has to lie within the pulse's
    // range and then stay put.
    const float frozen = Glow();
    EXPECT_GE(frozen, kPulseDip - 1e-6f);
    EXPECT_LE(frozen, kPulseTop + 1e-6f);
    Run(2.f);
    EXPECT_FLOAT_EQ(Glow(), frozen) << "the stop raises no finished event: nothing sets 0.05";
}

TEST_F(GlowingHeadTest, ASecondLineRestartsThePulseButTheFirstDelayStillEndsIt) {
    head->PlayAudio(Line("First", 1.f));
    // 0.6 s into the first line's 1 s delay. Restarting the pulse must not restart that delay, so
    // the loop has to end 0.4 s after the second call, long before the second line's 5 s are over.
    Frames(6, 0.1f);
    SoundCue* second = Line("Second", 5.f);
    head->PlayAudio(second);
    EXPECT_FLOAT_EQ(Glow(), kPulseTop) << "the pulse starts again from its start";
    EXPECT_NEAR(head->HeadSpeakLoop->GetPlaybackPosition(), 0.f, 1e-6f);
    Frames(3, 0.1f);
    EXPECT_TRUE(head->HeadSpeakLoop->IsPlaying());
    Frames(2, 0.1f);  // 1.1 s after the first line
    EXPECT_FALSE(head->HeadSpeakLoop->IsPlaying()) << "no second delay was started";
    EXPECT_TRUE(head->Audio->IsPlaying());
    EXPECT_EQ(head->Audio->Sound.Get(), second) << "the new line plays on without a pulse";
    Run(1.f);
    EXPECT_FALSE(head->HeadSpeakLoop->IsPlaying());
}

TEST_F(GlowingHeadTest, AnEmptyLineTouchesNothing) {
    // Puts the head in the middle of a power glow, with a sound set and a playback position above
    // zero, so a change to any of them would be visible.
    head->PowerUp();
    Run(0.3f);
    const float glow = Glow();
    const float position = head->PowerDownTime->GetPlaybackPosition();
    // The parameter's name contains a space and has to be given exactly so. The call itself
    // succeeds; the null sound only makes it do nothing.
    ASSERT_TRUE(CallByName(head, "PlayAudio", Arg("VO Audio", ObjectRef<SoundBase>())));
    EXPECT_FLOAT_EQ(Glow(), glow);
    EXPECT_EQ(head->Audio->Sound->GetName(), "VE_SFX_Workstation3_On");
    EXPECT_EQ(SoundsOf(head).size(), 1u);
    EXPECT_FALSE(head->HeadSpeakLoop->IsPlaying());
    EXPECT_FLOAT_EQ(head->PowerDownTime->GetPlaybackPosition(), position);
}

TEST_F(GlowingHeadTest, PowerAndSpeechShareTheOneAudioComponent) {
    head->PlayAudio(Line("Long", 4.f));
    Run(0.5f);
    head->PowerDown();
    EXPECT_EQ(head->Audio->Sound->GetName(), "VE_SFX_Workstation3_Off") << "the power sound replaces the line";
    EXPECT_TRUE(head->HeadSpeakLoop->IsPlaying()) << "the pulse goes on until its delay ends";
    EXPECT_TRUE(head->PowerDownTime->IsPlaying());
    // Brings the time since the line began to 4.5 s, past its 4 s delay. The power sound neither
    // cancelled nor shortened that delay.
    Run(4.f);
    EXPECT_FALSE(head->HeadSpeakLoop->IsPlaying());
}

TEST_F(GlowingHeadTest, OnlyTheSpeakLoopsFinishedHandlerSetsTheRestGlow) {
    head->PowerDown();
    ASSERT_FLOAT_EQ(Glow(), 0.f);
    ASSERT_TRUE(CallByName(head, "PowerDownTime__FinishedFunc"));
    EXPECT_FLOAT_EQ(Glow(), 0.f) << "the power glow's end does nothing";
    // Called directly, because a looping timeline does not finish by itself and stopping it raises
    // no finished event. The glow is at 0.0 beforehand, so the handler's 0.05 stands out.
    ASSERT_TRUE(CallByName(head, "HeadSpeakLoop__FinishedFunc"));
    EXPECT_FLOAT_EQ(Glow(), kRest);
    EXPECT_TRUE(head->PowerDownTime->IsPlaying()) << "and stops no timeline";
}

TEST_F(GlowingHeadTest, TheCycleLeftoversChangeNoSoundGlowOrTimeline) {
    head->PowerUp();
    // Lets the one-second power glow end, so the head is at rest before the two calls.
    Run(1.5f);
    services.audio.ClearLog();
    ASSERT_TRUE(CallByName(head, "ProcessActiveState", Arg("Delta", 2.5f)));
    ASSERT_TRUE(CallByName(head, "ProcessStandbyState", Arg("Delta", 2.5f)));
    // The active handler subtracts its delta from a counter that starts at 0 and lets it go
    // negative. The standby counter checked next ends at 0 despite the same delta.
    EXPECT_FLOAT_EQ(head->CurrentActiveTime, -2.5f);
    EXPECT_FLOAT_EQ(head->CurrentStandbyTime, 0.f);
    EXPECT_TRUE(SoundsOf(head).empty());
    EXPECT_FLOAT_EQ(Glow(), kRest);
    EXPECT_FALSE(head->PowerDownTime->IsPlaying());
    EXPECT_FALSE(head->HeadSpeakLoop->IsPlaying());
}

TEST_F(GlowingHeadTest, WithoutItsMeshAtBeginPlayTheHeadStillSoundsButShowsNoGlow) {
    // Begin play already ran in the set-up and made a face. Running it again without a mesh must
    // drop that face rather than keep the old one.
    head->HeadMesh = nullptr;
    ASSERT_TRUE(CallByName(head, "ReceiveBeginPlay"));
    EXPECT_FALSE(head->Veska_DefaultMat) << "the face reference is cleared";
    head->PowerUp();
    Run(1.f);
    EXPECT_EQ(SoundsOf(head), std::vector<std::string>{"VE_SFX_Workstation3_On"});
    // Without a face the glow reads 0.0, even after the second in which it would have eased back
    // to 0.05.
    EXPECT_FLOAT_EQ(Glow(), 0.f);
}

}  // namespace
}  // namespace veska::test
