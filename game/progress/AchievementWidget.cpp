/*
 * Starts the pop-up's animation when the widget is constructed and afterwards keeps a reference to
 * the animation that finished last. The rest registers the properties and the two engine events by
 * name.
 */
#include "game/progress/AchievementWidget.h"

#include "engine/ui/TextBlock.h"
#include "game/module/GameTypes.h"

namespace veska::game {

AchievementWidget::AchievementWidget() {
    bCanEverTick = false;
    bCanEverPaint = false;
}

void AchievementWidget::Construct() {
    // Each construction overwrites whatever the editor put into this EditAnywhere property. The
    // text is set before the animation starts, so the line already has its content when it begins
    // to fade in.
    AchievementText = "Test";
    PlayAnimation(Achievement, 0.f, 1, EUMGSequencePlayMode::Forward, 1.f);
}

// Only the reference is stored: the end of the animation neither removes the widget nor starts
// anything else here.
void AchievementWidget::OnAnimationFinished(const ObjectRef<WidgetAnimation>& Animation) { finishedAnimation_ = Animation; }

VESKA_IMPLEMENT_GAME_CLASS(AchievementWidget, "/Game/UI/Achievement")

void AchievementWidget::RegisterReflection(ClassBuilder<AchievementWidget>& b) {
    using T = AchievementWidget;
    const uint64_t animation = PropertyFlags::BlueprintVisible | PropertyFlags::BlueprintReadOnly | PropertyFlags::ExportObject |
                               PropertyFlags::InstancedReference | PropertyFlags::ZeroConstructor | PropertyFlags::NativePublic;
    const uint64_t treeWidget =
        PropertyFlags::ExportObject | PropertyFlags::InstancedReference | PropertyFlags::ZeroConstructor | PropertyFlags::NativePublic;
    b.Property("Achievement", &T::Achievement, animation)
        .Property("TextBlock_75", &T::TextBlock_75, treeWidget)
        .Property("AchievementText", &T::AchievementText, PropertyFlags::EditAnywhere)
        .Property("NewVar_0", &T::NewVar_0, PropertyFlags::EditDefaultsOnly)
        .Property("NewVar_1", &T::NewVar_1, PropertyFlags::EditDefaultsOnly)
        .Property("K2Node_Event_Animation", &T::finishedAnimation_, PropertyFlags::Temporary);
    b.Function<&T::Construct>("Construct", {}, FunctionFlags::EngineEvent | FunctionFlags::BlueprintCosmetic)
        .Function<&T::OnAnimationFinished>("OnAnimationFinished", {"Animation"}, FunctionFlags::EngineEvent);
}

}  // namespace veska::game
