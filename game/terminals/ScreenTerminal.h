#pragma once
// The workstation variants pass the base workstation's hooks on to their screens the same way; they
// differ in their screen class, the screen's parameter names, their layout and the delivery they
// report. This template holds what they share; B and C also share its registration, while A adds
// dispatchers and registers its own list.
#include "engine/object/Registration.h"
#include "engine/ui/WidgetComponent.h"
#include "engine/world/AudioComponent.h"
#include "game/terminals/Terminal.h"
#include "game/terminals/VariantScreenLink.h"

namespace veska::game {

template <class Screen>
class ScreenTerminal : public Terminal {
public:
    ObjectRef<AudioComponent> Audio;
    // The screen the hooks talk to; empty until the screen links itself.
    ObjectRef<Screen> TerminalUI;

    // ---- Hooks of Terminal ----
    void MoveToNextArea() override { variant::CallScreen(TerminalUI.Get(), "MoveToNextArea"); }
    void DisableJobRing() override { variant::ToggleRing(TerminalUI.Get(), screenNames_, false); }
    void NotEnoughCredit() override { variant::CallScreen(TerminalUI.Get(), "NotEnoughCredit"); }
    void HideCursor() override { variant::SetCursor(TerminalUI.Get(), ESlateVisibility::Hidden); }
    void ShowCursor() override { variant::SetCursor(TerminalUI.Get(), ESlateVisibility::HitTestInvisible); }
    void EnableJobRing() override { variant::ToggleRing(TerminalUI.Get(), screenNames_, true); }
    void UpdateUnlockCostUI() override { variant::ShowUnlockCost(TerminalUI.Get(), TerminalUnlockCost); }
    void AutoUnlocked() override { variant::CallScreen(TerminalUI.Get(), "AutoJob_Unlocked"); }
    void UpdateUI_JobIndex(int32_t CurrentJobIndex) override {
        jobIndex_ = CurrentJobIndex;
        variant::UpdateNextJob(TerminalUI.Get(), jobIndex_);
    }
    void ShowSmiley(int32_t Credits) override {
        smileyCredits_ = Credits;
        variant::ShowSmiley(TerminalUI.Get(), screenNames_, AchievementManager.Get(), deliveryReport_, smileyCredits_);
    }

    void PostLoadSubobjects() override {
        Terminal::PostLoadSubobjects();
        if (AudioComponent* audio = Audio.Get()) audio->CreationMethod = EComponentCreationMethod::Native;
    }

    // ---- Own operations ----
    // The screen hands itself over when it is constructed; a later call replaces an earlier one.
    virtual void SaveTerminalUI(ObjectRef<Screen> TerminalRef) {
        savedTerminalRef_ = TerminalRef;
        TerminalUI = savedTerminalRef_;
    }
    virtual void ShowUnlock() { variant::CallScreen(TerminalUI.Get(), "ShowUnlock"); }
    // One cue at a time per workstation: a new cue cuts off the one before.
    virtual void PlayTerminalSound(ObjectRef<SoundCue> Sound) { variant::PlayCue(Audio.Get(), Sound); }

protected:
    // `deliveryReport` is the achievement manager's function that counts one delivered item.
    ScreenTerminal(const VariantLayout& layout, const char* deliveryReport, const VariantScreenNames& screenNames = {"Enabled", "Credits"})
        : screenNames_(screenNames), deliveryReport_(deliveryReport) {
        AudioComponent* audio = CreateDefaultSubobject<AudioComponent>("Audio");
        Audio = audio;
        if (WidgetComponent* widget = ScreenWidget.Get()) widget->WidgetClass = ClassRef<UserWidget>(Screen::StaticClass());
        variant::ApplyLayout(*this, layout);
        audio->SetupAttachment(DefaultSceneRoot.Get());
    }

    // The members and functions both workstations register, in their registration order.
    template <class Self>
    static void RegisterScreenTerminal(ClassBuilder<Self>& b) {
        using Base = ScreenTerminal<Screen>;
        RegisterScreenLink(b);
        RegisterTemporaries(b);
        const uint32_t call = FunctionFlags::Callable;
        b.template Function<&Base::AutoUnlocked>("AutoUnlocked", {}, call)
            .template Function<&Base::DisableJobRing>("DisableJobRing", {}, call)
            .template Function<&Base::EnableJobRing>("EnableJobRing", {}, call)
            .template Function<&Base::HideCursor>("HideCursor", {}, call)
            .template Function<&Base::MoveToNextArea>("MoveToNextArea", {}, call)
            .template Function<&Base::NotEnoughCredit>("NotEnoughCredit", {}, call)
            .template Function<&Base::PlayTerminalSound>("PlayTerminalSound", {"Sound"}, call)
            .template Function<&Base::SaveTerminalUI>("SaveTerminalUI", {"TerminalRef"}, call)
            .template Function<&Base::ShowCursor>("ShowCursor", {}, call)
            .template Function<&Base::ShowSmiley>("ShowSmiley", {"Credits"}, call)
            .template Function<&Base::ShowUnlock>("ShowUnlock", {}, call)
            .template Function<&Base::UpdateUI_JobIndex>("UpdateUI_JobIndex", {"CurrentJobIndex"}, call)
            .template Function<&Base::UpdateUnlockCostUI>("UpdateUnlockCostUI", {}, call)
            .template Function<&Terminal::UserConstructionScript>("UserConstructionScript", {},
                      FunctionFlags::EngineEvent | FunctionFlags::BlueprintCallable);
    }

    // The audio component and the linked screen.
    template <class Self>
    static void RegisterScreenLink(ClassBuilder<Self>& b) {
        using Base = ScreenTerminal<Screen>;
        b.Property("Audio", As<Self>(&Base::Audio), PropertyFlags::Component)
            .Property("TerminalUI", As<Self>(&Base::TerminalUI),
                      PropertyFlags::EditDefaultsOnly | PropertyFlags::ExportObject | PropertyFlags::InstancedReference);
    }
    // The event-graph temporaries, in registration order.
    template <class Self>
    static void RegisterTemporaries(ClassBuilder<Self>& b) {
        using Base = ScreenTerminal<Screen>;
        b.Property("K2Node_CustomEvent_Credits", As<Self>(&Base::smileyCredits_), PropertyFlags::Temporary)
            .Property("K2Node_CustomEvent_TerminalRef", As<Self>(&Base::savedTerminalRef_), PropertyFlags::Temporary)
            .Property("K2Node_CustomEvent_CurrentJobIndex", As<Self>(&Base::jobIndex_), PropertyFlags::Temporary);
    }
    // A member of this base, as a member of the registering class.
    template <class Self, class T>
    static T Self::*As(T ScreenTerminal::*member) { return static_cast<T Self::*>(member); }

private:
    VariantScreenNames screenNames_;
    const char* deliveryReport_;
    // Event-graph temporaries: the last arguments received.
    int32_t smileyCredits_ = 0;
    ObjectRef<Screen> savedTerminalRef_;
    int32_t jobIndex_ = 0;
};

}  // namespace veska::game
