/*
 * Registers the test widgets and the stand with the reflection system and gives each class its
 * content. Two screens take their trees from the shared test data folder, while the blocking one
 * builds its tree in code. The stand only names the screen class in its constructor; the widget
 * itself is made later, and the stand's two events record whether it was there. Click handling
 * counts first and then runs a hook that tests can set.
 */
#include "UiTestWidgets.h"

#include "engine/content/WidgetTreeFile.h"
#include "engine/object/Dependency.h"
#include "engine/object/MathStructs.h"

namespace veska::test {

// One pointer serves all instances and outlives each screen, so a test that sets it must clear it
// again or later tests will run its hook.
void (*TestScreen::onClick)(TestScreen&) = nullptr;

VESKA_IMPLEMENT_GAME_CLASS(TestScreen, "/Game/Tests/UI/TestScreen")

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
    b.Function<&TestScreen::Construct>("Construct", {}, FunctionFlags::EngineEvent);
    b.Function<&TestScreen::GetLabelText>("GetLabelText", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure);
    b.Function<&TestScreen::OnOkClicked>("OnOkClicked", {}, FunctionFlags::BoundHandler);
    b.Function<&TestScreen::OnOkHovered>("OnOkHovered", {}, FunctionFlags::BoundHandler);
    // Parameter names are listed in the order of the C++ parameters.
    b.Function<&TestScreen::PreConstruct>("PreConstruct", {"IsDesignTime"}, FunctionFlags::EngineEvent);
    b.Function<&TestScreen::Tick>("Tick", {"MyGeometry", "InDeltaTime"}, FunctionFlags::EngineEvent);
}

Text TestScreen::GetLabelText() {
    // Counts evaluations, so a test can tell how often the bound text was asked for, apart from
    // what it returned.
    ++GetterCalls;
    return Text::AsNumber(Clicks);
}

void TestScreen::OnOkClicked() {
    // The count goes up before the hook runs, so a hook that reads Clicks on the first click sees
    // 1.
    ++Clicks;
    if (onClick) onClick(*this);
}

// The tree, bindings and animation are content: tests/data/ui/TestScreen.json.
void TestScreen::InitializeClass(DynamicClass&) { AddWidgetTreeFolder(VESKA_TEST_DATA_DIR "/ui"); }

VESKA_IMPLEMENT_GAME_CLASS(BlockingScreen, "/Game/Tests/UI/BlockingScreen")
void BlockingScreen::RegisterReflection(ClassBuilder<BlockingScreen>&) {}
void BlockingScreen::InitializeClass(DynamicClass& cls) {
    // The tree is owned by the class, not by a screen, and is built once as part of class setup.
    auto* tree = NewObject<WidgetTree>(&cls, Name("WidgetTree"));
    auto* image = tree->ConstructWidget<Image>(Name("Blocker"));
    image->ColorAndOpacity = {0.f, 0.f, 0.f, 0.5f};
    // With the image itself as root there is no canvas slot to size it. Half-transparent black
    // still blocks the pointer, as that depends on visibility and not on opacity.
    tree->RootWidget = image;
    InitializeWidgetClass(&cls, tree, {}, {}, {});
}

VESKA_IMPLEMENT_GAME_CLASS(KindsScreen, "/Game/Tests/UI/KindsScreen")
void KindsScreen::RegisterReflection(ClassBuilder<KindsScreen>&) {}
void KindsScreen::InitializeClass(DynamicClass&) { AddWidgetTreeFolder(VESKA_TEST_DATA_DIR "/ui"); }

ScreenStand::ScreenStand() {
    // The root has to be set first, since the screen is attached to whatever GetRootComponent
    // returns below.
    SetRootComponent(CreateDefaultSubobject<SceneComponent>("DefaultSceneRoot"));
    auto* screen = CreateDefaultSubobject<WidgetComponent>("Screen");
    screen->SetupAttachment(GetRootComponent());
    screen->RelativeLocation = {0.f, 0.f, 50.f};
    // The scale turns 1000 x 500 widget units into 100 x 50 in the world; centred at height 50,
    // the screen spans 25 to 75.
    screen->RelativeScale3D = {0.1f, 0.1f, 0.1f};
    screen->SetDrawSize({1000.f, 500.f});
    screen->WidgetClass = ClassRef<UserWidget>(TestScreen::StaticClass());
    Screen = screen;
}

VESKA_IMPLEMENT_CLASS(ScreenStand, "/Script/VeskaScreenTests", "ScreenStand", "Engine", 0)
void ScreenStand::RegisterReflection(ClassBuilder<ScreenStand>& b) {
    b.Function<&ScreenStand::UserConstructionScript>("UserConstructionScript", {}, FunctionFlags::EngineEvent)
        .Function<&ScreenStand::ReceiveBeginPlay>("ReceiveBeginPlay", {}, FunctionFlags::EngineEvent);
}

}  // namespace veska::test
