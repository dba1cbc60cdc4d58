// The dialogue controller: sequence timing to the frame, both ways of playing a line, the length
// it reports, a replacing sequence, and barks drawn without repeats.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/ScriptMessages.h"
#include "engine/object/CallByName.h"
#include "tests/game/progress/ProgressFixture.h"

namespace veska::test {
namespace {

// Most cases choose lengths that are whole multiples of 1/64 s, so each wait ends on a known
// frame: 64 frames are 1.0 s.
class DialogControllerTest : public ProgressTest {
protected:
    // The worked example: sounds of 2.0, 1.5 and 3.0 s with pauses of 0.5, 0.0 and 1.0 s.
    game::VO_Sequence ThreeLines() {
        // A line's wait is its sound plus its pause. One starts at 0 and waits 2.5 s, Two starts
        // at 2.5 and waits 1.5 s, Three starts at 4.0 and waits 4.0 s, so the sequence ends at 8.0
        // s.
        game::VO_Sequence s;
        s.VOSequence = {Line(Cue("One", 2.f), "One.", 0.5f), Line(Cue("Two", 1.5f), "Two.", 0.f), Line(Cue("Three", 3.f), "Three.", 1.f)};
        return s;
    }
    // The name serves as sound and as text, so the list of played sounds tells which bark was
    // drawn.
    game::VO_Sequence Bark(const char* name) {
        game::VO_Sequence s;
        s.VOSequence = {Line(Cue(name, 1.f), name, 0.f)};
        return s;
    }
    bool Fading(bool in) const { return hud->IsAnimationPlaying(in ? hud->Subtitle_FadeIn : hud->Subtitle_FadeOut); }
    float Length(int32_t sequence) {
        // No real length is negative, so an output that was not written would be noticed.
        float total = -1.f;
        dialog->GetSequenceLength(sequence, total);
        return total;
    }
};

TEST_F(DialogControllerTest, ASequencePlaysItsLinesAtTheirPostDelaysAndEndsAfterTheLast) {
    dialog->VoiceOverSequences = {ThreeLines()};
    EXPECT_TRUE(CallByName(dialog, "Play VoiceOver", Arg("VO Number", 0)));
    EXPECT_TRUE(overseer->isPlayingVO);
    EXPECT_TRUE(Fading(true));
    EXPECT_TRUE(world->GetLatentActionManager().IsPending(dialog, 1579531534)) << "the one wait, under its fixed id";
    Frames(160);  // 2.5 s
    Frames(96);   // 4.0 s
    // 160 + 96 + 255 = 511 frames. Frame 512 is 8.0 s and ends the sequence itself, without the
    // extra tick that the achievement queue needs.
    Frames(255);  // one frame short of 8.0 s
    EXPECT_TRUE(overseer->isPlayingVO);
    EXPECT_FALSE(Fading(false));
    Frames(1);
    EXPECT_FALSE(overseer->isPlayingVO);
    EXPECT_TRUE(Fading(false));
    EXPECT_FALSE(world->GetLatentActionManager().IsPending(dialog, 1579531534));
    EXPECT_EQ(CallsWith("subtitle"), (Strings{"subtitle One. 2 @0", "subtitle Two. 1.5 @2.5", "subtitle Three. 3 @4"}));
    EXPECT_EQ(Played2D(), (Strings{"One", "Two", "Three"}));
    // The reported length is the 8.0 s of playing plus one second, so an achievement that waits
    // for it outlasts its voice-over.
    EXPECT_EQ(Length(0), 9.f);
    EXPECT_EQ(CallsWith("PlayVO"), Strings{}) << "the old way speaks nothing through the heads";
}

TEST_F(DialogControllerTest, TheEventGraphResumesAtEntryPointOneWithTheNextLine) {
    dialog->PlaySequence(ThreeLines());
    // No frame passes between the two calls, so the second line comes from the entry point and not
    // from a wait that ran out.
    EXPECT_TRUE(CallByName(dialog, "ExecuteUbergraph_DialogController_4", Arg("EntryPoint", 1)));
    EXPECT_EQ(Played2D(), (Strings{"One", "Two"}));
}

TEST_F(DialogControllerTest, APlayingSequenceHoldsOffTheOverseersStandby) {
    // Equal bounds leave the random draw a single result, which makes both times certain.
    overseer->MinActiveTime = overseer->MaxActiveTime = 1.f;
    overseer->MinStandbyTime = overseer->MaxStandbyTime = 5.f;
    overseer->EnableDeactivations();
    dialog->VoiceOverSequences = {ThreeLines()};
    dialog->PlayVoiceOver(0);
    Frames(511);  // the active time ran out at 1.0 s; the sequence ends at 8.0 s
    EXPECT_EQ(overseer->CurrentState, game::VESKA_PowerState::Active);
    // The active time keeps falling below zero while standby is held off: 1.0 - 511 / 64 is about
    // -6.98.
    EXPECT_LT(overseer->CurrentActiveTime, -6.f);
    Frames(1);
    EXPECT_FALSE(overseer->isPlayingVO);
    // Frame 512 only clears isPlayingVO, and the overseer acts on that in frame 513.
    Frames(1);
    EXPECT_EQ(overseer->CurrentState, game::VESKA_PowerState::Standby) << "the first tick after the sequence";
    EXPECT_EQ(overseer->CurrentStandbyTime, 5.f);
}

TEST_F(DialogControllerTest, TheEndOfAnySequenceRedrawsTheBarkTimer) {
    dialog->Barks_MinWaitTime = dialog->Barks_MaxWaitTime = 12.f;
    dialog->VoiceOverSequences = {ThreeLines()};
    dialog->PlayVoiceOver(0);
    EXPECT_EQ(dialog->RandomBarkTimer, 30.f);
    // 512 frames are the 8.0 s of the sequence. Its end draws a new wait, and equal bounds make
    // that exactly 12.
    Frames(512);
    EXPECT_EQ(dialog->RandomBarkTimer, 12.f) << "barks not allowed, yet the timer is drawn";
}

TEST_F(DialogControllerTest, TheNewWaySpeaksThroughTheOverseerAndEchoesIn2D) {
    dialog->UseNewVOSystem = true;
    game::VO_Data both;
    both.VOAudioData.HeadAudio = Cue("Head", 4.f);
    both.VOAudioData.Echo = Cue("Echo", 4.5f);
    both.VOText = "Obey.";
    both.DelayTillNext = 0.25f;
    float post = 0.f;
    dialog->PlayVOData(both, post);
    // The echo's length decides when both sounds are present: 4.5 + 0.25 = 4.75, not 4.0 + 0.25.
    // The subtitle stays for the same 4.5 s, without the pause.
    EXPECT_EQ(post, 4.75f);
    EXPECT_EQ(Calls(), (Strings{"PlayVO Head @0", "subtitle Obey. 4.5 @0"}));
    EXPECT_EQ(Played2D(), (Strings{"Echo"}));

    Calls().clear();
    game::VO_Data headOnly = both;
    headOnly.VOAudioData.Echo = nullptr;
    dialog->VeskaAI = nullptr;  // the head audio's length counts all the same
    dialog->PlayVOData(headOnly, post);
    // Without an echo the head audio's 4.0 s count, giving 4.25. With no overseer to speak it
    // nothing is heard, but the timing and the subtitle stay.
    EXPECT_EQ(post, 4.25f);
    EXPECT_EQ(Calls(), (Strings{"subtitle Obey. 4 @0"}));
    EXPECT_EQ(Played2D().size(), 1u);
}

TEST_F(DialogControllerTest, ALineWithoutSoundFollowsAfterItsPauseAlone) {
    game::VO_Sequence s;
    s.VOSequence = {Line(nullptr, "Silent.", 0.5f), Line(Cue("After", 1.f), "", 0.f)};
    dialog->PlaySequence(s);
    EXPECT_EQ(Calls(), (Strings{"subtitle Silent. 0 @0"}));
    EXPECT_TRUE(Played2D().empty());
    // A missing sound counts as 0 s, so the wait is the pause alone: 0.5 s, or 32 frames.
    Frames(32);
    EXPECT_EQ(Played2D(), (Strings{"After"}));
    EXPECT_EQ(CallsWith("subtitle").back(), "subtitle  1 @0.5") << "an empty text is handed over too; the HUD hides it";
}

TEST_F(DialogControllerTest, TheLengthCountsOnlyTheOldWaysSound) {
    game::VO_Sequence headOnly;
    game::VO_Data line;
    line.VOAudioData.HeadAudio = Cue("Head", 4.f);
    line.DelayTillNext = 0.5f;
    headOnly.VOSequence = {line, line};
    dialog->VoiceOverSequences = {headOnly, game::VO_Sequence{}};
    dialog->UseNewVOSystem = true;
    // Each line counts only its pause of 0.5 s, so the result is 1 + 0.5 + 0.5 = 2. Played in the
    // new way, each would wait 4.0 + 0.5 s, so this length can be far shorter than the playing
    // time.
    EXPECT_EQ(Length(0), 2.f);
    EXPECT_EQ(Length(1), 1.f) << "no lines";
    EXPECT_EQ(Length(2), 1.f) << "no such sequence";
    // The lines are summed and the second added after them: 1 + (0.1 + 0.2) rounds to 1.29999995,
    // where adding each line to the second would give 1.30000007.
    game::VO_Sequence shortLines;
    shortLines.VOSequence = {Line(Cue("Tenth", 0.1f), "", 0.f), Line(nullptr, "", 0.2f)};
    dialog->VoiceOverSequences.push_back(shortLines);
    EXPECT_EQ(Length(2), 1.29999995f);
    float single = 0.f;
    dialog->GetVOLength(Line(Cue("Old", 2.f), "", 0.5f), single);
    // The extra second belongs to a sequence. A single line is its sound and its pause, 2.0 + 0.5.
    EXPECT_EQ(single, 2.5f);
}

TEST_F(DialogControllerTest, ASequenceOutsideTheListIsIgnored) {
    dialog->VoiceOverSequences = {ThreeLines()};
    // Index 1 is the first one past the end. Like -1 it is turned away before the list is read, so
    // no array error is reported and no earlier state changes.
    EXPECT_TRUE(CallByName(dialog, "Play VoiceOver", Arg("VO Number", 1)));
    EXPECT_TRUE(CallByName(dialog, "Play VoiceOver", Arg("VO Number", -1)));
    EXPECT_FALSE(overseer->isPlayingVO);
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(CapturedScriptMessages().empty());
}

TEST_F(DialogControllerTest, AReplacingSequenceKeepsTheOldLinesWait) {
    game::VO_Sequence a;
    a.VOSequence = {Line(Cue("A1", 5.f), "A1", 0.f), Line(Cue("A2", 1.f), "A2", 0.f)};
    game::VO_Sequence b;
    b.VOSequence = {Line(Cue("B1", 1.f), "B1", 0.f), Line(Cue("B2", 1.f), "B2", 0.f)};
    dialog->PlaySequence(a);
    Frames(128);
    // B starts at 2.0 s and plays its first line at once, but the wait begun by A1 is still
    // pending and is neither restarted nor shortened. By itself B2 would follow at 3.0 s; here it
    // has to wait until 5.0 s.
    dialog->PlaySequence(b);
    EXPECT_EQ(Played2D(), (Strings{"A1", "B1"}));
    Frames(191);
    EXPECT_EQ(Played2D().size(), 2u);
    Frames(1);  // 5.0 s: the old line's wait ends and B goes on at its second line
    EXPECT_EQ(Played2D(), (Strings{"A1", "B1", "B2"}));
    EXPECT_TRUE(overseer->isPlayingVO);
    // B2 starts a wait of its own, since none is pending any more, and ends the sequence 1.0 s
    // later.
    Frames(64);
    EXPECT_FALSE(overseer->isPlayingVO);
    EXPECT_EQ(Played2D().size(), 3u) << "the rest of A is dropped";
}

TEST_F(DialogControllerTest, ABarkDueDuringAnAchievementsVoiceOverReplacesIt) {
    game::VO_Sequence speech;
    speech.VOSequence = {Line(Cue("Long", 5.f), "Long.", 0.f), Line(Cue("Rest", 1.f), "Rest.", 0.f)};
    dialog->VoiceOverSequences = {speech};
    dialog->VO_Barks = {Bark("Bark")};
    dialog->AllowBarks = true;
    dialog->RandomBarkTimer = 2.f;
    dialog->Barks_MinWaitTime = dialog->Barks_MaxWaitTime = 60.f;
    manager->ProcessAchievement(MakeGoal(0, "voiced", 0));
    // 5.0 + 1.0 for the two lines and the sequence's extra second. This is fixed when the goal is
    // shown, so the bark cannot change it.
    EXPECT_EQ(manager->TimeRemaining, 7.f);
    Frames(128);  // 2.0 s: the bark is due
    EXPECT_EQ(Played2D(), (Strings{"Long", "Bark"}));
    // 128 + 192 = 320 frames, or 5.0 s. The achievement still has 2.0 s of its 7.0 left.
    Frames(192);  // 5.0 s: the first line's wait ends, and the bark has no second line
    EXPECT_FALSE(overseer->isPlayingVO);
    EXPECT_EQ(Played2D().size(), 2u) << "the achievement's second line is dropped";
    EXPECT_TRUE(manager->isCurrentlyProcessingAchievement) << "the achievement keeps the length it was given";
}

TEST_F(DialogControllerTest, AChangedListOrClearingTheSequencesDoesNotStopThePlayingOneButEndsBarks) {
    dialog->VoiceOverSequences = {ThreeLines()};
    dialog->VO_Barks = {Bark("B0")};
    dialog->AllowBarks = true;  // with no wait drawn, a bark would follow the sequence's end at once
    dialog->PlayVoiceOver(0);
    dialog->VoiceOverSequences[0].VOSequence.clear();
    dialog->ClearSequences();  // neither stops the sequence
    EXPECT_FALSE(dialog->AllowBarks);
    // All three lines still play, so the player works from its own copy of the lines and not from
    // the list that was emptied.
    Frames(512);
    EXPECT_EQ(Played2D(), (Strings{"One", "Two", "Three"}));
    EXPECT_TRUE(Fading(false));
    Frames(8);
    EXPECT_EQ(Played2D().size(), 3u) << "no bark after the cleared sequence";
}

TEST_F(DialogControllerTest, APunishmentLineLeavesTheSequencePlayerAlone) {
    dialog->VoiceOverSequences = {ThreeLines()};
    dialog->PlayVoiceOver(0);
    Frames(64);
    float post = 0.f;
    dialog->PlayVOData(Line(Cue("Punish", 9.f), "No.", 0.f), post);
    EXPECT_EQ(post, 9.f);
    // 64 + 96 = 160 frames, or 2.5 s. The second line comes on time although the 9.0 s sound is
    // still running: a line played directly neither takes over the sequence's wait nor delays it.
    Frames(96);  // 2.5 s: the sequence's own wait ran on
    EXPECT_EQ(Played2D(), (Strings{"One", "Punish", "Two"}));
}

// ---- Barks ----

TEST_F(DialogControllerTest, BarksWaitWhileNotAllowed) {
    dialog->VO_Barks = {Bark("B0")};
    // 40 s is longer than the starting 30 s, so a timer that ran while barks are not allowed would
    // have been seen to move.
    Frames(64 * 40);
    EXPECT_EQ(dialog->RandomBarkTimer, 30.f);
    EXPECT_TRUE(Played2D().empty());
}

TEST_F(DialogControllerTest, TheFirstBarkPlaysAfterThirtySeconds) {
    dialog->VO_Barks = {Bark("B0")};
    dialog->Barks_MinWaitTime = dialog->Barks_MaxWaitTime = 12.f;
    dialog->AllowBarks = true;
    Frames(64 * 30 - 1);
    EXPECT_TRUE(Played2D().empty());
    // The bark plays in the same frame that uses up the timer, and the wait for the next one is
    // drawn at once.
    Frames(1);  // the timer reaches 0
    EXPECT_EQ(Played2D(), (Strings{"B0"}));
    EXPECT_EQ(dialog->RandomBarkTimer, 12.f);
    EXPECT_TRUE(overseer->isPlayingVO) << "a bark is a sequence";
}

TEST_F(DialogControllerTest, EachBarkPlaysOnceAndThenBarksEndForGood) {
    // A fixed seed makes the drawn order and waits the same in each run. The sounds are sorted
    // below because the order itself does not matter.
    SeedGlobalRandom(7);
    dialog->VO_Barks = {Bark("B0"), Bark("B1"), Bark("B2")};
    dialog->AllowBarks = true;
    dialog->RandomBarkTimer = 0.f;
    dialog->Barks_MinWaitTime = 2.f;
    dialog->Barks_MaxWaitTime = 3.f;
    Frames(64 * 12);
    std::vector<std::string> played = Played2D();
    ASSERT_EQ(played.size(), 3u);
    std::sort(played.begin(), played.end());
    EXPECT_EQ(played, (Strings{"B0", "B1", "B2"}));
    // After the third bark the list is empty, and the next time a bark is due there is nothing to
    // draw, which switches barks off.
    EXPECT_FALSE(dialog->AllowBarks);
    EXPECT_TRUE(dialog->AvailableIndexes.empty());
    EXPECT_FALSE(dialog->InitialBarkGeneration);
    dialog->AllowBarks = true;  // allowed again: the list is never refilled
    // 4.0 s is longer than the largest wait of 3.0 s, so another due time is certain to pass.
    // InitialBarkGeneration is already false, so no second filling takes place.
    Frames(64 * 4);
    EXPECT_FALSE(dialog->AllowBarks);
    EXPECT_EQ(Played2D().size(), 3u);
}

TEST_F(DialogControllerTest, WithNoBarksTheFirstDueTimeEndsThem) {
    dialog->AllowBarks = true;
    // Leaves exactly one frame, so the bark is due in the next one.
    dialog->RandomBarkTimer = kFrame;
    Frames(1);
    EXPECT_FALSE(dialog->AllowBarks);
    // Nothing was there to fill the list with, so the first filling still counts as not done.
    EXPECT_TRUE(dialog->InitialBarkGeneration);
    EXPECT_EQ(dialog->RandomBarkTimer, 0.f) << "the timer keeps its value";
}

TEST_F(DialogControllerTest, PlacedIndexesAreKeptAndAChosenBarkIsRemovedEverywhere) {
    dialog->VO_Barks = {Bark("B0"), Bark("B1")};
    dialog->AvailableIndexes = {1, 1, 0};
    dialog->AllowBarks = true;
    dialog->RandomBarkTimer = kFrame;
    Frames(1);  // appends 0 and 1 to give 1, 1, 0, 0, 1, then draws one and removes all its entries
    const Strings played = Played2D();
    ASSERT_EQ(played.size(), 1u);
    // The draw is not seeded, so both results are accepted. From 1, 1, 0, 0, 1 a drawn 1 leaves
    // the two zeros and a drawn 0 leaves the three ones.
    EXPECT_EQ(dialog->AvailableIndexes, played[0] == "B1" ? (std::vector<int32_t>{0, 0}) : (std::vector<int32_t>{1, 1, 1}));
}

TEST_F(DialogControllerTest, TheBarkWaitLiesBetweenItsBoundsInEitherOrder) {
    float wait = 0.f;
    dialog->Barks_MinWaitTime = dialog->Barks_MaxWaitTime = 12.f;
    dialog->GetRandomBarkWait(wait);
    EXPECT_EQ(wait, 12.f);
    dialog->Barks_MinWaitTime = 9.f;
    dialog->Barks_MaxWaitTime = 3.f;
    // The bounds are 9 and 3, the larger one first. Many draws are made because a single one could
    // lie in the range by luck.
    for (int i = 0; i < 50; ++i) {
        dialog->GetRandomBarkWait(wait);
        EXPECT_GE(wait, 3.f);
        EXPECT_LE(wait, 9.f);
    }
}

TEST_F(DialogControllerTest, SubtitlesByNameGoToTheHud) {
    EXPECT_TRUE(CallByName(dialog, "ShowSubtitles", Arg("SubtitleText", Text::FromString("Hello.")), Arg("Duration", 2.01f)));
    // The recorded duration is the float nearest to 2.01 written with nine digits, which is why it
    // reads 2.00999999.
    EXPECT_EQ(Calls(), (Strings{"subtitle Hello. 2.00999999 @0"}));
    // The HUD puts the quotation marks round the text itself; the controller hands it over bare.
    EXPECT_EQ(hud->SubtitleText.ToString(), "\"Hello.\"");
}

}  // namespace
}  // namespace veska::test
