/*
 * Turns clicks on the options screen into engine settings and player options. Each click handler
 * passes constants to one shared chooser: resolution, window mode and quality go to the
 * GameUserSettings object, while motion blur and mouse inversion are stored in the game instance.
 * The choosers keep their intermediate values in members that are registered for reflection, and
 * they write the chosen value to its member before the step that reads it. Resolution and window
 * mode are applied by separate paths, so changing one does not resend the other from this screen.
 * The registration at the end ties the handlers to the names by which they are looked up.
 */
#include "game/menus/Settings.h"

#include "engine/core/Check.h"
#include "engine/world/GameplayStatics.h"
#include "engine/world/SystemLibrary.h"
#include "game/economy/VESKA_GameInstance.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuActions.h"
#include "game/module/Dependencies.h"

namespace veska::game {

namespace {
// Positions in the used-asset list.
constexpr int kHoverSound = 4;
// Both numbers are tied to the order of the ids in GetUsedAssetList. Inserting or moving an id
// there makes the hover and click handlers play something else, with no compile error.
constexpr int kClickSound = 5;

// The resolution buttons in widget order: the size each chooses and the member that holds it.
struct ResolutionButton {
    int32_t width, height;
    // A pointer to member, not an address, so that one constant table serves all instances of the
    // screen; ChooseResolution resolves it against its own object.
    IntVector Settings::*constant;
};
}  // namespace

Settings::Settings() {
    // The work here starts from button events, so the widget asks for neither a tick nor a paint
    // call.
    bCanEverTick = false;
    bCanEverPaint = false;
}

// ---- Sounds ----

void Settings::PlayHoverSound() { PlayMenuSound(*this, Settings::StaticClass(), kHoverSound); }

// The choosers for window mode, quality, motion blur and mouse inversion call this as their last
// step, after the setting has been handled. ChooseResolution does not call it, and Back_Clicked
// passes the same sound position to SwitchScreenThenClick instead.
void Settings::PlayClickSound() { PlayMenuSound(*this, Settings::StaticClass(), kClickSound); }

void Settings::Back_Hovered() { PlayHoverSound(); }
void Settings::Quality_Low_Hovered() { PlayHoverSound(); }
void Settings::Quality_Medium_Hovered() { PlayHoverSound(); }
void Settings::Quality_High_Hovered() { PlayHoverSound(); }
void Settings::Quality_Ultra_Hovered() { PlayHoverSound(); }
void Settings::Screen_Window_Hovered() { PlayHoverSound(); }
void Settings::Screen_Full_Hovered() { PlayHoverSound(); }
// Among the resolution buttons, numbers 0 to 9 have a hover handler in this class; numbers 10 to
// 16 have click handlers only.
void Settings::Button_9_Hovered() { PlayHoverSound(); }
void Settings::Button_8_Hovered() { PlayHoverSound(); }
void Settings::Button_0_Hovered() { PlayHoverSound(); }
void Settings::Button_1_Hovered() { PlayHoverSound(); }
void Settings::Button_2_Hovered() { PlayHoverSound(); }
void Settings::Button_3_Hovered() { PlayHoverSound(); }
void Settings::Button_4_Hovered() { PlayHoverSound(); }
void Settings::Button_5_Hovered() { PlayHoverSound(); }
void Settings::Button_6_Hovered() { PlayHoverSound(); }
void Settings::Button_7_Hovered() { PlayHoverSound(); }

// ---- Resolution: silent, applied with the window mode the engine holds ----

void Settings::ChooseResolution(int button) {
    // The row number is the number in the button's name, so the order of the rows is fixed by the
    // handlers: Button_7_Clicked passes 7 and gets 1440 by 900. The member suffixes follow no such
    // order; row 0 uses the one ending in 17 and row 4 the one without a number. Because the size
    // 17 is written out, a row too many fails to compile, but a missing row would be filled with
    // zeros and a null member pointer.
    static constexpr ResolutionButton kButtons[17] = {
        {1024, 768, &Settings::K2Node_MakeStruct_IntVector17},  {1280, 720, &Settings::K2Node_MakeStruct_IntVector16},
        {1280, 768, &Settings::K2Node_MakeStruct_IntVector14},  {1280, 800, &Settings::K2Node_MakeStruct_IntVector15},
        {1280, 1024, &Settings::K2Node_MakeStruct_IntVector},   {1360, 768, &Settings::K2Node_MakeStruct_IntVector2},
        {1366, 768, &Settings::K2Node_MakeStruct_IntVector3},   {1440, 900, &Settings::K2Node_MakeStruct_IntVector4},
        {1536, 864, &Settings::K2Node_MakeStruct_IntVector5},   {1600, 900, &Settings::K2Node_MakeStruct_IntVector6},
        {1680, 1050, &Settings::K2Node_MakeStruct_IntVector7},  {1920, 1080, &Settings::K2Node_MakeStruct_IntVector8},
        {1920, 1200, &Settings::K2Node_MakeStruct_IntVector9},  {2560, 1080, &Settings::K2Node_MakeStruct_IntVector10},
        {2560, 1440, &Settings::K2Node_MakeStruct_IntVector11}, {3440, 1440, &Settings::K2Node_MakeStruct_IntVector12},
        {3840, 2160, &Settings::K2Node_MakeStruct_IntVector13},
    };
    // Precondition: button is 0 to 16. The callers are the seventeen click handlers, which pass
    // literals in that range.
    const ResolutionButton& chosen = kButtons[button];
    // Taken by reference, so the assignment below lands in this screen's registered member and not
    // in a local copy.
    IntVector& constant = this->*chosen.constant;
    constant = {chosen.width, chosen.height, 0};
    // ApplyScreenSettings takes no argument and reads ScreenRes, so this copy has to come before
    // the call. For Button_11 ScreenRes becomes {1920, 1080, 0}; the third component stays zero
    // and is not used when the size is applied.
    ScreenRes = constant;
    ApplyScreenSettings();
}

// Also registered as callable by name, in which case it applies whatever ScreenRes holds at that
// moment.
void Settings::ApplyScreenSettings() {
    GameUserSettings* settings = GameUserSettings::GetGameUserSettings(this);
    // Narrows the three-component ScreenRes to the two-component size the engine takes. It is
    // written before the null test, so screenSize_ follows ScreenRes even when there is no
    // settings object and nothing is applied.
    screenSize_ = {ScreenRes.X, ScreenRes.Y};
    if (!settings) return;
    // Validity is tested again before each call, so each step is skipped on its own if the object
    // is no longer valid. The new size has to be set before it is applied; the other way round,
    // the apply step would work with the previous resolution.
    if (IsValid(settings)) settings->SetScreenResolution(screenSize_);
    if (IsValid(settings)) settings->ApplyResolutionSettings(false);
}

// ---- Window mode: applied with the resolution the engine holds ----

void Settings::ChooseWindowMode(EWindowMode mode) {
    // Stored before the settings object is looked up, so the member keeps the choice even if it
    // could not be applied.
    FullScreenMode = mode;
    // Kept in a registered member, whereas the resolution and quality paths hold the object in a
    // local pointer. The raw pointer below is read from it once and used for both calls.
    windowModeSettings_ = GameUserSettings::GetGameUserSettings(this);
    GameUserSettings* settings = windowModeSettings_.Get();
    // There is no early return here: with a null or invalid object both calls are skipped and
    // control still reaches the click sound. The mode is set first so that the apply step picks it
    // up.
    if (IsValid(settings)) settings->SetFullscreenMode(FullScreenMode);
    if (IsValid(settings)) settings->ApplyResolutionSettings(false);
    PlayClickSound();
}

void Settings::Screen_Full_Clicked() { ChooseWindowMode(EWindowMode::Fullscreen); }

void Settings::Screen_Window_Clicked() { ChooseWindowMode(EWindowMode::Windowed); }

// ---- Quality: one level for all six qualities ----

void Settings::SetQuality(int32_t QualityLevel) {
    // The level is kept in a registered member and read back for every setter, so all six
    // qualities get the same number. It is stored before the settings lookup and so changes even
    // when the function returns early. The buttons pass 0 to 3, but the function is also callable
    // by name, and it hands the level on exactly as it received it.
    qualityLevel_ = QualityLevel;
    GameUserSettings* settings = GameUserSettings::GetGameUserSettings(this);
    if (!settings) return;
    if (IsValid(settings)) settings->SetAntiAliasingQuality(qualityLevel_);
    if (IsValid(settings)) settings->SetFoliageQuality(qualityLevel_);
    if (IsValid(settings)) settings->SetPostProcessingQuality(qualityLevel_);
    if (IsValid(settings)) settings->SetShadowQuality(qualityLevel_);
    if (IsValid(settings)) settings->SetTextureQuality(qualityLevel_);
    if (IsValid(settings)) settings->SetVisualEffectQuality(qualityLevel_);
    // One apply after all six setters, so a preset takes effect as a whole instead of in six
    // steps. It is the non-resolution variant, which leaves the display mode to the handlers
    // above.
    if (IsValid(settings)) settings->ApplyNonResolutionSettings();
}

// The sound plays also when SetQuality found no settings object.
void Settings::ChoosePreset(int32_t level) {
    // For Quality_High_Clicked level is 2: qualityLevel_ becomes 2, the six setters receive 2, the
    // settings are applied once, and then the click is heard.
    SetQuality(level);
    PlayClickSound();
}

void Settings::Quality_Low_Clicked() { ChoosePreset(0); }

void Settings::Quality_Medium_Clicked() { ChoosePreset(1); }

void Settings::Quality_High_Clicked() { ChoosePreset(2); }

void Settings::Quality_Ultra_Clicked() { ChoosePreset(3); }

// ---- Player options ----

// The command runs before the game instance is tested: with a game instance of another class the
// console variable changes all the same, silently.
void Settings::ChooseMotionBlur(const char* digit, bool on, ObjectRef<VESKA_GameInstance>& as, bool& success) {
    // The digit is appended directly, so MotionBlurString must itself end with the space between
    // variable name and value. With the text PauseMenu uses, "r.DefaultFeature.MotionBlur ", the
    // digit "1" gives the command "r.DefaultFeature.MotionBlur 1".
    ExecuteConsoleCommand(this, MotionBlurString + digit, nullptr);
    as = Cast<VESKA_GameInstance>(GetGameInstance(this));
    // as and success are the calling handler's own members, so each button keeps the result of its
    // last cast. A missing game instance or one of another class leaves as null and success false,
    // and the stored option stays as it was.
    success = as.Get() != nullptr;
    if (!success) return;
    // The flag in the game instance is separate from the console variable, and PauseMenu's label
    // shows it, so both have to be written for the menus to agree with the engine.
    if (IsValid(as.Get())) as->MotionBlur = on;
    PlayClickSound();
}

// The digit and the flag state the same choice twice, as text for the console and as a bool for
// the game instance. They must be changed together: "1" goes with true and "0" with false.
void Settings::MotionBlur_On_Clicked() { ChooseMotionBlur("1", true, blurOnInstance_, blurOnCast_); }

void Settings::MotionBlur_Off_Clicked() { ChooseMotionBlur("0", false, blurOffInstance_, blurOffCast_); }

// The character reads the option when play begins; nothing here touches it.
void Settings::ChooseInvertMouse(bool on, ObjectRef<VESKA_GameInstance>& as, bool& success) {
    as = Cast<VESKA_GameInstance>(GetGameInstance(this));
    // The cast is the first thing that happens here, so on failure only the caller's pair of
    // members changes: no option is stored and no sound is played.
    success = as.Get() != nullptr;
    if (!success) return;
    // This changes the stored option only. PauseMenu, by contrast, also copies its inversion
    // choice to the player at once, so the same choice made here does not reach a character
    // already in play.
    if (IsValid(as.Get())) as->InvertMouse = on;
    PlayClickSound();
}

// On and off share the chooser but not the members: each passes its own instance and success pair,
// which are registered separately below.
void Settings::InvertMouseOn_Clicked() { ChooseInvertMouse(true, invertOnInstance_, invertOnCast_); }

void Settings::InvertMouseOff_Clicked() { ChooseInvertMouse(false, invertOffInstance_, invertOffCast_); }

// ---- Back: a new main menu at once; the sound comes last, from the removed screen ----

void Settings::Back_Clicked() { SwitchScreenThenClick<MainMenu>(*this, Settings::StaticClass(), kClickSound); }

// ---- Hover sounds ----

void Settings::Button_0_Clicked() { ChooseResolution(0); }
void Settings::Button_1_Clicked() { ChooseResolution(1); }
void Settings::Button_2_Clicked() { ChooseResolution(2); }
void Settings::Button_3_Clicked() { ChooseResolution(3); }
void Settings::Button_4_Clicked() { ChooseResolution(4); }
void Settings::Button_5_Clicked() { ChooseResolution(5); }
void Settings::Button_6_Clicked() { ChooseResolution(6); }
void Settings::Button_7_Clicked() { ChooseResolution(7); }
void Settings::Button_8_Clicked() { ChooseResolution(8); }
void Settings::Button_9_Clicked() { ChooseResolution(9); }
void Settings::Button_10_Clicked() { ChooseResolution(10); }
void Settings::Button_11_Clicked() { ChooseResolution(11); }
void Settings::Button_12_Clicked() { ChooseResolution(12); }
void Settings::Button_13_Clicked() { ChooseResolution(13); }
void Settings::Button_14_Clicked() { ChooseResolution(14); }
void Settings::Button_15_Clicked() { ChooseResolution(15); }
// 16 is the last row of the table, 3840 by 2160. A further resolution needs a row, a larger array
// size, a handler like this one and its registration.
void Settings::Button_16_Clicked() { ChooseResolution(16); }

// ---- Registration ----

VESKA_IMPLEMENT_GAME_CLASS(Settings, "/Game/UI/Menus/Settings")

void Settings::RegisterReflection(ClassBuilder<Settings>& b) {
    using T = Settings;
    // The registration is split by flag: widgets of the tree, values set as class defaults, and
    // temporaries. A new member belongs in the group whose flag fits its use.
    const uint64_t widget = PropertyFlags::WidgetVariable;
    const uint64_t defaults = PropertyFlags::EditDefaultsOnly;
    // Intermediate values of the handlers: not saved, not editable.
    const uint64_t temp = PropertyFlags::Temporary;
    // These names have to match the widgets of the tree, not the C++ members. They differ for
    // "Screen-Full" and "Screen-Window", whose hyphen cannot appear in a C++ identifier, so the
    // members use an underscore.
    b.Property("Back", &T::Back, widget)
        .Property("Button_0", &T::Button_0, widget)
        .Property("Button_1", &T::Button_1, widget)
        .Property("Button_2", &T::Button_2, widget)
        .Property("Button_3", &T::Button_3, widget)
        .Property("Button_4", &T::Button_4, widget)
        .Property("Button_5", &T::Button_5, widget)
        .Property("Button_6", &T::Button_6, widget)
        .Property("Button_7", &T::Button_7, widget)
        .Property("Button_8", &T::Button_8, widget)
        .Property("Button_9", &T::Button_9, widget)
        .Property("Button_10", &T::Button_10, widget)
        .Property("Button_11", &T::Button_11, widget)
        .Property("Button_12", &T::Button_12, widget)
        .Property("Button_13", &T::Button_13, widget)
        .Property("Button_14", &T::Button_14, widget)
        .Property("Button_15", &T::Button_15, widget)
        .Property("Button_16", &T::Button_16, widget)
        .Property("InvertMouseOff", &T::InvertMouseOff, widget)
        .Property("InvertMouseOn", &T::InvertMouseOn, widget)
        .Property("MotionBlur_Off", &T::MotionBlur_Off, widget)
        .Property("MotionBlur_On", &T::MotionBlur_On, widget)
        .Property("Quality_High", &T::Quality_High, widget)
        .Property("Quality_Low", &T::Quality_Low, widget)
        .Property("Quality_Medium", &T::Quality_Medium, widget)
        .Property("Quality_Ultra", &T::Quality_Ultra, widget)
        .Property("Screen-Full", &T::Screen_Full, widget)
        .Property("Screen-Window", &T::Screen_Window, widget)
        .Property("Image_1", &T::Image_1, widget)
        .Property("Image_2", &T::Image_2, widget)
        .Property("Image_29", &T::Image_29, widget);
    // The first two are defaults that the screen also overwrites at run time, in ChooseWindowMode
    // and ChooseResolution. MotionBlurString is only read by the handlers here.
    b.Property("FullScreenMode", &T::FullScreenMode, defaults)
        .Property("ScreenRes", &T::ScreenRes, defaults)
        .Property("MotionBlurString", &T::MotionBlurString, defaults);
    // From screenSize_ on, the registered names differ from the C++ members. The four cast pairs
    // are numbered in the order motion blur on, motion blur off, invert on, invert off, and the
    // first pair carries no number.
    b.Property("K2Node_MakeStruct_IntVector", &T::K2Node_MakeStruct_IntVector, temp)
        .Property("K2Node_MakeStruct_IntVector2", &T::K2Node_MakeStruct_IntVector2, temp)
        .Property("K2Node_MakeStruct_IntVector3", &T::K2Node_MakeStruct_IntVector3, temp)
        .Property("K2Node_MakeStruct_IntVector4", &T::K2Node_MakeStruct_IntVector4, temp)
        .Property("K2Node_MakeStruct_IntVector5", &T::K2Node_MakeStruct_IntVector5, temp)
        .Property("K2Node_MakeStruct_IntVector6", &T::K2Node_MakeStruct_IntVector6, temp)
        .Property("K2Node_MakeStruct_IntVector7", &T::K2Node_MakeStruct_IntVector7, temp)
        .Property("K2Node_MakeStruct_IntVector8", &T::K2Node_MakeStruct_IntVector8, temp)
        .Property("K2Node_MakeStruct_IntVector9", &T::K2Node_MakeStruct_IntVector9, temp)
        .Property("K2Node_MakeStruct_IntVector10", &T::K2Node_MakeStruct_IntVector10, temp)
        .Property("K2Node_MakeStruct_IntVector11", &T::K2Node_MakeStruct_IntVector11, temp)
        .Property("K2Node_MakeStruct_IntVector12", &T::K2Node_MakeStruct_IntVector12, temp)
        .Property("K2Node_MakeStruct_IntVector13", &T::K2Node_MakeStruct_IntVector13, temp)
        .Property("K2Node_MakeStruct_IntVector14", &T::K2Node_MakeStruct_IntVector14, temp)
        .Property("K2Node_MakeStruct_IntVector15", &T::K2Node_MakeStruct_IntVector15, temp)
        .Property("K2Node_MakeStruct_IntVector16", &T::K2Node_MakeStruct_IntVector16, temp)
        .Property("K2Node_MakeStruct_IntVector17", &T::K2Node_MakeStruct_IntVector17, temp)
        .Property("K2Node_MakeStruct_IntPoint", &T::screenSize_, temp)
        .Property("K2Node_CustomEvent_QualityLevel", &T::qualityLevel_, temp)
        .Property("CallFunc_GetGameUserSettings_ReturnValue", &T::windowModeSettings_, temp)
        .Property("K2Node_DynamicCast_AsVESKA_Game_Instance", &T::blurOnInstance_, temp)
        .Property("K2Node_DynamicCast_bSuccess", &T::blurOnCast_, temp)
        .Property("K2Node_DynamicCast_AsVESKA_Game_Instance2", &T::blurOffInstance_, temp)
        .Property("K2Node_DynamicCast_bSuccess2", &T::blurOffCast_, temp)
        .Property("K2Node_DynamicCast_AsVESKA_Game_Instance3", &T::invertOnInstance_, temp)
        .Property("K2Node_DynamicCast_bSuccess3", &T::invertOnCast_, temp)
        .Property("K2Node_DynamicCast_AsVESKA_Game_Instance4", &T::invertOffInstance_, temp)
        .Property("K2Node_DynamicCast_bSuccess4", &T::invertOffCast_, temp);

    // By name without regard to case, an underscore before any letter.
    const uint32_t call = FunctionFlags::Callable;
    // Marks the functions that answer a widget event. Only ApplyScreenSettings and SetQuality are
    // registered with the callable flag instead.
    const uint32_t handler = FunctionFlags::BoundHandler;
    // Lookup goes by these strings, so a C++ handler can be renamed freely but its string cannot.
    // They do not always follow the member: Back_Clicked is registered under Button_352, and the
    // "off" handlers of both player options under Button_17, told apart only by 143 and 526. The
    // order compares character by character, which puts Button_2's 394 before its 67, since 3
    // sorts before 6.
    b.Function<&T::ApplyScreenSettings>("ApplyScreenSettings", {}, call)
        .Function<&T::Back_Hovered>("BndEvt__Back_K2Node_ComponentBoundEvent_24_OnButtonHoverEvent__DelegateSignature", {}, handler)
        .Function<&T::Button_0_Clicked>("BndEvt__Button_0_K2Node_ComponentBoundEvent_236_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .Function<&T::Button_0_Hovered>("BndEvt__Button_0_K2Node_ComponentBoundEvent_343_OnButtonHoverEvent__DelegateSignature", {}, handler)
        .Function<&T::Button_1_Hovered>("BndEvt__Button_1_K2Node_ComponentBoundEvent_360_OnButtonHoverEvent__DelegateSignature", {}, handler)
        .Function<&T::Button_1_Clicked>("BndEvt__Button_1_K2Node_ComponentBoundEvent_454_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .Function<&T::Button_10_Clicked>("BndEvt__Button_10_K2Node_ComponentBoundEvent_418_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .Function<&T::Button_11_Clicked>("BndEvt__Button_11_K2Node_ComponentBoundEvent_471_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .Function<&T::Button_12_Clicked>("BndEvt__Button_12_K2Node_ComponentBoundEvent_524_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .Function<&T::Button_13_Clicked>("BndEvt__Button_13_K2Node_ComponentBoundEvent_578_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .Function<&T::Button_14_Clicked>("BndEvt__Button_14_K2Node_ComponentBoundEvent_632_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .Function<&T::Button_15_Clicked>("BndEvt__Button_15_K2Node_ComponentBoundEvent_687_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .Function<&T::Button_16_Clicked>("BndEvt__Button_16_K2Node_ComponentBoundEvent_743_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .Function<&T::InvertMouseOff_Clicked>("BndEvt__Button_17_K2Node_ComponentBoundEvent_143_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .Function<&T::MotionBlur_Off_Clicked>("BndEvt__Button_17_K2Node_ComponentBoundEvent_526_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .Function<&T::InvertMouseOn_Clicked>("BndEvt__Button_18_K2Node_ComponentBoundEvent_206_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .Function<&T::MotionBlur_On_Clicked>("BndEvt__Button_18_K2Node_ComponentBoundEvent_585_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .Function<&T::Button_2_Hovered>("BndEvt__Button_2_K2Node_ComponentBoundEvent_394_OnButtonHoverEvent__DelegateSignature", {}, handler)
        .Function<&T::Button_2_Clicked>("BndEvt__Button_2_K2Node_ComponentBoundEvent_67_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .Function<&T::Button_3_Clicked>("BndEvt__Button_3_K2Node_ComponentBoundEvent_109_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .Function<&T::Button_3_Hovered>("BndEvt__Button_3_K2Node_ComponentBoundEvent_429_OnButtonHoverEvent__DelegateSignature", {}, handler)
        .Function<&T::Back_Clicked>("BndEvt__Button_352_K2Node_ComponentBoundEvent_15_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .Function<&T::Button_4_Clicked>("BndEvt__Button_4_K2Node_ComponentBoundEvent_150_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .Function<&T::Button_4_Hovered>("BndEvt__Button_4_K2Node_ComponentBoundEvent_465_OnButtonHoverEvent__DelegateSignature", {}, handler)
        .Function<&T::Button_5_Clicked>("BndEvt__Button_5_K2Node_ComponentBoundEvent_192_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .Function<&T::Button_5_Hovered>("BndEvt__Button_5_K2Node_ComponentBoundEvent_502_OnButtonHoverEvent__DelegateSignature", {}, handler)
        .Function<&T::Button_6_Clicked>("BndEvt__Button_6_K2Node_ComponentBoundEvent_235_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .Function<&T::Button_6_Hovered>("BndEvt__Button_6_K2Node_ComponentBoundEvent_540_OnButtonHoverEvent__DelegateSignature", {}, handler)
        .Function<&T::Button_7_Clicked>("BndEvt__Button_7_K2Node_ComponentBoundEvent_279_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .Function<&T::Button_7_Hovered>("BndEvt__Button_7_K2Node_ComponentBoundEvent_579_OnButtonHoverEvent__DelegateSignature", {}, handler)
        .Function<&T::Button_8_Hovered>("BndEvt__Button_8_K2Node_ComponentBoundEvent_289_OnButtonHoverEvent__DelegateSignature", {}, handler)
        .Function<&T::Button_8_Clicked>("BndEvt__Button_8_K2Node_ComponentBoundEvent_324_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .Function<&T::Button_9_Hovered>("BndEvt__Button_9_K2Node_ComponentBoundEvent_242_OnButtonHoverEvent__DelegateSignature", {}, handler)
        .Function<&T::Button_9_Clicked>("BndEvt__Button_9_K2Node_ComponentBoundEvent_371_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .Function<&T::Quality_High_Clicked>("BndEvt__Quality_High_K2Node_ComponentBoundEvent_88_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .Function<&T::Quality_High_Hovered>("BndEvt__Quality_High_K2Node_ComponentBoundEvent_90_OnButtonHoverEvent__DelegateSignature", {}, handler)
        .Function<&T::Quality_Low_Hovered>("BndEvt__Quality_Low_K2Node_ComponentBoundEvent_55_OnButtonHoverEvent__DelegateSignature", {}, handler)
        .Function<&T::Quality_Low_Clicked>("BndEvt__Quality_Low_K2Node_ComponentBoundEvent_67_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .Function<&T::Quality_Medium_Clicked>("BndEvt__Quality_Medium_K2Node_ComponentBoundEvent_47_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .Function<&T::Quality_Medium_Hovered>("BndEvt__Quality_Medium_K2Node_ComponentBoundEvent_68_OnButtonHoverEvent__DelegateSignature", {}, handler)
        .Function<&T::Quality_Ultra_Clicked>("BndEvt__Quality_Ultra_K2Node_ComponentBoundEvent_110_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .Function<&T::Quality_Ultra_Hovered>("BndEvt__Quality_Ultra_K2Node_ComponentBoundEvent_113_OnButtonHoverEvent__DelegateSignature", {}, handler)
        .Function<&T::Screen_Full_Hovered>("BndEvt__Screen-Full_K2Node_ComponentBoundEvent_200_OnButtonHoverEvent__DelegateSignature", {}, handler)
        .Function<&T::Screen_Full_Clicked>("BndEvt__Screen-Full_K2Node_ComponentBoundEvent_24_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .Function<&T::Screen_Window_Hovered>("BndEvt__Screen-Window_K2Node_ComponentBoundEvent_161_OnButtonHoverEvent__DelegateSignature", {}, handler)
        .Function<&T::Screen_Window_Clicked>("BndEvt__Screen-Window_K2Node_ComponentBoundEvent_42_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .Function<&T::SetQuality>("SetQuality", {"QualityLevel"}, call);
}

// The order matters because kHoverSound and kClickSound are positions in this list. PreMainMenu
// lists five of the same ids in another order, so its sound positions do not hold here.
void Settings::GetUsedAssetList(std::vector<DependencyRecord>& out) { AppendUsedAssets(out, {169, 171, 170, 178, 173, 172}); }

void Settings::GetDependencyList(std::vector<DependencyRecord>& out) {
    // The used assets go in first and the remaining dependencies are appended after them, so the
    // two lists share one source and an asset added above appears here as well.
    GetUsedAssetList(out);
    AppendDependencies(out, {{53, Dep::Uses, 0},  {181, Dep::Type, 0}, {127, Dep::Uses, Dep::Creates}, {55, Dep::Uses, Dep::Creates},
                             {14, Dep::Uses, 0},  {182, Dep::Uses, 0}, {18, Dep::Uses, 0},  {19, Dep::Type, 0},  {15, Dep::Uses, 0},
                             {131, Dep::Uses, 0}, {28, Dep::Uses, 0},  {20, Dep::Uses, 0},  {16, Dep::Uses, 0},  {29, Dep::Type, 0},
                             {179, Dep::Uses, 0}});
}

// The tree and its event bindings come from the class's widget-tree file.
void Settings::InitializeClass(DynamicClass& cls) {
    // Expects a class on which nothing has been set up yet: every list is empty and there is no
    // animation class. The lines below append, so a second run on the same class would list the
    // referenced classes twice.
    VESKA_ENSURE(cls.ReferencedConvertedFields.empty() && cls.MiscConvertedSubobjects.empty() && cls.DynamicBindingObjects.empty() &&
                 cls.ComponentTemplates.empty() && cls.Timelines.empty() && !cls.AnimClassImplementation);
    // The two classes the handlers name at run time: the game instance is the target of the casts
    // in the player options, and MainMenu is the screen Back_Clicked switches to.
    cls.ReferencedConvertedFields.push_back(VESKA_GameInstance::StaticClass());
    cls.ReferencedConvertedFields.push_back(MainMenu::StaticClass());
}

}  // namespace veska::game
