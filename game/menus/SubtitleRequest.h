#pragma once
// The question before a new game: "Yes" or "No" writes the game instance's ShowSubtitles, plays the
// click and, 0.15 s after the first answer, clears the viewport, hides the mouse cursor and opens
// "Apartment_PERSISTENT". A click during the wait writes its answer and plays the click again but
// neither restarts nor repeats the leave. Without the game's instance a click does nothing. There is
// no way back to the main menu. The tree is content/ui/SubtitleRequest.json.
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UserWidget.h"

namespace veska::game {

class VESKA_GameInstance;

class SubtitleRequest : public UserWidget {
    VESKA_GAME_CLASS(SubtitleRequest, UserWidget)
    static void GetUsedAssetList(std::vector<DependencyRecord>& out);
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void InitializeClass(DynamicClass& cls);

public:
    SubtitleRequest();

    // ---- Widgets of the tree, bound by name ----
    ObjectRef<Image> Image_1;   // footer
    ObjectRef<Image> Image_2;   // header
    ObjectRef<Image> Image_29;  // background
    ObjectRef<Button> SubtitlesNo;
    ObjectRef<Button> SubtitlesYes;

    // ---- Event-graph state: each button's type test of the game instance, kept between clicks ----
    ObjectRef<VESKA_GameInstance> K2Node_DynamicCast_AsVESKA_Game_Instance;  // "No"
    bool K2Node_DynamicCast_bSuccess = false;
    ObjectRef<VESKA_GameInstance> K2Node_DynamicCast_AsVESKA_Game_Instance2;  // "Yes"
    bool K2Node_DynamicCast_bSuccess2 = false;

    // ---- Bound handlers, in the order of their virtual slots ----
    virtual void OnNoClicked();
    virtual void OnYesClicked();

    // The answers and the leave the wait resumes at.
    void ExecuteUbergraph_SubtitleRequest_0(int32_t EntryPoint);

private:
    void Answer(bool showSubtitles, ObjectRef<VESKA_GameInstance>& instance, bool& success);
    void Leave();
};

}  // namespace veska::game
