#pragma once
// A small user widget class for the widget-layer tests: a canvas with a button, a text, a cursor
// image over the button, a switcher of two pages and bindings to members and a getter; and a stand
// that shows it in the world.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/UserWidget.h"
#include "engine/ui/WidgetComponent.h"
#include "engine/ui/WidgetSwitcher.h"
#include "engine/world/Actor.h"

namespace veska::test {

class TestScreen : public UserWidget {
    VESKA_GAME_CLASS(TestScreen, UserWidget)
    static void InitializeClass(DynamicClass& cls);

public:
    ObjectRef<Button> OkButton;
    ObjectRef<TextBlock> Label;
    ObjectRef<TextBlock> Message;
    ObjectRef<Image> Cursor;
    ObjectRef<WidgetSwitcher> Pages;
    ObjectRef<ProgressBar> Bar;
    ObjectRef<WidgetAnimation> FadeIn;

    std::string MessageString = "hello";
    ESlateVisibility CursorVisibility = ESlateVisibility::HitTestInvisible;
    float BarPercent = 0.f;
    int32_t Clicks = 0;
    int32_t Hovers = 0;
    int32_t Constructs = 0;
    int32_t PreConstructs = 0;
    int32_t GetterCalls = 0;
    float TickedTime = 0.f;
    // Set by a test: what the click handler does besides counting.
    static void (*onClick)(TestScreen&);

    Text GetLabelText();
    void OnOkClicked();
    void OnOkHovered() { ++Hovers; }
    void Construct() { ++Constructs; }
    void PreConstruct(bool IsDesignTime) { PreConstructs += IsDesignTime ? 100 : 1; }
    void Tick(Geometry MyGeometry, float InDeltaTime) { TickedTime += InDeltaTime; (void)MyGeometry; }
};

// A screen whose root is a full-size visible image (an overlay that blocks what is beneath).
class BlockingScreen : public UserWidget {
    VESKA_GAME_CLASS(BlockingScreen, UserWidget)
    static void InitializeClass(DynamicClass& cls);
};

// A screen without members whose tree (tests/data/ui/KindsScreen.json) uses every widget and slot kind.
class KindsScreen : public UserWidget {
    VESKA_GAME_CLASS(KindsScreen, UserWidget)
    static void InitializeClass(DynamicClass& cls);
};

// The test screen on a stand: the widget component sits 50 units up, facing the actor's forward
// axis, 1000 x 500 widget units at 0.1 world units each (100 x 50 in the world). Seen along the
// stand's forward axis from either side, widget x runs along world -Y and widget y down world Z.
class ScreenStand : public Actor {
    VESKA_CLASS(ScreenStand, Actor)

public:
    ScreenStand();
    ObjectRef<WidgetComponent> Screen;
    // What the actor's own events saw of the widget.
    bool WidgetAtConstruction = true;
    int32_t ConstructsAtBeginPlay = -1;
    void UserConstructionScript() { WidgetAtConstruction = static_cast<bool>(Screen->GetUserWidgetObject()); }
    void ReceiveBeginPlay() {
        auto* w = Cast<TestScreen>(Screen->GetUserWidgetObject().Get());
        ConstructsAtBeginPlay = w ? w->Constructs : -1;
    }
};

}  // namespace veska::test
