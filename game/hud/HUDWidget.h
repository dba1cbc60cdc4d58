#pragma once
// The main HUD widget (registered as HUD_C): credit, citizen level and points, achievements, subtitles.
//
// It finds the credit and citizen accounts when it is constructed and writes itself into the
// "HUD Reference" of the achievement manager, the dialogue controller and the exchange terminal,
// which then drive it. What it shows comes from property bindings re-read at every paint and from
// its four animations; it has no tick of its own. A subtitle is split at "/n" into chunks shown one
// after another in double quotes, each for its share of the time by length; one latent delay per
// HUD paces them, so a subtitle that arrives while one shows takes over the pending wait.
#include <string>
#include <vector>

#include "engine/ui/UserWidget.h"

namespace veska {
class CanvasPanel;
class Image;
class ProgressBar;
class TextBlock;
}  // namespace veska

namespace veska::game {

class CitizenSystem;
class CreditSystem;

class HUDWidget : public UserWidget {
    VESKA_GAME_CLASS(HUDWidget, UserWidget)
    static void GetUsedAssetList(std::vector<DependencyRecord>& out);
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void InitializeClass(DynamicClass& cls);

public:
    HUDWidget();

    // ---- Animations, played by the HUD and (the fades) by the dialogue controller ----
    ObjectRef<WidgetAnimation> Subtitle_FadeOut;
    ObjectRef<WidgetAnimation> Subtitle_FadeIn;
    ObjectRef<WidgetAnimation> RevealUI;
    ObjectRef<WidgetAnimation> Achievement;

    // ---- Widgets of the tree, bound by name ----
    ObjectRef<Image> AchievementBackground;
    ObjectRef<CanvasPanel> AchievementPanel;
    ObjectRef<TextBlock> AchievementTextDisplay;
    ObjectRef<Image> BackgroundImage;
    ObjectRef<TextBlock> CitizenLevelAmount;
    ObjectRef<TextBlock> CitizenPointsAmount;
    ObjectRef<ProgressBar> CitizenPointsIndicator;
    ObjectRef<Image> CL_Base;
    ObjectRef<TextBlock> CreditAmount;
    ObjectRef<Image> Image_1;
    ObjectRef<Image> Image_2;
    ObjectRef<Image> SubtitleBase;
    ObjectRef<TextBlock> SubtitleDisplay;

    // ---- Variables ----
    ObjectRef<veska::game::CreditSystem> CreditManager;
    Text AchievementText;
    Text SubtitleText;
    ESlateVisibility AchievementDisplay = ESlateVisibility::Hidden;
    ObjectRef<veska::game::CitizenSystem> CitizenManager;
    int32_t MaxCharactersOnScreen = 100;  // nothing limits a chunk
    std::vector<std::string> _StoredSubtitles;
    float _SubtitleDuration = 0.f;  // the time on screen less 0.01 s, shared out among the chunks
    int32_t _SubtitleIndex = 0;
    int32_t _SubtitleLength = 0;  // UTF-16 code units of the whole subtitle, separators included
    bool ShowSubtitles = true;
    ESlateVisibility SubtitleVisibility = ESlateVisibility::Visible;

    // ---- Own operations, in the order of their virtual slots ----
    virtual void SetSubtitleVisibility(bool ShowSubtitle);
    virtual void ToggleSubtitles();
    virtual void HideUI();
    virtual void ShowAchievement(const Text& DisplayText);
    virtual void ProcessSubtitles();
    virtual void HandleSubtitle(const Text& DisplayText, float Duration);
    virtual void ShowSubtitle(const Text& DisplayText, float TimeOnScreen);
    virtual void RevealAnimation();
    virtual Text Get_CreditAmount_Text_0();
    virtual void RenderSubtitle(const Text& DisplayText);
    virtual void ToggleUIElements();
    virtual void HideSubtitle();
    virtual Text Get_CitizenLevelAmount_Text_0();
    virtual Text Get_CitizenPointsAmount_Text_0();
    virtual float Get_CitizenPointsIndicator_Percent_0();
    virtual void GenerateSubtitles(const Text& Subtitle, std::vector<std::string>& Subtitles);
    virtual void LinkCitizenSystem();
    virtual void LinkToCheatSystem();
    virtual void LinkToDialogSystem();
    virtual void LinkToAchievementManager();
    virtual void LinkToCreditSystem();
    virtual void LinkSystems();

    // ---- Engine events ----
    void Construct();
    // Entry point 1 is the end of a chunk's wait.
    void ExecuteUbergraph_HUD_2(int32_t EntryPoint);

private:
    void PlayOnce(const ObjectRef<WidgetAnimation>& animation, EUMGSequencePlayMode mode);
    // Writes this HUD into the "HUD Reference" of the first actor of the class.
    template <class Driver>
    void RegisterWith();
};

}  // namespace veska::game
