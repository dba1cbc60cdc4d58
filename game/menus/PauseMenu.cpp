/*
 * Runs the pause menu from its construction to its three ways out. PreConstruct takes the HUD from
 * the player and fills the labels; each toggle then changes an option that lives outside the menu,
 * in the HUD or the game instance, and rebuilds its label from that owner. The cast helpers leave
 * their result and a success flag in members, a separate pair for each use. Resume acts at once,
 * while the two exits start a wait and finish in an event graph of their own.
 */
#include "game/menus/PauseMenu.h"

#include "engine/core/Check.h"
#include "engine/world/GameplayStatics.h"
#include "engine/world/PlayerController.h"
#include "engine/world/SystemLibrary.h"
#include "game/economy/VESKA_GameInstance.h"
#include "game/hud/HUDWidget.h"
#include "game/menus/MenuActions.h"
#include "game/module/Dependencies.h"
#include "game/player/FirstPersonCharacter.h"

namespace veska::game {

namespace {
// Position of the click sound in the used-asset list.
constexpr int kClickSound = 1;
// The two waits: their call sites' fixed action ids and where each resumes.
constexpr int32_t kMainMenuWaitUUID = 919175780;
// The ids differ because a wait is refused while one with the same id is pending; with a shared
// id, a click on one exit would block the other.
constexpr int32_t kDesktopWaitUUID = 1276752018;
// Both graphs resume at the same number, since the function name already tells the exits apart.
constexpr int32_t kWaitEnded = 1;
}  // namespace

PauseMenu::PauseMenu() {
    bCanEverTick = false;
    bCanEverPaint = false;
}

// The sound is looked up in this class's own used-asset list, so kClickSound is not
// interchangeable with the cue numbers of the other menus.
void PauseMenu::PlayClickSound() { PlayMenuSound(*this, PauseMenu::StaticClass(), kClickSound); }

// The result goes to the caller's member as well as being returned. Success means no more than a
// non-null pointer, so callers return when it is false and still test IsValid before they use the
// object.
VESKA_GameInstance* PauseMenu::CastGameInstance(ObjectRef<VESKA_GameInstance>& as, bool& success) {
    as = Cast<VESKA_GameInstance>(GetGameInstance(this));
    success = as.Get() != nullptr;
    return as.Get();
}

// Looks at player 0 alone. A character of another class counts as a failed cast, just like having
// no character.
FirstPersonCharacter* PauseMenu::CastPlayer(ObjectRef<FirstPersonCharacter>& as, bool& success) {
    as = Cast<FirstPersonCharacter>(GetPlayerCharacter(this, 0));
    success = as.Get() != nullptr;
    return as.Get();
}

// Casts the stored HUD_Ref and does not search for a HUD, so a HUD that replaces the stored one
// goes unnoticed until PreConstruct runs again.
HUDWidget* PauseMenu::CastHud(ObjectRef<HUDWidget>& as, bool& success) {
    as = Cast<HUDWidget>(HUD_Ref);
    success = as.Get() != nullptr;
    return as.Get();
}

// ---- Building for display: the HUD anew, then all three labels ----

void PauseMenu::PreConstruct(bool IsDesignTime) {
    // The flag is stored but not tested, so a design-time build takes the same path as one in the
    // game.
    isDesignTime_ = IsDesignTime;
    FirstPersonCharacter* player = CastPlayer(constructPlayer_, constructPlayerCast_);
    // Without a FirstPersonCharacter, HUD_Ref and the three labels keep what they held before.
    if (!constructPlayerCast_) return;
    // The out parameter keeps its last value when the player is gone.
    if (IsValid(player)) player->GetHUDRef(hudRefResult_);
    // Has to precede the subtitle label, which reads the flag through HUD_Ref and would otherwise
    // describe the previous HUD.
    HUD_Ref = hudRefResult_;
    UpdateSubtitlesButton();
    UpdateMotionBlurButton();
    UpdateMouseInvertButton();
}

// ---- Resume: the opening undone, in this order ----

void PauseMenu::ResumeButton_Clicked() {
    PlayClickSound();
    SetGamePaused(this, false);
    SetInputMode_GameOnly(GetPlayerController(this, 0));
    RemoveFromParent();
    // The menu has left the screen by now but still serves as the context for finding the
    // controller. The controller is fetched again and checked before the cursor is hidden.
    if (PlayerController* player = GetPlayerController(this, 0); IsValid(player)) player->bShowMouseCursor = false;
}

// ---- Subtitles: the HUD's own flag, which dies with the HUD ----

void PauseMenu::SubtitleToggle_Clicked() {
    HUDWidget* hud = CastHud(toggleHud_, toggleHudCast_);
    // With no HUD there is no flag to change, so the label is left alone too.
    if (!toggleHudCast_) return;
    if (IsValid(hud)) hud->ToggleSubtitles();
    // The label is read back from the HUD, so it has to be refreshed after the toggle; the other
    // way round it would show the old state.
    UpdateSubtitlesButton();
}

void PauseMenu::UpdateSubtitlesButton() {
    HUDWidget* hud = CastHud(labelHud_, labelHudCast_);
    if (!labelHudCast_) return;
    // The text is ON only for a valid HUD whose flag is set. A reference that passes the cast but
    // fails IsValid gives OFF.
    SubtitleText = Text::FromString(IsValid(hud) && hud->ShowSubtitles ? "SUBTITLES: ON" : "SUBTITLES: OFF");
}

// ---- Motion blur: the option and the console variable ----

void PauseMenu::MotionBlurToggle_Clicked() {
    VESKA_GameInstance* instance = CastGameInstance(blurInstance_, blurCast_);
    if (!blurCast_) return;
    if (IsValid(instance)) instance->MotionBlur = !instance->MotionBlur;
    // Read back after the flip, so the console receives the new value: an option that was false
    // becomes true and sends "1". An instance that fails IsValid counts as off and sends "0".
    const bool on = IsValid(instance) && instance->MotionBlur;
    // The digit is joined straight onto MotionBlurString, so any space between the variable's name
    // and its value has to be part of that string.
    ExecuteConsoleCommand(this, MotionBlurString + (on ? "1" : "0"), nullptr);
    UpdateMotionBlurButton();
}

void PauseMenu::UpdateMotionBlurButton() {
    VESKA_GameInstance* instance = CastGameInstance(blurLabelInstance_, blurLabelCast_);
    // A failed cast keeps the previous text and does not fall back to OFF.
    if (!blurLabelCast_) return;
    MotionBlurText = Text::FromString(IsValid(instance) && instance->MotionBlur ? "MOTION BLUR: ON" : "MOTION BLUR: OFF");
}

// ---- Mouse inversion: the option, copied to the player at once ----

void PauseMenu::MouseInvertToggle_Clicked() {
    VESKA_GameInstance* instance = CastGameInstance(invertInstance_, invertCast_);
    if (!invertCast_) return;
    if (IsValid(instance)) instance->InvertMouse = !instance->InvertMouse;
    // Without a player the option has changed, but the label is not refreshed.
    FirstPersonCharacter* player = CastPlayer(invertPlayer_, invertPlayerCast_);
    if (!invertPlayerCast_) return;
    // The player's copy is assigned from the option, not flipped by itself, so a mismatch cannot
    // persist. If the option is false and the copy true, one click sets the option to true and
    // leaves the copy true.
    if (IsValid(player)) player->isInverted = IsValid(instance) && instance->InvertMouse;
    UpdateMouseInvertButton();
}

void PauseMenu::UpdateMouseInvertButton() {
    VESKA_GameInstance* instance = CastGameInstance(invertLabelInstance_, invertLabelCast_);
    if (!invertLabelCast_) return;
    // This label is assigned as a plain string, whereas the other two are converted with
    // Text::FromString.
    InvertMouseDisplayString = IsValid(instance) && instance->InvertMouse ? "INVERT MOUSE: ON" : "INVERT MOUSE: OFF";
}

// ---- Leaving: the click sound, then 0.15 s (one pending wait per exit; it runs while paused) ----

void PauseMenu::MainMenuButton_Clicked() {
    PlayClickSound();
    // The string must match the name registered for the graph below. A click at 0 s and another at
    // 0.1 s play the sound twice, but the leave still comes 0.15 s after the first.
    StartMenuLeaveDelay(*this, "ExecuteUbergraph_PauseMenu_5", kWaitEnded, kMainMenuWaitUUID);
}

// The menu level starts unpaused; nothing here unpauses or gives input back first.
void PauseMenu::ExecuteUbergraph_PauseMenu_5(int32_t EntryPoint) {
    if (EntryPoint != kWaitEnded) return;
    // Empties the whole viewport, so the HUD goes along with this menu before the level is opened.
    RemoveAllWidgets(this);
    OpenLevel(this, "MainMenu", true, "");
}

void PauseMenu::DesktopButton_Clicked() {
    PlayClickSound();
    // Uses its own graph and id, so this wait can run beside a pending return to the main menu.
    StartMenuLeaveDelay(*this, "ExecuteUbergraph_PauseMenu_9", kWaitEnded, kDesktopWaitUUID);
}

void PauseMenu::ExecuteUbergraph_PauseMenu_9(int32_t EntryPoint) {
    // Any entry point other than the end of the wait is ignored, so calling the graph with another
    // number does not quit.
    if (EntryPoint != kWaitEnded) return;
    QuitGame(this, nullptr);
}

// ---- Registration ----

VESKA_IMPLEMENT_GAME_CLASS(PauseMenu, "/Game/UI/PauseMenu")

void PauseMenu::RegisterReflection(ClassBuilder<PauseMenu>& b) {
    using T = PauseMenu;
    const uint64_t widget = PropertyFlags::WidgetVariable;
    const uint64_t bound = PropertyFlags::BoundWidget;
    const uint64_t defaults = PropertyFlags::EditDefaultsOnly;
    const uint64_t temp = PropertyFlags::Temporary;
    // The first eight entries are flagged as widget variables; the last three, the text blocks,
    // carry the bound-widget flag instead.
    b.Property("Background", &T::Background, widget)
        .Property("BackgroundDarken", &T::BackgroundDarken, widget)
        .Property("DesktopButton", &T::DesktopButton, widget)
        .Property("MainMenuButton", &T::MainMenuButton, widget)
        .Property("MotionBlurToggle", &T::MotionBlurToggle, widget)
        .Property("MouseInvertToggle", &T::MouseInvertToggle, widget)
        .Property("ResumeButton", &T::ResumeButton, widget)
        .Property("SubtitleToggle", &T::SubtitleToggle, widget)
        .Property("MouseInvert", &T::MouseInvert, bound)
        .Property("TextBlock_0", &T::TextBlock_0, bound)
        .Property("TextBlock_4", &T::TextBlock_4, bound);
    b.Property("SubtitleText", &T::SubtitleText, defaults)
        .Property("HUD_Ref", &T::HUD_Ref, defaults | PropertyFlags::InstancedReference)
        .Property("MotionBlurString", &T::MotionBlurString, defaults)
        .Property("MotionBlurText", &T::MotionBlurText, defaults)
        .Property("MotionBlurDisplayString", &T::MotionBlurDisplayString, defaults)
        .Property("InvertMouseDisplayString", &T::InvertMouseDisplayString, defaults);
    // These members hold results of casts and calls between steps and are flagged temporary. The
    // number in a name does not pair a result with its flag: the motion blur toggle's instance has
    // no number, while its success flag is bSuccess5. Match them by the member on the right.
    b.Property("K2Node_DynamicCast_AsFirst_Person_Character", &T::invertPlayer_, temp)
        .Property("K2Node_DynamicCast_bSuccess", &T::invertPlayerCast_, temp)
        .Property("K2Node_Event_IsDesignTime", &T::isDesignTime_, temp)
        .Property("K2Node_DynamicCast_AsFirst_Person_Character2", &T::constructPlayer_, temp)
        .Property("K2Node_DynamicCast_bSuccess2", &T::constructPlayerCast_, temp)
        .Property("K2Node_DynamicCast_AsHUD", &T::toggleHud_, temp)
        .Property("K2Node_DynamicCast_bSuccess3", &T::toggleHudCast_, temp)
        .Property("CallFunc_GetHUDRef_HUDRef", &T::hudRefResult_, temp)
        .Property("K2Node_DynamicCast_AsHUD2", &T::labelHud_, temp)
        .Property("K2Node_DynamicCast_bSuccess4", &T::labelHudCast_, temp)
        .Property("K2Node_DynamicCast_AsVESKA_Game_Instance", &T::blurInstance_, temp)
        .Property("K2Node_DynamicCast_bSuccess5", &T::blurCast_, temp)
        .Property("K2Node_DynamicCast_AsVESKA_Game_Instance2", &T::blurLabelInstance_, temp)
        .Property("K2Node_DynamicCast_bSuccess6", &T::blurLabelCast_, temp)
        .Property("K2Node_DynamicCast_AsVESKA_Game_Instance3", &T::invertLabelInstance_, temp)
        .Property("K2Node_DynamicCast_bSuccess7", &T::invertLabelCast_, temp)
        .Property("K2Node_DynamicCast_AsVESKA_Game_Instance4", &T::invertInstance_, temp)
        .Property("K2Node_DynamicCast_bSuccess8", &T::invertCast_, temp);

    const uint32_t handler = FunctionFlags::BoundHandler;
    const uint32_t call = FunctionFlags::Callable;
    const uint32_t resume = FunctionFlags::Public | FunctionFlags::Native | FunctionFlags::Final;
    // Two handlers carry Button_0 in their names, and just the event number separates them: 48 is
    // mouse inversion, 50 is Resume. Further down, two of the update functions are registered with
    // spaces in their names, so a lookup by the C++ name would not find them.
    b.Function<&T::MouseInvertToggle_Clicked>("BndEvt__Button_0_K2Node_ComponentBoundEvent_48_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .Function<&T::ResumeButton_Clicked>("BndEvt__Button_0_K2Node_ComponentBoundEvent_50_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .Function<&T::DesktopButton_Clicked>("BndEvt__DesktopButton_K2Node_ComponentBoundEvent_99_OnButtonClickedEvent__DelegateSignature", {},
                                             handler)
        .Function<&T::MainMenuButton_Clicked>("BndEvt__MainMenuButton_K2Node_ComponentBoundEvent_117_OnButtonClickedEvent__DelegateSignature", {},
                                              handler)
        .Function<&T::MotionBlurToggle_Clicked>("BndEvt__MotionBlurToggle_K2Node_ComponentBoundEvent_78_OnButtonClickedEvent__DelegateSignature",
                                                {}, handler)
        .Function<&T::SubtitleToggle_Clicked>("BndEvt__SubtitleToggle_K2Node_ComponentBoundEvent_80_OnButtonClickedEvent__DelegateSignature", {},
                                              handler)
        .Function<&T::ExecuteUbergraph_PauseMenu_5>("ExecuteUbergraph_PauseMenu_5", {"EntryPoint"}, resume)
        .Function<&T::ExecuteUbergraph_PauseMenu_9>("ExecuteUbergraph_PauseMenu_9", {"EntryPoint"}, resume)
        .Function<&T::PreConstruct>("PreConstruct", {"IsDesignTime"}, FunctionFlags::EngineEvent | FunctionFlags::BlueprintCosmetic)
        .Function<&T::UpdateSubtitlesButton>("UpdateSubtitlesButton", {}, call)
        .Function<&T::UpdateMotionBlurButton>("Update Motion Blur Button", {}, call)
        .Function<&T::UpdateMouseInvertButton>("Update MouseInvertButton", {}, call);
}

// kClickSound is a position in this list, so the two have to change together.
void PauseMenu::GetUsedAssetList(std::vector<DependencyRecord>& out) { AppendUsedAssets(out, {178, 172}); }

void PauseMenu::GetDependencyList(std::vector<DependencyRecord>& out) {
    GetUsedAssetList(out);
    AppendDependencies(out, {{53, Dep::Uses, 0},  {19, Dep::Type, 0},  {56, Dep::Uses, Dep::Creates}, {127, Dep::Uses, Dep::Creates},
                             {55, Dep::Uses, Dep::Creates}, {14, Dep::Uses, 0}, {25, Dep::Uses, 0}, {183, Dep::Uses, 0},
                             {20, Dep::Uses, 0},  {15, Dep::Uses, 0},  {131, Dep::Uses, 0}, {18, Dep::Uses, 0},  {21, Dep::Uses, 0},
                             {28, Dep::Uses, 0},  {62, Dep::Type, 0},  {29, Dep::Type, 0},  {132, Dep::Uses, 0}, {16, Dep::Uses, 0},
                             {32, Dep::Uses, 0}});
}

// The tree, its event bindings and the three label bindings come from the class's widget-tree file.
void PauseMenu::InitializeClass(DynamicClass& cls) {
    // The lists are expected to be empty before the class is filled in; a second run would add the
    // references below again.
    VESKA_ENSURE(cls.ReferencedConvertedFields.empty() && cls.MiscConvertedSubobjects.empty() && cls.DynamicBindingObjects.empty() &&
                 cls.ComponentTemplates.empty() && cls.Timelines.empty() && !cls.AnimClassImplementation);
    // These are the three classes that the cast helpers above test for.
    for (Class* referenced : {FirstPersonCharacter::StaticClass(), VESKA_GameInstance::StaticClass(), HUDWidget::StaticClass()})
        cls.ReferencedConvertedFields.push_back(referenced);
}

}  // namespace veska::game
