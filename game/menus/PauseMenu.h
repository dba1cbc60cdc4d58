#pragma once
// The pause menu of the play level (registered as PauseMenu_C). The level's script creates it,
// adds it to the viewport, pauses the game, shows the cursor and gives it mouse input; the menu
// itself does none of that. It takes the player's HUD when it is built for display and shows the
// three options in its labels (property bindings of the tree): the HUD's own subtitle flag, the game
// instance's motion blur (with the console variable) and mouse inversion (copied to the player at
// once). "RESUME" undoes the opening; "MAIN MENU" and "RETURN TO DESKTOP" leave 0.15 s after their
// click sound, one pending wait each, also while paused. The tree is content/ui/PauseMenu.json.
#include <string>

#include "engine/core/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/UserWidget.h"

namespace veska::game {

class FirstPersonCharacter;
class HUDWidget;
class VESKA_GameInstance;

class PauseMenu : public UserWidget {
    VESKA_GAME_CLASS(PauseMenu, UserWidget)
    static void GetUsedAssetList(std::vector<DependencyRecord>& out);
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void InitializeClass(DynamicClass& cls);

public:
    PauseMenu();

    // ---- Widgets of the tree, bound by name ----
    ObjectRef<Image> Background;
    ObjectRef<Image> BackgroundDarken;
    ObjectRef<Button> DesktopButton;
    ObjectRef<Button> MainMenuButton;
    ObjectRef<Button> MotionBlurToggle;
    ObjectRef<Button> MouseInvertToggle;
    ObjectRef<Button> ResumeButton;
    ObjectRef<Button> SubtitleToggle;
    ObjectRef<TextBlock> MouseInvert;  // the three bound labels
    ObjectRef<TextBlock> TextBlock_0;
    ObjectRef<TextBlock> TextBlock_4;

    // ---- Design members ----
    Text SubtitleText = Text::FromString("SUBTITLES: OFF");
    ObjectRef<UserWidget> HUD_Ref;
    std::string MotionBlurString = "r.DefaultFeature.MotionBlur ";
    Text MotionBlurText;
    std::string MotionBlurDisplayString = "MOTION BLUR: ";  // nothing reads it
    std::string InvertMouseDisplayString = "INVERT MOUSE: OFF";

    // ---- Own operations, in the order of their virtual slots ----
    virtual void UpdateMouseInvertButton();
    virtual void MouseInvertToggle_Clicked();
    virtual void UpdateMotionBlurButton();
    virtual void MotionBlurToggle_Clicked();
    virtual void UpdateSubtitlesButton();
    virtual void SubtitleToggle_Clicked();
    virtual void MainMenuButton_Clicked();
    virtual void DesktopButton_Clicked();
    virtual void ResumeButton_Clicked();

    // ---- Engine events ----
    void PreConstruct(bool IsDesignTime);
    // Entry point 1 is the end of the wait after "MAIN MENU".
    void ExecuteUbergraph_PauseMenu_5(int32_t EntryPoint);
    // Entry point 1 is the end of the wait after "RETURN TO DESKTOP".
    void ExecuteUbergraph_PauseMenu_9(int32_t EntryPoint);

private:
    void PlayClickSound();
    // The game instance as the game's class, kept in the caller's pair of members.
    VESKA_GameInstance* CastGameInstance(ObjectRef<VESKA_GameInstance>& as, bool& success);
    FirstPersonCharacter* CastPlayer(ObjectRef<FirstPersonCharacter>& as, bool& success);
    HUDWidget* CastHud(ObjectRef<HUDWidget>& as, bool& success);

    // ---- Event-graph state, kept between events ----
    ObjectRef<FirstPersonCharacter> invertPlayer_;  // invert-mouse toggle
    bool invertPlayerCast_ = false;
    bool isDesignTime_ = false;
    ObjectRef<FirstPersonCharacter> constructPlayer_;  // PreConstruct
    bool constructPlayerCast_ = false;
    ObjectRef<HUDWidget> toggleHud_;  // subtitles toggle
    bool toggleHudCast_ = false;
    ObjectRef<UserWidget> hudRefResult_;  // PreConstruct: GetHUDRef's out parameter
    ObjectRef<HUDWidget> labelHud_;       // UpdateSubtitlesButton
    bool labelHudCast_ = false;
    ObjectRef<VESKA_GameInstance> blurInstance_, blurLabelInstance_, invertLabelInstance_, invertInstance_;
    bool blurCast_ = false, blurLabelCast_ = false, invertLabelCast_ = false, invertCast_ = false;
};

}  // namespace veska::game
