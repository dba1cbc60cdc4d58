/*
 * Both button handlers feed one numbered dispatcher, which runs Answer with that button's own pair
 * of state members. Answer stores the choice and starts a delay that names the dispatcher and an
 * entry number, so the wait comes back through the same function and ends in Leave. The remainder
 * describes the class to the object system: its properties, its callable functions and the assets
 * and classes it depends on.
 */
#include "game/menus/SubtitleRequest.h"

#include "engine/core/Check.h"
#include "engine/world/GameplayStatics.h"
#include "engine/world/PlayerController.h"
#include "game/economy/VESKA_GameInstance.h"
#include "game/menus/MenuActions.h"
#include "game/module/GameTypes.h"

namespace veska::game {

namespace {
// Shared by the delay and the registration below, so the name the wait resumes by matches the name
// the function is registered under.
constexpr const char* kEventGraph = "ExecuteUbergraph_SubtitleRequest_0";
// Entry points of the event graph.
constexpr int32_t kNoClicked = 10;
constexpr int32_t kYesClicked = 20;
// Handed to the delay as its resume point, so it must stay a case of the switch; the default case
// would drop it and the level would not open.
constexpr int32_t kLeave = 1;
// One call site for both buttons: a second answer finds the first one's wait pending.
constexpr int32_t kLeaveDelayId = 1153540390;
// A position in this class's used-asset list, not an asset table index: reordering
// GetUsedAssetList changes which asset the click plays.
constexpr int32_t kClickCue = 4;
}  // namespace

SubtitleRequest::SubtitleRequest() {
    bCanEverTick = false;
    bCanEverPaint = false;
}

void SubtitleRequest::OnNoClicked() { ExecuteUbergraph_SubtitleRequest_0(kNoClicked); }
void SubtitleRequest::OnYesClicked() { ExecuteUbergraph_SubtitleRequest_0(kYesClicked); }

void SubtitleRequest::ExecuteUbergraph_SubtitleRequest_0(int32_t EntryPoint) {
    switch (EntryPoint) {
        case kNoClicked: Answer(false, K2Node_DynamicCast_AsVESKA_Game_Instance, K2Node_DynamicCast_bSuccess); break;
        case kYesClicked: Answer(true, K2Node_DynamicCast_AsVESKA_Game_Instance2, K2Node_DynamicCast_bSuccess2); break;
        case kLeave: Leave(); break;
        default: break;
    }
}

// The references write into the clicked button's members, so a "Yes" after a "No" leaves the first
// pair as it was. A failed cast returns before the sound and the delay.
void SubtitleRequest::Answer(bool showSubtitles, ObjectRef<VESKA_GameInstance>& instance, bool& success) {
    instance = Cast<VESKA_GameInstance>(GetGameInstance(this));
    success = static_cast<bool>(instance);
    if (!success) return;
    // The cast result and the validity test are separate: an instance that fails IsValid skips
    // only the write, and the click and the delay still follow.
    if (VESKA_GameInstance* live = instance.Get(); IsValid(live)) live->ShowSubtitles = showSubtitles;
    PlayMenuSound(*this, StaticClass(), kClickCue);
    StartMenuLeaveDelay(*this, kEventGraph, kLeave, kLeaveDelayId);
}

// A missing first player skips only the cursor change; the level opens either way.
void SubtitleRequest::Leave() {
    RemoveAllWidgets(this);
    if (PlayerController* player = GetPlayerController(this, 0); IsValid(player)) player->bShowMouseCursor = false;
    OpenLevel(this, "Apartment_PERSISTENT", true, "");
}

// ---- Registration ----

VESKA_IMPLEMENT_GAME_CLASS(SubtitleRequest, "/Game/UI/Menus/SubtitleRequest")

void SubtitleRequest::RegisterReflection(ClassBuilder<SubtitleRequest>& b) {
    using T = SubtitleRequest;
    // The five widget names must match the widget tree, which binds by name. The cast results are
    // registered as temporary instead.
    const uint64_t widget = PropertyFlags::WidgetVariable;
    const uint64_t temp = PropertyFlags::Temporary;
    b.Property("Image_1", &T::Image_1, widget)
        .Property("Image_2", &T::Image_2, widget)
        .Property("Image_29", &T::Image_29, widget)
        .Property("SubtitlesNo", &T::SubtitlesNo, widget)
        .Property("SubtitlesYes", &T::SubtitlesYes, widget)
        .Property("K2Node_DynamicCast_AsVESKA_Game_Instance", &T::K2Node_DynamicCast_AsVESKA_Game_Instance, temp)
        .Property("K2Node_DynamicCast_bSuccess", &T::K2Node_DynamicCast_bSuccess, temp)
        .Property("K2Node_DynamicCast_AsVESKA_Game_Instance2", &T::K2Node_DynamicCast_AsVESKA_Game_Instance2, temp)
        .Property("K2Node_DynamicCast_bSuccess2", &T::K2Node_DynamicCast_bSuccess2, temp);
    const uint32_t handler = FunctionFlags::BoundHandler;
    b.Function<&T::OnNoClicked>("BndEvt__SubtitlesNo_K2Node_ComponentBoundEvent_67_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .Function<&T::OnYesClicked>("BndEvt__SubtitlesYes_K2Node_ComponentBoundEvent_50_OnButtonClickedEvent__DelegateSignature", {}, handler)
        .Function<&T::ExecuteUbergraph_SubtitleRequest_0>(kEventGraph, {"EntryPoint"}, FunctionFlags::Public | FunctionFlags::Native | FunctionFlags::Final);
}

void SubtitleRequest::GetUsedAssetList(std::vector<DependencyRecord>& out) { AppendUsedAssets(out, {169, 178, 170, 171, 172}); }

// Used assets come first, then the other entries. Only 127 and 55 carry a default-object flag.
void SubtitleRequest::GetDependencyList(std::vector<DependencyRecord>& out) {
    GetUsedAssetList(out);
    AppendDependencies(out, {{53, Dep::Uses, 0}, {16, Dep::Uses, 0}, {127, Dep::Uses, Dep::Creates}, {55, Dep::Uses, Dep::Creates},
                             {183, Dep::Uses, 0}, {14, Dep::Uses, 0}, {20, Dep::Uses, 0}, {62, Dep::Type, 0}, {131, Dep::Uses, 0},
                             {15, Dep::Uses, 0}, {29, Dep::Type, 0}, {19, Dep::Type, 0}});
}

// The tree comes from the class's widget-tree file.
void SubtitleRequest::InitializeClass(DynamicClass& cls) {
    // The list has to be empty on entry, since this adds its single class, the one Answer casts
    // to.
    VESKA_ENSURE(cls.ReferencedConvertedFields.empty());
    cls.ReferencedConvertedFields.push_back(VESKA_GameInstance::StaticClass());
}

}  // namespace veska::game
