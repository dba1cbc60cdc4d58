// A widget-tree file from any bytes, read for a screen class of the fuzzer's own (the members,
// getter and handlers of the test screen). An accepted tree becomes the class's template: a
// widget of it is made in the running world, shown in the viewport for a few frames, and removed.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzHarness.h"
#include "engine/content/WidgetTreeFile.h"
#include "engine/object/Registration.h"
#include "engine/ui/UserWidget.h"
#include "engine/ui/WidgetAnimation.h"
#include "engine/ui/WidgetTree.h"

namespace {

class FuzzScreen : public veska::UserWidget {
    VESKA_CLASS(FuzzScreen, veska::UserWidget)

public:
    std::string MessageString = "hello";
    veska::ESlateVisibility CursorVisibility = veska::ESlateVisibility::HitTestInvisible;
    float BarPercent = 0.5f;
    int32_t Clicks = 0;
    veska::Text GetLabelText() { return veska::Text::AsNumber(Clicks); }
    void OnOkClicked() { ++Clicks; }
    void OnOkHovered() {}
};

}  // namespace

VESKA_IMPLEMENT_CLASS(FuzzScreen, "/Script/VeskaFuzz", "FuzzScreen", "Engine", 0)
void FuzzScreen::RegisterReflection(veska::ClassBuilder<FuzzScreen>& b) {
    using veska::FunctionFlags::BoundHandler;
    b.Property("MessageString", &FuzzScreen::MessageString, veska::PropertyFlags::EditAnywhere);
    b.Property("CursorVisibility", &FuzzScreen::CursorVisibility, veska::PropertyFlags::EditAnywhere);
    b.Property("BarPercent", &FuzzScreen::BarPercent, veska::PropertyFlags::EditAnywhere);
    b.Function<&FuzzScreen::GetLabelText>("GetLabelText", {}, veska::FunctionFlags::Callable | veska::FunctionFlags::BlueprintPure);
    b.Function<&FuzzScreen::OnOkClicked>("OnOkClicked", {}, BoundHandler);
    b.Function<&FuzzScreen::OnOkHovered>("OnOkHovered", {}, BoundHandler);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace veska;
    Engine& engine = fuzz::RunningEngine();
    const std::string file = "content/ui/FuzzScreen.json";
    nlohmann::json doc;
    if (!fuzz::ParseOrExplain(data, size, file, doc)) return 0;
    std::string error;
    Class* cls = FuzzScreen::StaticClass();
    WidgetClassData read;
    if (!ReadWidgetTreeJson(doc, file, *cls, read, error)) {
        fuzz::CheckErrorLine(error, file);
        return 0;
    }
    if (!read.Tree) return 0;
    std::vector<WidgetAnimation*> animations;
    for (const auto& a : read.Animations) animations.push_back(a.Get());
    InitializeWidgetClass(cls, read.Tree.Get(), animations, read.Bindings, read.EventBindings);
    // The running game may travel during the frames, which takes the widget with its world.
    const ObjectRef<UserWidget> widget(Cast<UserWidget>(engine.CreateWidget(cls)));
    if (widget) {
        widget->AddToViewport(0);
        fuzz::RunFrames(engine, 3);
        if (widget) widget->RemoveFromParent();
    }
    return 0;
}
