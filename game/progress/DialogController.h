#pragma once
// Plays the game's voice-over: numbered sequences for the achievements, single lines for others,
// and random barks once they are allowed, each line with its subtitle on the HUD.
//
// A sequence is copied when it starts and played line by line; after each line one latent wait
// (the line's sound length plus its pause) runs, keyed per controller, so at most one is pending. A
// sequence started while another plays replaces it at once but leaves the pending wait alone: the
// new sequence goes on at its second line when the old line's wait ends. While a sequence plays the
// overseer's isPlayingVO is held up, which keeps it from going to standby. A line plays either its
// single 2-D sound (the old way) or its head audio through the overseer with its echo in 2-D (the
// new way, UseNewVOSystem). Barks are drawn without repeats and never refilled.
#include <cstdint>
#include <vector>

#include "engine/audio/SoundBase.h"
#include "engine/core/Text.h"
#include "engine/world/Actor.h"
#include "game/module/VO_Data.h"
#include "game/module/VO_Sequence.h"

namespace veska::game {

class HUDWidget;
class VESKA_AI;

class DialogController : public Actor {
    VESKA_GAME_CLASS(DialogController, Actor)
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void InitializeClass(DynamicClass& cls);

public:
    DialogController();

    ObjectRef<SceneComponent> DefaultSceneRoot;
    std::vector<VO_Sequence> VoiceOverSequences;  // "Voice Over Sequences"
    ObjectRef<veska::game::VESKA_AI> VeskaAI;     // "VESKA AI": speaks the head audio, holds isPlayingVO
    // The HUD writes itself in here when it is constructed; through it this controller shows subtitles and fades their backing.
    ObjectRef<veska::game::HUDWidget> HUDReference;
    float RandomBarkTimer = 30.f;  // counts down only while barks are allowed
    bool AllowBarks = false;
    std::vector<VO_Sequence> VO_Barks;
    float Barks_MinWaitTime = 0.f;
    float Barks_MaxWaitTime = 0.f;
    bool UseNewVOSystem = false;
    std::vector<int32_t> AvailableIndexes;  // bark positions not played yet
    bool InitialBarkGeneration = true;

    // ---- Own operations, in the order of their virtual slots ----
    virtual void PlaySequence(VO_Sequence InputVO);
    virtual void PlayVoiceOver(int32_t VONumber);  // "Play VoiceOver"
    virtual void PlaySequencer(int32_t VOIndex, VO_Sequence VOSequence);
    virtual void PlayAudio(ObjectRef<SoundCue> VOSound, float& VODuration);
    virtual void PlaySequenceIndexer(VO_Sequence VOSequence, int32_t Index, float& Delay);
    virtual void PlayVOData(VO_Data VOData, float& PostDelay);
    virtual void GetSequenceLength(int32_t SequenceNo, float& TotalTime);
    virtual void GetVOLength(VO_Data VO, float& Duration);
    virtual void ShowSubtitles(const Text& SubtitleText, float Duration);
    virtual void GetRandomBarkWait(float& WaitDuration);
    virtual void GetRandomBarkVO(int32_t& VOIndex);
    virtual void GenerateAvailableIndexes();
    virtual void ClearSequences();

    // ---- Engine events and the event graph ----
    void ReceiveBeginPlay() {}
    void UserConstructionScript() {}
    void ReceiveTick(float DeltaSeconds);
    // Entry points: 1 the end of a line's wait, 9 PlaySequencer, 13 the tick, 28 Play VoiceOver,
    // 30 PlaySequence.
    void ExecuteUbergraph_DialogController_4(int32_t EntryPoint);
    void PostLoadSubobjects() override;

private:
    void StartSequence();
    void PlayNextLine();
    void ResumeAfterWait();
    void CountDownBarks();
    void SetOverseerPlaying(bool playing);
    void PlaySubtitleFade(bool fadeIn);

    // Event-graph temporaries: event arguments and call results as last received.
    int32_t lineIndex_ = 0;            // K2Node_CustomEvent_VO_Index
    VO_Sequence playingSequence_;      // K2Node_CustomEvent_VO_Sequence
    float lineDelay_ = 0.f;            // CallFunc_PlaySequenceIndexer_Delay
    float tickDeltaSeconds_ = 0.f;     // K2Node_Event_DeltaSeconds
    int32_t chosenBark_ = 0;           // CallFunc_GetRandomBarkVO_VO_Index
    float endWait_ = 0.f;              // CallFunc_GetRandomBarkWait_WaitDuration
    float barkWait_ = 0.f;             // CallFunc_GetRandomBarkWait_WaitDuration2
    int32_t requestedSequence_ = 0;    // K2Node_CustomEvent_VO_Number
    VO_Sequence requestedLines_;       // K2Node_CustomEvent_InputVO
};

}  // namespace veska::game
