#include "UiTestWidgets.h"

#include "engine/content/WidgetTreeFile.h"
#include "engine/object/Dependency.h"
#include "engine/object/MathStructs.h"

namespace veska::test {

void (*TestScreen::onClick)(TestScreen&) = nullptr;

VESKA_IMPLEMENT_GAME_CLASS(TestScreen, "/Game/Tests/UI/TestScreen", "TestScreen_C", "Engine", 0)
void TestScreen::GetDependencyList(std::vector<DependencyRecord>&) {}
void TestScreen::GetUsedAssetList(std::vector<DependencyRecord>&) {}

void TestScreen::RegisterReflection(ClassBuilder<TestScreen>& b) {
    b.Property("OkButton", &TestScreen::OkButton, PropertyFlags::BlueprintVisible);
    b.Property("Label", &TestScreen::Label, PropertyFlags::BlueprintVisible);
    b.Property("Message", &TestScreen::Message, PropertyFlags::BlueprintVisible);
    b.Property("Cursor", &TestScreen::Cursor, PropertyFlags::BlueprintVisible);
    b.Property("Pages", &TestScreen::Pages, PropertyFlags::BlueprintVisible);
    b.Property("Bar", &TestScreen::Bar, PropertyFlags::BlueprintVisible);
    b.Property("FadeIn", &TestScreen::FadeIn, PropertyFlags::BlueprintVisible | PropertyFlags::BlueprintReadOnly);
    b.Property("MessageString", &TestScreen::MessageString, PropertyFlags::EditAnywhere);
    b.Property("CursorVisibility", &TestScreen::CursorVisibility, PropertyFlags::EditAnywhere);
    b.Property("BarPercent", &TestScreen::BarPercent, PropertyFlags::EditAnywhere);
    b.Function("Construct", &TestScreen::Construct, {}, FunctionFlags::EngineEvent);
    b.Function("GetLabelText", &TestScreen::GetLabelText, {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure);
    b.Function("OnOkClicked", &TestScreen::OnOkClicked, {}, FunctionFlags::BoundHandler);
    b.Function("OnOkHovered", &TestScreen::OnOkHovered, {}, FunctionFlags::BoundHandler);
    b.Function("PreConstruct", &TestScreen::PreConstruct, {"IsDesignTime"}, FunctionFlags::EngineEvent);
    b.Function("Tick", &TestScreen::Tick, {"MyGeometry", "InDeltaTime"}, FunctionFlags::EngineEvent);
}

Text TestScreen::GetLabelText() {
    ++GetterCalls;
    return Text::AsNumber(Clicks);
}

void TestScreen::OnOkClicked() {
    ++Clicks;
    if (onClick) onClick(*this);
}

// The tree, bindings and animation are content: tests/data/ui/TestScreen.json.
void TestScreen::InitializeClass(DynamicClass&) { AddWidgetTreeFolder(VESKA_TEST_DATA_DIR "/ui"); }

VESKA_IMPLEMENT_GAME_CLASS(BlockingScreen, "/Game/Tests/UI/BlockingScreen", "BlockingScreen_C", "Engine", 0)
void BlockingScreen::GetDependencyList(std::vector<DependencyRecord>&) {}
void BlockingScreen::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void BlockingScreen::RegisterReflection(ClassBuilder<BlockingScreen>&) {}
void BlockingScreen::InitializeClass(DynamicClass& cls) {
    auto* tree = NewObject<WidgetTree>(&cls, Name("WidgetTree"));
    auto* image = tree->ConstructWidget<Image>(Name("Blocker"));
    image->ColorAndOpacity = {0.f, 0.f, 0.f, 0.5f};
    tree->RootWidget = image;
    InitializeWidgetClass(&cls, tree, {}, {}, {});
}

VESKA_IMPLEMENT_GAME_CLASS(KindsScreen, "/Game/Tests/UI/KindsScreen", "KindsScreen_C", "Engine", 0)
void KindsScreen::GetDependencyList(std::vector<DependencyRecord>&) {}
void KindsScreen::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void KindsScreen::RegisterReflection(ClassBuilder<KindsScreen>&) {}
void KindsScreen::InitializeClass(DynamicClass&) { AddWidgetTreeFolder(VESKA_TEST_DATA_DIR "/ui"); }

}  // namespace veska::test
