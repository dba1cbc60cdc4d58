#pragma once
// The stand-alone achievement pop-up (registered as Achievement_C; not the Achievement record). When
// constructed it shows "Test" and plays its animation once: the line fades in while rising 70 units
// into place, holds, and fades out while sinking back, 3.0 s in all, then stays transparent. Its
// tree and animation come from content/ui/Achievement.json. No game code creates it; content may.
// It neither ticks nor paints on its own.
#include <string>

#include "engine/ui/UserWidget.h"

namespace veska {
class TextBlock;
}  // namespace veska

namespace veska::game {

class AchievementWidget : public UserWidget {
    VESKA_GAME_CLASS(AchievementWidget, UserWidget)

public:
    AchievementWidget();

    ObjectRef<WidgetAnimation> Achievement;
    ObjectRef<veska::TextBlock> TextBlock_75;
    std::string AchievementText;  // bound to the line's text
    ObjectRef<Widget> NewVar_0;             // read by nothing
    ObjectRef<WidgetAnimation> NewVar_1;    // read by nothing

    void Construct();
    void OnAnimationFinished(const ObjectRef<WidgetAnimation>& Animation);

private:
    ObjectRef<WidgetAnimation> finishedAnimation_;  // K2Node_Event_Animation
};

}  // namespace veska::game
