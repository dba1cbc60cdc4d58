#pragma once
// The settings screen (registered as Settings_C): screen resolution, window mode, one quality level
// for all six scalability qualities, motion blur and mouse inversion. Every click applies its
// choice at once to the engine's game user settings (with whatever the engine holds for the other
// resolution setting) or to the game instance's options; nothing is read back, shown as chosen or
// saved. "Main Menu" replaces the screen with a new main menu. The tree is content/ui/Settings.json.
#include <string>

#include "engine/app/GameUserSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UserWidget.h"

namespace veska::game {

class VESKA_GameInstance;

class Settings : public UserWidget {
    VESKA_GAME_CLASS(Settings, UserWidget)
    static void GetUsedAssetList(std::vector<DependencyRecord>& out);
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void InitializeClass(DynamicClass& cls);

public:
    Settings();

    // ---- Widgets of the tree, bound by name (Screen-Full and Screen-Window as registered) ----
    ObjectRef<Button> Back;
    ObjectRef<Button> Button_0, Button_1, Button_2, Button_3, Button_4, Button_5, Button_6, Button_7, Button_8, Button_9;
    ObjectRef<Button> Button_10, Button_11, Button_12, Button_13, Button_14, Button_15, Button_16;
    ObjectRef<Button> InvertMouseOff;
    ObjectRef<Button> InvertMouseOn;
    ObjectRef<Button> MotionBlur_Off;
    ObjectRef<Button> MotionBlur_On;
    ObjectRef<Button> Quality_High;
    ObjectRef<Button> Quality_Low;
    ObjectRef<Button> Quality_Medium;
    ObjectRef<Button> Quality_Ultra;
    ObjectRef<Button> Screen_Full;
    ObjectRef<Button> Screen_Window;
    ObjectRef<Image> Image_1;
    ObjectRef<Image> Image_2;
    ObjectRef<Image> Image_29;

    // ---- Design members ----
    EWindowMode FullScreenMode = EWindowMode::Fullscreen;  // of the last window-mode click
    IntVector ScreenRes;                                   // of the last resolution click; Z stays 0
    std::string MotionBlurString = "r.DefaultFeature.MotionBlur ";

    // ---- Own operations, in the order of their virtual slots ----
    virtual void Back_Hovered();
    virtual void Quality_Low_Hovered();
    virtual void Quality_Medium_Hovered();
    virtual void Quality_High_Hovered();
    virtual void Quality_Ultra_Hovered();
    virtual void Screen_Window_Hovered();
    virtual void Screen_Full_Hovered();
    virtual void Button_9_Hovered();
    virtual void Button_8_Hovered();
    virtual void Button_0_Hovered();
    virtual void Button_1_Hovered();
    virtual void Button_2_Hovered();
    virtual void Button_3_Hovered();
    virtual void Button_4_Hovered();
    virtual void Button_5_Hovered();
    virtual void Button_6_Hovered();
    virtual void Button_7_Hovered();
    virtual void InvertMouseOn_Clicked();
    virtual void InvertMouseOff_Clicked();
    virtual void MotionBlur_On_Clicked();
    virtual void MotionBlur_Off_Clicked();
    virtual void Button_16_Clicked();
    virtual void Button_15_Clicked();
    virtual void Button_14_Clicked();
    virtual void Button_13_Clicked();
    virtual void Button_12_Clicked();
    virtual void Button_11_Clicked();
    virtual void Button_10_Clicked();
    virtual void Button_9_Clicked();
    virtual void Button_8_Clicked();
    virtual void Button_7_Clicked();
    virtual void Button_6_Clicked();
    virtual void Button_5_Clicked();
    virtual void Button_4_Clicked();
    virtual void Button_3_Clicked();
    virtual void Button_2_Clicked();
    virtual void Button_1_Clicked();
    virtual void ApplyScreenSettings();
    virtual void Button_0_Clicked();
    virtual void SetQuality(int32_t QualityLevel);
    virtual void Quality_Ultra_Clicked();
    virtual void Quality_High_Clicked();
    virtual void Quality_Low_Clicked();
    virtual void Quality_Medium_Clicked();
    virtual void Screen_Window_Clicked();
    virtual void Screen_Full_Clicked();
    virtual void Back_Clicked();

private:
    void PlayHoverSound();
    void PlayClickSound();
    // Resolution button `button` (0 to 16): its constant, then ApplyScreenSettings.
    void ChooseResolution(int button);
    void ChooseWindowMode(EWindowMode mode);
    // SetQuality (through its virtual slot), then the click sound.
    void ChoosePreset(int32_t level);
    void ChooseMotionBlur(const char* digit, bool on, ObjectRef<VESKA_GameInstance>& as, bool& success);
    void ChooseInvertMouse(bool on, ObjectRef<VESKA_GameInstance>& as, bool& success);

    // ---- Event-graph state, kept between events ----
    // Each resolution button's constant (which button writes which: the table in Settings.cpp).
    IntVector K2Node_MakeStruct_IntVector, K2Node_MakeStruct_IntVector2, K2Node_MakeStruct_IntVector3, K2Node_MakeStruct_IntVector4,
        K2Node_MakeStruct_IntVector5, K2Node_MakeStruct_IntVector6, K2Node_MakeStruct_IntVector7, K2Node_MakeStruct_IntVector8,
        K2Node_MakeStruct_IntVector9, K2Node_MakeStruct_IntVector10, K2Node_MakeStruct_IntVector11, K2Node_MakeStruct_IntVector12,
        K2Node_MakeStruct_IntVector13, K2Node_MakeStruct_IntVector14, K2Node_MakeStruct_IntVector15, K2Node_MakeStruct_IntVector16,
        K2Node_MakeStruct_IntVector17;
    IntPoint screenSize_;                // K2Node_MakeStruct_IntPoint
    int32_t qualityLevel_ = 0;           // K2Node_CustomEvent_QualityLevel
    ObjectRef<GameUserSettings> windowModeSettings_;  // CallFunc_GetGameUserSettings_ReturnValue
    ObjectRef<VESKA_GameInstance> blurOnInstance_, blurOffInstance_, invertOnInstance_, invertOffInstance_;
    bool blurOnCast_ = false, blurOffCast_ = false, invertOnCast_ = false, invertOffCast_ = false;
};

}  // namespace veska::game
