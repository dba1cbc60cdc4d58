#include "UiTestWidgets.h"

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

// The tree: a 1000 x 500 canvas; the button at (100, 100) 200 x 50 with the cursor image over it;
// a switcher of two pages at (400, 0); a bar at (0, 480).
void TestScreen::InitializeClass(DynamicClass& cls) {
    auto* tree = NewObject<WidgetTree>(&cls, Name("WidgetTree"));
    auto* root = tree->ConstructWidget<CanvasPanel>(Name("Root"));
    tree->RootWidget = root;

    auto* ok = tree->ConstructWidget<Button>(Name("OkButton"));
    CanvasPanelSlot* okSlot = root->AddChildToCanvas(ok);
    okSlot->SetPosition({100.f, 100.f});
    okSlot->SetSize({200.f, 50.f});
    auto* label = tree->ConstructWidget<TextBlock>(Name("Label"));
    ok->SetContent(label);

    auto* pages = tree->ConstructWidget<WidgetSwitcher>(Name("Pages"));
    CanvasPanelSlot* pagesSlot = root->AddChildToCanvas(pages);
    pagesSlot->SetPosition({400.f, 0.f});
    pagesSlot->SetSize({600.f, 400.f});
    auto* page0 = tree->ConstructWidget<CanvasPanel>(Name("Page0"));
    auto* message = tree->ConstructWidget<TextBlock>(Name("Message"));
    page0->AddChildToCanvas(message)->SetSize({300.f, 40.f});
    pages->AddChild(page0);
    auto* page1 = tree->ConstructWidget<Image>(Name("Page1"));
    pages->AddChild(page1);

    auto* bar = tree->ConstructWidget<ProgressBar>(Name("Bar"));
    CanvasPanelSlot* barSlot = root->AddChildToCanvas(bar);
    barSlot->SetPosition({0.f, 480.f});
    barSlot->SetSize({200.f, 20.f});

    auto* cursor = tree->ConstructWidget<Image>(Name("Cursor"));
    cursor->Visibility = ESlateVisibility::HitTestInvisible;
    cursor->Brush.ImageSize = {36.f, 57.f};
    CanvasPanelSlot* cursorSlot = root->AddChildToCanvas(cursor);
    cursorSlot->SetPosition({150.f, 110.f});
    cursorSlot->SetSize({36.f, 57.f});

    auto* fade = NewObject<WidgetAnimation>(&cls, Name("FadeIn_INST"));
    fade->EndTime = 1.f;
    WidgetAnimationSection& s = fade->AddColorTrack(Name("Message"), Name("ColorAndOpacity"), 0.f, 1.f, EMovieSceneCompletionMode::KeepState);
    s.Channels[ColorChannel::Alpha].AddKey(0.f, 0.f, ERichCurveInterpMode::Linear);
    s.Channels[ColorChannel::Alpha].AddKey(1.f, 1.f, ERichCurveInterpMode::Linear);

    InitializeWidgetClass(&cls, tree, {fade},
                          {{Name("Label"), Name("Text"), Name("GetLabelText"), EWidgetBindingKind::Function},
                           {Name("Message"), Name("Text"), Name("MessageString"), EWidgetBindingKind::Property},
                           {Name("Cursor"), Name("Visibility"), Name("CursorVisibility"), EWidgetBindingKind::Property},
                           {Name("Bar"), Name("Percent"), Name("BarPercent"), EWidgetBindingKind::Property},
                           {Name("Missing"), Name("Text"), Name("MessageString"), EWidgetBindingKind::Property}},
                          {{Name("OkButton"), Name("OnClicked"), Name("OnOkClicked")},
                           {Name("OkButton"), Name("OnHovered"), Name("OnOkHovered")},
                           {Name("NoSuchButton"), Name("OnClicked"), Name("OnOkClicked")}});
}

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

}  // namespace veska::test
