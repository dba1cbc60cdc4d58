#include "engine/app/SoakInput.h"

#include <cmath>

#include "engine/app/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/GameViewport.h"
#include "engine/ui/UserWidget.h"
#include "engine/ui/WidgetComponent.h"
#include "engine/ui/WidgetInteractionComponent.h"
#include "engine/world/PlayerController.h"
#include "engine/world/World.h"

namespace veska {
namespace {

// The cheat keys and the other keys of the input map a player may hit, and the actions.
const char* const kKeys[] = {"C", "V", "E", "P", "Escape", "LeftMouseButton"};

// The buttons a player could press: drawn, enabled, of some size, with enabled ancestors.
void CollectButtons(Widget& widget, std::vector<Widget*>& out) {
    if (!widget.IsVisible() || !widget.GetIsEnabled()) return;
    if (Cast<Button>(&widget)) {
        const Vector2D size = widget.GetCachedGeometry().GetLocalSize();
        if (size.X > 0.f && size.Y > 0.f) out.push_back(&widget);
    }
    widget.ForEachChild([&](Widget& child) { CollectButtons(child, out); });
}

Vector2D CentreOf(const Widget& widget) {
    const Geometry& g = widget.GetCachedGeometry();
    return g.LocalToAbsolute({g.Size.X * 0.5f, g.Size.Y * 0.5f});
}

}  // namespace

float SoakInput::Uniform(float lo, float hi) {
    // The top 24 bits of a draw: the same fraction whatever the standard library.
    const float unit = static_cast<float>(rng_() >> 40) / static_cast<float>(1u << 24);
    return lo + (hi - lo) * unit;
}

int SoakInput::Frames(int lo, int hi) { return lo + static_cast<int>(rng_() % static_cast<uint64_t>(hi - lo + 1)); }

void SoakInput::Next(Engine& engine, double now, std::vector<PlayInput>& out) {
    now_ = now;
    const auto add = [&](PlayInput::Kind kind, std::string name = {}, float x = 0.f, float y = 0.f) {
        PlayInput in;
        in.time = now_;
        in.kind = kind;
        in.name = std::move(name);
        in.x = x;
        in.y = y;
        out.push_back(std::move(in));
    };
    if (left_ <= 0) {
        if (walking_) {
            add(PlayInput::Kind::Move);
            walking_ = false;
        }
        Begin(engine, out);
        return;
    }
    --left_;
    ++step_;
    switch (activity_) {
        case Activity::Look:
            if (step_ % 4 == 0) add(PlayInput::Kind::Look, {}, Uniform(-8.f, 8.f), Uniform(-4.f, 4.f));
            break;
        case Activity::AimAndInteract:
            // Aimed on the first frame; pressed once the view has turned, released a little later.
            if (step_ == 1) add(PlayInput::Kind::Press, "Interact");
            else if (step_ == 4) add(PlayInput::Kind::Release, "Interact");
            break;
        case Activity::ScreenClick:
            if (step_ == 2) add(PlayInput::Kind::Click, {}, pointX_, pointY_);
            break;
        case Activity::Pause:
            if (left_ == 0) add(PlayInput::Kind::Tap, "Pause");  // and resume
            break;
        default: break;
    }
}

void SoakInput::Begin(Engine& engine, std::vector<PlayInput>& out) {
    // Weights of the activities, in the order of the enum.
    static constexpr int kWeights[] = {10, 22, 12, 26, 22, 4, 3, 1};
    static_assert(std::size(kWeights) == size_t(Activity::Count));
    int total = 0;
    for (int w : kWeights) total += w;
    int draw = static_cast<int>(rng_() % static_cast<uint64_t>(total));
    int pick = 0;
    while (draw >= kWeights[pick]) draw -= kWeights[pick++];
    activity_ = static_cast<Activity>(pick);
    step_ = 0;
    PlayInput in;
    in.time = now_;
    switch (activity_) {
        case Activity::Idle: left_ = Frames(10, 240); return;
        case Activity::Walk:
            left_ = Frames(15, 150);
            in.kind = PlayInput::Kind::Move;
            in.x = Uniform(-1.f, 1.f);
            in.y = Uniform(-1.f, 1.f);
            walking_ = true;
            break;
        case Activity::Look: left_ = Frames(4, 40); return;
        case Activity::AimAndInteract:
            left_ = Frames(6, 30);
            if (!AimAtScreen(engine, in)) {
                in.kind = PlayInput::Kind::Tap;  // nothing in view to aim at: press Interact anyway
                in.name = "Interact";
                left_ = 0;
            }
            break;
        case Activity::ScreenClick:
            left_ = Frames(3, 20);
            if (!PickScreenPoint(engine, pointX_, pointY_)) {
                const IntPoint size = engine.Viewport().GetSize();
                pointX_ = Uniform(0.f, float(size.X));
                pointY_ = Uniform(0.f, float(size.Y));
            }
            in.kind = PlayInput::Kind::Mouse;
            in.x = pointX_;
            in.y = pointY_;
            break;
        case Activity::Pause:
            left_ = Frames(2, 180);
            in.kind = PlayInput::Kind::Tap;
            in.name = "Pause";
            break;
        case Activity::Cheat:
            left_ = 1;
            in.kind = PlayInput::Kind::KeyDown;
            in.name = kKeys[rng_() % std::size(kKeys)];
            out.push_back(in);
            in.kind = PlayInput::Kind::KeyUp;  // the next frame's first input is its release
            in.time = now_ + 1.0 / 120.0;
            break;
        case Activity::Travel:
            if (travel_.empty()) {
                left_ = 0;
                return;
            }
            left_ = 1;
            in.kind = PlayInput::Kind::Open;
            in.name = travel_[rng_() % travel_.size()];
            break;
        case Activity::Count: return;
    }
    out.push_back(std::move(in));
}

// A look that turns the player's pointer to a random point of a random in-world screen (a button
// of it two times in three): the turn the controller's input scales make of it.
bool SoakInput::AimAtScreen(Engine& engine, PlayInput& look) {
    World* world = engine.GetWorld();
    PlayerController* pc = world ? world->GetFirstPlayerController() : nullptr;
    Pawn* pawn = pc ? pc->GetPawn() : nullptr;
    if (!pawn || pc->InputYawScale == 0.f || pc->InputPitchScale == 0.f) return false;
    std::vector<WidgetComponent*> screens;
    for (const ObjectRef<Actor>& actor : world->GetActors())
        if (Actor* a = actor.Get())
            for (const ObjectRef<ActorComponent>& component : a->GetComponents())
                if (auto* screen = Cast<WidgetComponent>(component.Get()); screen && screen->Space == EWidgetSpace::World && screen->IsVisibleInGame())
                    screens.push_back(screen);
    if (screens.empty()) return false;
    WidgetComponent& screen = *screens[rng_() % screens.size()];
    Vector2D point{Uniform(0.f, screen.GetDrawSize().X), Uniform(0.f, screen.GetDrawSize().Y)};
    std::vector<Widget*> buttons;
    if (UserWidget* widget = screen.GetUserWidgetObject().Get()) CollectButtons(*widget, buttons);
    if (!buttons.empty() && rng_() % 3 != 0) point = CentreOf(*buttons[rng_() % buttons.size()]);
    const WidgetInteractionComponent* pointer = pawn->FindComponentByClass<WidgetInteractionComponent>();
    const Vector from = pointer ? pointer->K2_GetComponentLocation() : pawn->K2_GetActorLocation();
    const Rotator want = FindLookAtRotation(from, screen.GetWorldLocationOfWidgetPoint(point));
    const Rotator have = pc->GetControlRotation();
    look.kind = PlayInput::Kind::Look;
    look.x = Rotator::NormalizeAxis(want.Yaw - have.Yaw) / pc->InputYawScale;
    look.y = Rotator::NormalizeAxis(want.Pitch - have.Pitch) / pc->InputPitchScale;
    return std::isfinite(look.x) && std::isfinite(look.y);
}

// The centre of a random button of the screen-space widgets, in window pixels, nine times in ten.
bool SoakInput::PickScreenPoint(Engine& engine, float& x, float& y) {
    std::vector<Widget*> buttons;
    for (UserWidget* widget : engine.Viewport().Widgets()) CollectButtons(*widget, buttons);
    if (buttons.empty() || rng_() % 10 == 0) return false;
    const Vector2D centre = CentreOf(*buttons[rng_() % buttons.size()]);
    x = centre.X;
    y = centre.Y;
    return true;
}

}  // namespace veska
