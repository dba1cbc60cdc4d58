/*
 * Feeds the player's HUD: credit and citizen figures, achievement notices and timed subtitles.
 * Construct links the HUD to the world's systems in two directions: it keeps references to the
 * credit and citizen systems and reads them in the binding getters, while the achievement, dialog
 * and cheat actors receive a reference to this HUD so that they can call it. A subtitle is split
 * into chunks, and each chunk is shown for its share of the total time; a delay re-enters the
 * event graph, which clears the text and moves to the next chunk until none is left.
 */
#include "game/hud/HUDWidget.h"

#include "engine/core/Check.h"
#include "engine/core/StringOps.h"
#include "engine/core/WrappingInt.h"
#include "engine/ui/CanvasPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextBlock.h"
#include "engine/world/GameplayStatics.h"
#include "engine/world/SystemLibrary.h"
#include "game/economy/CitizenSystem.h"
#include "game/economy/CreditSystem.h"
#include "game/economy/VESKA_GameInstance.h"
#include "game/exchange/CheatTerminal.h"
#include "game/module/GameTypes.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/DialogController.h"

namespace veska::game {

namespace {
// The one call site of the chunk wait: one pending wait per HUD.
constexpr int32_t kChunkWaitUUID = 1;
// The delay carries this value and ExecuteUbergraph_HUD_2 compares against it, so both ends must
// use the same constant.
constexpr int32_t kChunkWaitEnded = 1;
// Two plain characters, a slash and an n, not a line break; subtitle text must contain exactly
// this pair to be split.
const char* const kSubtitleSeparator = "/n";

// A script's validity test: a destroyed or dying actor counts as none.
template <class T>
T* Live(const ObjectRef<T>& ref) {
    // Existence alone is not enough: an actor being destroyed can still be reached through the
    // reference, so its pending-kill mark is tested too.
    T* actor = ref.Get();
    return actor && !actor->IsPendingKill() ? actor : nullptr;
}

Text Number(int32_t value) { return Text::AsNumber(value, true, 1, 324); }
}  // namespace

HUDWidget::HUDWidget() = default;

// ---- Construction and links ----

void HUDWidget::Construct() {
    // Linking comes before the game instance test, so the systems are connected even when the
    // instance is of another class; in that case the subtitle members keep the values they already
    // have.
    LinkSystems();
    auto* instance = Cast<VESKA_GameInstance>(GetGameInstance(this));
    if (!instance) return;
    ShowSubtitles = instance->ShowSubtitles;
    SetSubtitleVisibility(instance->ShowSubtitles);
}

void HUDWidget::LinkSystems() {
    // Each step takes the first actor of its class present at this moment. One that appears later
    // stays unlinked until its link function, or this one, is called again.
    LinkToCreditSystem();
    LinkToAchievementManager();
    LinkToDialogSystem();
    LinkToCheatSystem();
    LinkCitizenSystem();
}

// The result may be null; the getters test the stored reference at every read, so a system
// destroyed later is handled as well.
void HUDWidget::LinkToCreditSystem() { CreditManager = GetFirstActorOfClass<CreditSystem>(this); }

void HUDWidget::LinkCitizenSystem() { CitizenManager = GetFirstActorOfClass<CitizenSystem>(this); }

// This link runs the other way: nothing is stored in the HUD, and the found actor is given a
// pointer to it.
void HUDWidget::LinkToAchievementManager() { RegisterWith<AchievementManager>(); }

void HUDWidget::LinkToDialogSystem() { RegisterWith<DialogController>(); }

void HUDWidget::LinkToCheatSystem() { RegisterWith<CheatTerminal>(); }

template <class Driver>
void HUDWidget::RegisterWith() {
    // With no live actor of the class nothing happens. The assignment replaces any earlier HUD, so
    // the last one to register is the one the actor talks to.
    if (Driver* driver = Live(ObjectRef<Driver>(GetFirstActorOfClass<Driver>(this)))) driver->HUDReference = this;
}

// ---- Bindings: a missing account reads as zero ----

Text HUDWidget::Get_CreditAmount_Text_0() {
    const CreditSystem* credit = Live(CreditManager);
    return Number(credit ? credit->DisplayedCredit : 0);
}

Text HUDWidget::Get_CitizenLevelAmount_Text_0() {
    const CitizenSystem* citizen = Live(CitizenManager);
    // The level is shown one lower than it is stored: level 1 appears as 0 and level 3 as 2. The
    // subtraction comes after the fallback, so without a citizen system the result is -1.
    return Number(WrapSub(citizen ? citizen->CitizenLevel : 0, 1));
}

Text HUDWidget::Get_CitizenPointsAmount_Text_0() {
    const CitizenSystem* citizen = Live(CitizenManager);
    const int32_t points = citizen ? citizen->CitizenPoints : 0;
    const int32_t perLevel = citizen ? citizen->CitizenPointsPerLevel : 0;
    // Gives text such as "150/600", or "0/0" when there is no citizen system.
    return Text::FromString(std::to_string(points) + "/" + std::to_string(perLevel));
}

float HUDWidget::Get_CitizenPointsIndicator_Percent_0() {
    const CitizenSystem* citizen = Live(CitizenManager);
    const int32_t points = citizen ? citizen->CitizenPoints : 0;
    const int32_t perLevel = citizen ? citizen->CitizenPointsPerLevel : 0;
    // The operands become floats first, since an integer division of 150 by 600 would give 0
    // instead of 0.25. Without a citizen system both are zero, so the quotient is left to
    // DivideFloat instead of a bare division.
    return DivideFloat(static_cast<float>(points), static_cast<float>(perLevel));
}

// ---- Reveal, achievements ----

void HUDWidget::PlayOnce(const ObjectRef<WidgetAnimation>& animation, EUMGSequencePlayMode mode) { PlayAnimation(animation, 0.f, 1, mode, 1.f); }

void HUDWidget::RevealAnimation() { PlayOnce(RevealUI, EUMGSequencePlayMode::Forward); }

// Hiding runs the reveal animation backwards, so a change to RevealUI alters both movements.
void HUDWidget::HideUI() { PlayOnce(RevealUI, EUMGSequencePlayMode::Reverse); }

void HUDWidget::ToggleUIElements() {}

void HUDWidget::ShowAchievement(const Text& DisplayText) {
    // Text and visibility are set before the animation starts, so its first frame already has the
    // new notice. Nothing in this class sets AchievementDisplay back afterwards; a later call
    // replaces the text and plays the animation again.
    AchievementText = DisplayText;
    AchievementDisplay = ESlateVisibility::Visible;
    PlayOnce(Achievement, EUMGSequencePlayMode::Forward);
}

// ---- Subtitles ----

void HUDWidget::ShowSubtitle(const Text& DisplayText, float TimeOnScreen) {
    // An empty text serves as the request to clear the line, and the duration is then ignored.
    if (DisplayText.ToString().empty()) {
        HideSubtitle();
        return;
    }
    HandleSubtitle(DisplayText, TimeOnScreen);
}

void HUDWidget::HandleSubtitle(const Text& DisplayText, float Duration) {
    // The length covers the whole text, separators included, and is the divisor for every chunk's
    // share. It must be set before ProcessSubtitles, as must the chunks, the index and the
    // duration.
    _SubtitleLength = Utf16Length(DisplayText.ToString());
    GenerateSubtitles(DisplayText, _StoredSubtitles);
    _SubtitleIndex = 0;
    // A subtitle in one piece has a share of 1 and so ends a hundredth of a second early: 3
    // seconds become 2.99.
    _SubtitleDuration = Duration - 0.01f;
    ProcessSubtitles();
}

void HUDWidget::GenerateSubtitles(const Text& Subtitle, std::vector<std::string>& Subtitles) {
    // The last argument drops empty pieces, so "Hi/n/nthere" gives two chunks, not three, and no
    // blank chunk takes up a turn.
    Subtitles = ParseIntoArray(Subtitle.ToString(), kSubtitleSeparator, true);
}

void HUDWidget::ProcessSubtitles() {
    // A subtitle of separators only has no chunk: it ends at once, as an empty one does.
    if (!ArrayIsValidIndex(_StoredSubtitles, _SubtitleIndex)) {
        HideSubtitle();
        return;
    }
    // This is a reference into the stored list, so nothing may refill _StoredSubtitles before the
    // last use of the chunk below.
    const std::string& chunk = _StoredSubtitles[static_cast<size_t>(_SubtitleIndex)];
    RenderSubtitle(Text::FromString(chunk));
    // Both lengths count UTF-16 units, so the ratio is consistent. For "Hello/nCitizen" with a
    // duration of 2.81, the length is 14 and the usable time 2.8: "Hello" gets 5/14, or 1 second,
    // and "Citizen" 7/14, or 1.4. The separator's 2/14 goes to neither, so the chunks end before
    // the full time.
    const float share = DivideFloat(static_cast<float>(Utf16Length(chunk)), static_cast<float>(_SubtitleLength));
    // The wait resumes by function name, so this string must match the name under which the
    // function is registered below.
    Delay(this, share * _SubtitleDuration, {kChunkWaitEnded, kChunkWaitUUID, Name("ExecuteUbergraph_HUD_2"), this});
}

void HUDWidget::ExecuteUbergraph_HUD_2(int32_t EntryPoint) {
    if (EntryPoint != kChunkWaitEnded) return;
    // The text is cleared before the index moves on, so after the last chunk the line is left
    // empty. The index then equals the chunk count and the test below ends the sequence.
    HideSubtitle();
    _SubtitleIndex = WrapAdd(_SubtitleIndex, 1);
    if (_SubtitleIndex < ArrayLength(_StoredSubtitles)) ProcessSubtitles();
}

void HUDWidget::RenderSubtitle(const Text& DisplayText) { SubtitleText = Text::FromString("\"" + DisplayText.ToString() + "\""); }

// Only the text is emptied; SubtitleVisibility holds the player's setting and is left alone, so
// the next chunk follows that setting.
void HUDWidget::HideSubtitle() { SubtitleText = Text(); }

void HUDWidget::SetSubtitleVisibility(bool ShowSubtitle) {
    // Hidden rather than Collapsed keeps the widget's space in the layout. The chunk sequence does
    // not look at this value: it runs on while hidden, and switching subtitles on midway shows the
    // current chunk.
    SubtitleVisibility = ShowSubtitle ? ESlateVisibility::Visible : ESlateVisibility::Hidden;
}

void HUDWidget::ToggleSubtitles() {
    // The flag is flipped first because the visibility is derived from it. The game instance is
    // not written, so a HUD constructed later starts from the instance's own value again.
    ShowSubtitles = !ShowSubtitles;
    SetSubtitleVisibility(ShowSubtitles);
}

// ---- Registration ----

VESKA_IMPLEMENT_GAME_CLASS(HUDWidget, "/Game/UI/HUD")

void HUDWidget::RegisterReflection(ClassBuilder<HUDWidget>& b) {
    using T = HUDWidget;
    // Three flag sets differ in what scripts may do: animations can be read but not assigned,
    // script widgets lack the read-only flag, and hidden widgets lack script visibility
    // altogether.
    const uint64_t animation = PropertyFlags::BlueprintVisible | PropertyFlags::BlueprintReadOnly | PropertyFlags::ExportObject |
                               PropertyFlags::InstancedReference | PropertyFlags::ZeroConstructor | PropertyFlags::NativePublic;
    const uint64_t scriptWidget = PropertyFlags::BlueprintVisible | PropertyFlags::ExportObject | PropertyFlags::InstancedReference |
                                  PropertyFlags::ZeroConstructor | PropertyFlags::NativePublic;
    const uint64_t hiddenWidget =
        PropertyFlags::ExportObject | PropertyFlags::InstancedReference | PropertyFlags::ZeroConstructor | PropertyFlags::NativePublic;
    b.Property("Subtitle_FadeOut", &T::Subtitle_FadeOut, animation)
        .Property("Subtitle_FadeIn", &T::Subtitle_FadeIn, animation)
        .Property("RevealUI", &T::RevealUI, animation)
        .Property("Achievement", &T::Achievement, animation)
        .Property("AchievementBackground", &T::AchievementBackground, scriptWidget)
        .Property("AchievementPanel", &T::AchievementPanel, hiddenWidget)
        .Property("AchievementTextDisplay", &T::AchievementTextDisplay, hiddenWidget)
        .Property("BackgroundImage", &T::BackgroundImage, scriptWidget)
        .Property("CitizenLevelAmount", &T::CitizenLevelAmount, hiddenWidget)
        .Property("CitizenPointsAmount", &T::CitizenPointsAmount, hiddenWidget)
        .Property("CitizenPointsIndicator", &T::CitizenPointsIndicator, scriptWidget)
        .Property("CL_Base", &T::CL_Base, scriptWidget)
        .Property("CreditAmount", &T::CreditAmount, hiddenWidget)
        .Property("Image_1", &T::Image_1, scriptWidget)
        .Property("Image_2", &T::Image_2, scriptWidget)
        .Property("SubtitleBase", &T::SubtitleBase, scriptWidget)
        .Property("SubtitleDisplay", &T::SubtitleDisplay, hiddenWidget)
        .Property("CreditManager", &T::CreditManager, PropertyFlags::EditInstanceOnly)
        .Property("AchievementText", &T::AchievementText, PropertyFlags::EditAnywhere)
        .Property("SubtitleText", &T::SubtitleText, PropertyFlags::EditAnywhere)
        .Property("AchievementDisplay", &T::AchievementDisplay, PropertyFlags::EditAnywhere)
        .Property("CitizenManager", &T::CitizenManager, PropertyFlags::EditInstanceOnly)
        .Property("MaxCharactersOnScreen", &T::MaxCharactersOnScreen, PropertyFlags::EditDefaultsOnly)
        .Property("_StoredSubtitles", &T::_StoredSubtitles, PropertyFlags::EditDefaultsOnly)
        .Property("_SubtitleDuration", &T::_SubtitleDuration, PropertyFlags::EditDefaultsOnly)
        .Property("_SubtitleIndex", &T::_SubtitleIndex, PropertyFlags::EditDefaultsOnly)
        .Property("_SubtitleLength", &T::_SubtitleLength, PropertyFlags::EditDefaultsOnly)
        .Property("ShowSubtitles", &T::ShowSubtitles, PropertyFlags::EditAnywhere)
        .Property("SubtitleVisibility", &T::SubtitleVisibility, PropertyFlags::EditDefaultsOnly);

    // By name without regard to case, an underscore before any letter.
    const uint32_t call = FunctionFlags::Callable;
    // The binding getters are registered as pure because they only read state and return a value;
    // a getter that changes something would not belong in this group.
    const uint32_t pure = FunctionFlags::Callable | FunctionFlags::BlueprintPure;
    // ShowSubtitle registers its parameters as "Display Text" and "Time OnScreen", with spaces,
    // unlike the C++ names; code that looks parameters up by name needs these spellings.
    b.Function<&T::Construct>("Construct", {}, FunctionFlags::EngineEvent)
        .Function<&T::ExecuteUbergraph_HUD_2>("ExecuteUbergraph_HUD_2", {"EntryPoint"}, FunctionFlags::Public | FunctionFlags::Native | FunctionFlags::Final)
        .Function<&T::GenerateSubtitles>("GenerateSubtitles", {"Subtitle", "Subtitles"}, call)
        .Function<&T::Get_CitizenLevelAmount_Text_0>("Get_CitizenLevelAmount_Text_0", {}, pure)
        .Function<&T::Get_CitizenPointsAmount_Text_0>("Get_CitizenPointsAmount_Text_0", {}, pure)
        .Function<&T::Get_CitizenPointsIndicator_Percent_0>("Get_CitizenPointsIndicator_Percent_0", {}, pure)
        .Function<&T::Get_CreditAmount_Text_0>("Get_CreditAmount_Text_0", {}, pure)
        .Function<&T::HandleSubtitle>("HandleSubtitle", {"DisplayText", "Duration"}, call)
        .Function<&T::HideSubtitle>("HideSubtitle", {}, call)
        .Function<&T::HideUI>("HideUI", {}, call)
        .Function<&T::LinkCitizenSystem>("LinkCitizenSystem", {}, call)
        .Function<&T::LinkSystems>("LinkSystems", {}, call)
        .Function<&T::LinkToAchievementManager>("LinkToAchievementManager", {}, call)
        .Function<&T::LinkToCheatSystem>("LinkToCheatSystem", {}, call)
        .Function<&T::LinkToCreditSystem>("LinkToCreditSystem", {}, call)
        .Function<&T::LinkToDialogSystem>("LinkToDialogSystem", {}, call)
        .Function<&T::ProcessSubtitles>("ProcessSubtitles", {}, call)
        .Function<&T::RenderSubtitle>("RenderSubtitle", {"DisplayText"}, call)
        .Function<&T::RevealAnimation>("RevealAnimation", {}, call)
        .Function<&T::SetSubtitleVisibility>("SetSubtitleVisibility", {"ShowSubtitle"}, call)
        .Function<&T::ShowAchievement>("ShowAchievement", {"DisplayText"}, call)
        .Function<&T::ShowSubtitle>("ShowSubtitle", {"Display Text", "Time OnScreen"}, call)
        .Function<&T::ToggleSubtitles>("ToggleSubtitles", {}, call)
        .Function<&T::ToggleUIElements>("ToggleUIElements", {}, call);
}

void HUDWidget::GetUsedAssetList(std::vector<DependencyRecord>& out) { AppendUsedAssets(out, {47, 48, 49, 50, 51, 52}); }

void HUDWidget::GetDependencyList(std::vector<DependencyRecord>& out) {
    // The used assets go in first, so they precede the other dependencies in the combined list.
    GetUsedAssetList(out);
    AppendDependencies(out, {{53, Dep::Uses, 0}, {54, Dep::Uses, 0}, {55, Dep::Uses, 0}, {56, Dep::Uses, 0}, {57, Dep::Uses, 0},
                             {58, Dep::Uses, 0}, {59, Dep::Uses, 0}, {15, Dep::Uses, 0}, {21, Dep::Uses, 0}, {60, Dep::Uses, 0},
                             {28, Dep::Uses, 0}, {61, Dep::Uses, 0}, {20, Dep::Uses, 0}, {62, Dep::Uses, 0}, {16, Dep::Uses, 0},
                             {63, Dep::Uses, 0}, {64, Dep::Uses, 0}, {65, Dep::Uses, 0}, {66, Dep::Uses, 0}, {67, Dep::Uses, 0},
                             {19, Dep::Type, 0}, {29, Dep::Type, 0}});
}

// The tree, bindings and animations come from the class's widget-tree file.
void HUDWidget::InitializeClass(DynamicClass& cls) {
    // The lists must still be empty here, because the loop below appends without looking for
    // duplicates and a second run would enter each class twice.
    VESKA_ENSURE(cls.ReferencedConvertedFields.empty() && cls.MiscConvertedSubobjects.empty() && cls.DynamicBindingObjects.empty() &&
                 cls.ComponentTemplates.empty() && cls.Timelines.empty() && !cls.AnimClassImplementation);
    // These are the six game classes this widget searches the world for or casts to; a link to a
    // further class would need its entry here.
    for (Class* referenced : {CitizenSystem::StaticClass(), CreditSystem::StaticClass(), VESKA_GameInstance::StaticClass(),
                              CheatTerminal::StaticClass(), DialogController::StaticClass(), AchievementManager::StaticClass()})
        cls.ReferencedConvertedFields.push_back(referenced);
}

}  // namespace veska::game
