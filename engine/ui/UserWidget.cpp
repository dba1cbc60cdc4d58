/*
 * Gives each user widget its own copy of the tree its class describes, then shows, ticks and
 * animates it. The template comes from the class or its nearest ancestor that has one, and the
 * installed source is asked where C++ recorded none. Initialize copies the tree and connects
 * members, events and bindings, so it has to run before anything that needs a root widget. Going
 * on screen fires the construct events, and each tick advances animations, then nested user
 * widgets, then the script Tick. Those passes share one cached list of nested widgets, rebuilt
 * when a tree changes shape or this tree or its root is replaced.
 */
#include "engine/ui/UserWidget.h"

#include <algorithm>

#include "engine/object/CallByName.h"
#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "engine/object/MathStructs.h"
#include "engine/ui/GameViewport.h"

namespace veska {

VESKA_IMPLEMENT_CLASS(UserWidget, "/Script/UMG", "UserWidget", "Engine", 0)
void UserWidget::RegisterReflection(ClassBuilder<UserWidget>& b) {
    // Bindings find members and getters through the strings registered here, not through the C++
    // names, so renaming a string breaks the records that use it.
    b.Property("ColorAndOpacity", &UserWidget::ColorAndOpacity, PropertyFlags::EditAnywhere);
    b.Property("bCanEverTick", &UserWidget::bCanEverTick, PropertyFlags::Edit | PropertyFlags::DisableEditOnInstance);
    b.Property("bCanEverPaint", &UserWidget::bCanEverPaint, PropertyFlags::Edit | PropertyFlags::DisableEditOnInstance);
    b.Property("WidgetTree", &UserWidget::Tree, PropertyFlags::InstancedReference | PropertyFlags::Transient);
    b.Function<&UserWidget::AddToViewport>("AddToViewport", {"ZOrder"}, FunctionFlags::Callable);
    b.Function<&UserWidget::GetAnimationCurrentTime>("GetAnimationCurrentTime", {"InAnimation"},
               FunctionFlags::Callable | FunctionFlags::BlueprintPure);
    b.Function<&UserWidget::IsAnimationPlaying>("IsAnimationPlaying", {"InAnimation"},
               FunctionFlags::Callable | FunctionFlags::BlueprintPure);
    b.Function<&UserWidget::IsInViewport>("IsInViewport", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure);
    b.Function<&UserWidget::PlayAnimation>("PlayAnimation", {"InAnimation", "StartAtTime", "NumLoopsToPlay", "PlayMode", "PlaybackSpeed"},
               FunctionFlags::Callable);
    b.Function<&UserWidget::RemoveFromViewport>("RemoveFromViewport", {}, FunctionFlags::Callable);
    b.Function<&UserWidget::SetColorAndOpacity>("SetColorAndOpacity", {"InColorAndOpacity"}, FunctionFlags::Callable);
    b.Function<&UserWidget::StopAnimation>("StopAnimation", {"InAnimation"}, FunctionFlags::Callable);
}

namespace {
// A class already asked of the source, with the error of the load (empty: loaded or nothing there).
struct WidgetClassLoad final : ClassExtension {
    std::string error;
};
// Installed once at start-up (by the content layer's static initialiser), like a registration.
WidgetClassSource*& Source() {
    static WidgetClassSource* source = nullptr;
    return source;
}

// Asks the source at most once per class: a template or a load record on the class ends later
// calls early. While no source is installed nothing is recorded, so a class looked up too soon is
// asked again later.
void LoadFromSource(const Class* cls) {
    if (!Source() || !dynamic_cast<const DynamicClass*>(cls) || cls->FindExtension<WidgetClassData>() || cls->FindExtension<WidgetClassLoad>())
        return;
    auto* mutableClass = const_cast<Class*>(cls);
    mutableClass->GetDefaultObject();  // the class initialisation: used assets, and any template built in C++
    // Checked a second time because creating the default object may have recorded a template
    // through InitializeWidgetClass, and that one wins over the source.
    if (cls->FindExtension<WidgetClassData>()) return;
    // The record goes on the class before the load starts, so a failed or empty load is remembered
    // too, and a lookup of the same class from inside the load does not start another.
    std::string& error = mutableClass->SetExtension(std::make_unique<WidgetClassLoad>()).error;
    auto data = std::make_unique<WidgetClassData>();
    if (!Source()->LoadWidgetClass(*mutableClass, *data, error)) {
        log::Write(log::Level::Error, "LogContent", error);
        return;
    }
    // With no tree only the load record stays behind, and FindWidgetClassData goes on to the
    // superclass.
    if (data->Tree) mutableClass->SetExtension(std::move(data));
}
}  // namespace

void SetWidgetClassSource(WidgetClassSource* source) { Source() = source; }

// Triggers the load itself, so the answer does not depend on whether a widget of the class was
// created before. A class whose template was recorded by C++ has no load record and reports an
// empty error.
std::string WidgetClassLoadError(Class& cls) {
    LoadFromSource(&cls);
    const WidgetClassLoad* load = cls.FindExtension<WidgetClassLoad>();
    return load ? load->error : std::string();
}

// Leaves the record's ColorAndOpacity unset, so instances of a class set up this way keep the tint
// they already have.
void InitializeWidgetClass(Class* cls, veska::WidgetTree* tree, std::vector<WidgetAnimation*> animations,
                           std::vector<WidgetPropertyBindingRecord> bindings, std::vector<WidgetEventBindingRecord> eventBindings) {
    auto data = std::make_unique<WidgetClassData>();
    data->Tree = tree;
    for (WidgetAnimation* a : animations) data->Animations.push_back(a);
    data->Bindings = std::move(bindings);
    data->EventBindings = std::move(eventBindings);
    cls->SetExtension(std::move(data));
}

// The nearest template wins as a whole: a subclass with its own tree inherits none of its parent's
// animations or bindings. Returns null when no class up the chain has one.
const WidgetClassData* FindWidgetClassData(const Class* cls) {
    for (const Class* c = cls; c; c = c->GetSuperClass()) {
        LoadFromSource(c);
        if (const WidgetClassData* data = c->FindExtension<WidgetClassData>()) return data;
    }
    return nullptr;
}

UserWidget* CreateWidget(Object* outer, Class* widgetClass) {
    if (!widgetClass || !widgetClass->IsChildOf(UserWidget::StaticClass())) return nullptr;
    widgetClass->GetDefaultObject();  // runs the class initialisation that records the template
    auto* widget = Cast<UserWidget>(NewObjectOfClass(widgetClass, outer));
    if (widget) widget->Initialize();
    return widget;
}

// The user widget itself takes no hits but its children still can, so one that fills the screen
// does not swallow clicks on its empty areas.
UserWidget::UserWidget() { Visibility = ESlateVisibility::SelfHitTestInvisible; }

void UserWidget::Initialize() {
    // The default object is never given a tree. The flag is set before the lookup, so a class
    // found without a template is not tried again for this instance.
    if (initialized_ || IsDefaultObject()) return;
    initialized_ = true;
    const WidgetClassData* data = FindWidgetClassData(GetClass());
    // Without a template root, Tree stays as it was and no member, event or binding is connected.
    if (!data || !data->Tree || !data->Tree->RootWidget) return;
    if (data->ColorAndOpacity) ColorAndOpacity = *data->ColorAndOpacity;
    auto* tree = NewObject<veska::WidgetTree>(this, Name("WidgetTree"));
    tree->RootWidget = DuplicateWidgetTree(*data->Tree->RootWidget, tree);
    Tree = tree;

    // Members named like a tree widget (or an animation) refer to this instance's one.
    for (const Class* c = GetClass(); c && c != UserWidget::StaticClass(); c = c->GetSuperClass()) {
        for (const auto& p : c->OwnProperties()) {
            const TypeDesc& type = p->Type();
            if (type.kind != TypeKind::Object || !type.objectClass || !type.setObject) continue;
            Class* target = type.objectClass();
            if (target->IsChildOf(Widget::StaticClass())) {
                Widget* w = tree->FindWidget(p->GetFName());
                // A matching name is not enough: the widget must also be of the member's declared
                // class, otherwise the member keeps its value.
                if (w && w->IsA(target)) type.setObject(p->ValuePtr(this), w);
            } else if (target->IsChildOf(WidgetAnimation::StaticClass())) {
                for (const ObjectRef<WidgetAnimation>& a : data->Animations) {
                    if (!a) continue;
                    const std::string& n = a->GetName();
                    // An animation named "Fade_INST" fills a member named "Fade". The member
                    // refers to the class's shared animation, not to a copy; what differs per
                    // instance is kept in playbacks_.
                    if (n == p->GetName() || n == p->GetName() + "_INST") type.setObject(p->ValuePtr(this), a.Get());
                }
            }
        }
    }
    // Event bindings; an entry naming a widget or delegate that is not there is skipped.
    for (const WidgetEventBindingRecord& e : data->EventBindings) {
        Widget* w = tree->FindWidget(e.WidgetName);
        Property* p = w ? w->FindProperty(e.DelegateName) : nullptr;
        auto* delegate = p ? p->ValuePtrAs<MulticastDelegate>(static_cast<Object*>(w)) : nullptr;
        if (delegate) delegate->AddDynamic(this, e.FunctionName);
    }
    for (const WidgetPropertyBindingRecord& b : data->Bindings) {
        // The source is passed as a handle that RefreshBindings resolves at each read, so a
        // binding whose user widget is gone is skipped.
        if (Widget* w = tree->FindWidget(b.WidgetName)) w->AddBinding({ObjectHandle(this), b.PropertyName, b.SourceName, b.Kind});
    }
    // User widgets inside the tree build their own trees.
    // A tree that holds its own class, directly or through others, would build forever: the
    // nested widget that closes the loop stays without a tree.
    static std::vector<const Class*> building;
    // The stack is shared by all instances and holds the classes whose nested widgets are being
    // initialised right now. If A holds B and B holds A, it reads {A, B} when B reaches its inner
    // A, which is then refused. Two siblings of one class are fine, because the first pops its
    // entry before the second starts. Push and pop must stay paired, or later widgets of the class
    // would be refused.
    building.push_back(GetClass());
    ForEachNestedUserWidget([&](UserWidget& nested) {
        if (std::find(building.begin(), building.end(), nested.GetClass()) != building.end()) {
            log::Write(log::Level::Error, "LogContent",
                       "the widget tree of " + GetClass()->GetName() + " holds " + nested.GetClass()->GetName() + ", which holds it");
            return;
        }
        nested.Initialize();
    });
    building.pop_back();
}

// Calls fn for the user widgets directly in this tree. Tree and root are compared as well as the
// shape version, because assigning them, as Initialize does, does not by itself move the version.
void UserWidget::ForEachNestedUserWidget(const std::function<void(UserWidget&)>& fn) const {
    Widget* root = GetRootWidget();
    const ObjectHandle rootHandle(root);
    if (!nested_.valid || nested_.shapeVersion != WidgetTreeShapeVersion() || !(nested_.tree == Tree.Handle()) ||
        !(nested_.root == rootHandle)) {
        nested_.valid = true;
        nested_.shapeVersion = WidgetTreeShapeVersion();
        nested_.tree = Tree.Handle();
        nested_.root = rootHandle;
        nested_.widgets.clear();
        // The user widgets directly in this tree; each looks after the ones in its own.
        std::function<void(Widget&)> walk = [&](Widget& w) {
            if (auto* u = Cast<UserWidget>(&w)) {
                nested_.widgets.push_back(ObjectHandle(u));
                return;
            }
            w.ForEachChild(walk);
        };
        if (root) walk(*root);
    }
    // By index and through handles: a handler may change trees (and this list) while it runs.
    for (size_t i = 0; i < nested_.widgets.size(); ++i) {
        // The handle is copied because fn may cause the list to be refilled, and a widget
        // destroyed by an earlier call resolves to null here and is passed over.
        const ObjectHandle handle = nested_.widgets[i];
        if (auto* u = static_cast<UserWidget*>(handle.Get())) fn(*u);
    }
}

Widget* UserWidget::GetRootWidget() const { return Tree ? Tree->RootWidget.Get() : nullptr; }

Widget* UserWidget::GetWidgetFromName(Name name) const { return Tree ? Tree->FindWidget(name) : nullptr; }

void UserWidget::AddToViewport(int32_t zOrder) {
    GameViewport* viewport = GameViewportOf(this);
    if (!viewport) {
        log::Write(log::Level::Warning, "UI", "The widget '" + GetName() + "' cannot be added to the screen: its world runs in no engine.");
        return;
    }
    if (!viewport->AddWidget(this, zOrder)) {
        log::Write(log::Level::Warning, "UI", "The widget '" + GetName() + "' was already added to the screen.");
        return;
    }
    events::Record("widget", "shown " + GetClass()->GetName());
    // A widget that is already constructed is not constructed twice. ReleaseFromDisplay clears the
    // flag on removal, so showing the widget again runs both events again.
    if (!constructed_) ConstructForDisplay();
}

void UserWidget::RemoveFromParent() {
    // The viewport is tried first; when it does not hold this widget, the base version takes it
    // out of its parent panel.
    if (GameViewport* viewport = GameViewportOf(this); viewport && viewport->RemoveWidget(this)) {
        events::Record("widget", "removed " + GetClass()->GetName());
        ReleaseFromDisplay();
        return;
    }
    Widget::RemoveFromParent();
}

bool UserWidget::IsInViewport() const {
    const GameViewport* viewport = GameViewportOf(this);
    return viewport && viewport->Contains(this);
}

void UserWidget::ConstructForDisplay() {
    ForEachNestedUserWidget([](UserWidget& nested) {
        if (!nested.constructed_) nested.ConstructForDisplay();
    });
    // Set before the events run, so an AddToViewport called from one of them does not construct
    // the widget a second time.
    constructed_ = true;
    CallEventIfImplemented(this, "PreConstruct", Arg("IsDesignTime", false));
    CallEventIfImplemented(this, "Construct");
}

void UserWidget::ReleaseFromDisplay() {
    constructed_ = false;
    ForEachNestedUserWidget([](UserWidget& nested) { nested.constructed_ = false; });
}

void UserWidget::TickWidget(const Geometry& geometry, float deltaTime) {
    // Walked by index because Finish runs a script event that may call PlayAnimation and grow
    // playbacks_, which can move its elements. For the same reason p is not used after Finish.
    for (size_t i = 0; i < playbacks_.size(); ++i) {
        Playback& p = playbacks_[i];
        if (!p.playing || !p.animation) continue;
        const WidgetAnimation& a = *p.animation;
        const float length = a.EndTime - a.StartTime;
        p.time += (p.reverse ? -deltaTime : deltaTime) * p.speed;
        bool finished = false;
        // Past an end: loop, bounce or stop there.
        while (!finished && (p.reverse ? p.time < a.StartTime : p.time > a.EndTime)) {
            // A count of 1 is the last pass and 0 never runs out. An animation of no length stops
            // at once even when endless, since adding a zero length would keep this loop going
            // forever.
            if (p.loopsLeft == 1 || length <= 0.f) {
                p.time = p.reverse ? a.StartTime : a.EndTime;
                finished = true;
            } else {
                // A long frame can use up several loops. With a range of 0 to 2, three loops left
                // and a time of 4.5, the first pass gives 2.5 with two left and the second gives
                // 0.5 with one left, where playing goes on.
                if (p.loopsLeft > 1) --p.loopsLeft;
                if (p.pingPong) {
                    // The overshoot is mirrored at the end that was passed: with an end of 2, a
                    // time of 2.3 becomes 1.7 and runs backwards. Each bounce uses one loop, so
                    // going there and back takes two.
                    p.time = p.reverse ? 2.f * a.StartTime - p.time : 2.f * a.EndTime - p.time;
                    p.reverse = !p.reverse;
                } else {
                    p.time += p.reverse ? length : -length;
                }
            }
        }
        // Evaluated before Finish, so the end values are applied first and Finish can then put
        // back the tracks that restore their state.
        Evaluate(p);
        if (finished) Finish(playbacks_[i]);
    }
    // Nested widgets get the geometry kept from their last paint. This comes before the
    // bCanEverTick test, so switching off this widget's script Tick does not stop the ones inside
    // it.
    ForEachNestedUserWidget([&](UserWidget& nested) { nested.TickWidget(nested.GetCachedGeometry(), deltaTime); });
    if (!bCanEverTick) return;
    // Names made once: every shown user widget ticks every frame.
    static const Name kTick("Tick"), kMyGeometry("MyGeometry"), kInDeltaTime("InDeltaTime");
    CallEventIfImplemented(this, kTick, CallArg<Geometry>{kMyGeometry, geometry}, CallArg<float>{kInDeltaTime, deltaTime});
}

// There is one playback per animation, kept after it ends and reused by the next PlayAnimation.
// The pointer holds only until playbacks_ grows.
UserWidget::Playback* UserWidget::FindPlayback(const WidgetAnimation* animation) {
    for (Playback& p : playbacks_)
        if (p.animation == animation) return &p;
    return nullptr;
}

const UserWidget::Playback* UserWidget::FindPlayback(const WidgetAnimation* animation) const {
    for (const Playback& p : playbacks_)
        if (p.animation == animation) return &p;
    return nullptr;
}

void UserWidget::PlayAnimation(ObjectRef<WidgetAnimation> animationRef, float startAtTime, int32_t numLoops, EUMGSequencePlayMode mode, float speed) {
    WidgetAnimation* animation = animationRef.Get();
    if (!animation) return;
    Playback* p = FindPlayback(animation);
    if (!p) {
        playbacks_.push_back({});
        p = &playbacks_.back();
        p->animation = animation;
    }
    p->reverse = mode == EUMGSequencePlayMode::Reverse;
    p->pingPong = mode == EUMGSequencePlayMode::PingPong;
    p->speed = speed;
    // A zero or negative count becomes 0, which TickWidget treats as endless.
    p->loopsLeft = std::max(numLoops, 0);
    // The start offset is measured from the end where playing begins: with a range of 1 to 4 and
    // an offset of 0.5, forward starts at 1.5 and reverse at 3.5. The clamp below keeps larger
    // offsets in range and needs EndTime to be no smaller than StartTime.
    p->time = p->reverse ? animation->EndTime - startAtTime : animation->StartTime + startAtTime;
    p->time = std::clamp(p->time, animation->StartTime, animation->EndTime);
    p->playing = true;
    // What the widgets hold now: the values of channels without keys, and what RestoreState restores.
    p->captures.clear();
    for (const WidgetAnimationBinding& b : animation->Bindings) {
        Widget* w = GetWidgetFromName(b.WidgetName);
        // A missing widget still gets an entry, with no values, because Evaluate and Finish match
        // captures to tracks purely by counting in this order.
        for (const WidgetAnimationTrack& t : b.Tracks)
            p->captures.push_back({ObjectHandle(w), w ? ReadTrackValues(t, *w) : std::vector<float>{}});
    }
    // The handler may start other animations and grow playbacks_, leaving p dangling, so the
    // playback is looked up again before it is evaluated.
    CallAnimationEvent("OnAnimationStarted", animation);
    // The first evaluation happens at once: the start values apply from this frame on.
    if (Playback* again = FindPlayback(animation)) Evaluate(*again);
}

void UserWidget::Evaluate(Playback& p) {
    const WidgetAnimation* a = p.animation.Get();
    if (!a) return;
    size_t k = 0;
    for (const WidgetAnimationBinding& b : a->Bindings) {
        for (const WidgetAnimationTrack& t : b.Tracks) {
            // Captures date from the last PlayAnimation; if the animation has more tracks than
            // that, the extra ones are left alone.
            if (k >= p.captures.size()) return;
            const WidgetAnimationCapture& c = p.captures[k++];
            if (auto* w = static_cast<Widget*>(c.widget.Get())) EvaluateTrack(t, p.time, *w, c.startValues);
        }
    }
}

void UserWidget::Finish(Playback& p) {
    // Cleared before the event, so a handler sees the animation as stopped, and one that plays it
    // again is not overruled afterwards.
    p.playing = false;
    WidgetAnimation* a = p.animation.Get();
    if (!a) return;
    size_t k = 0;
    for (const WidgetAnimationBinding& b : a->Bindings)
        for (const WidgetAnimationTrack& t : b.Tracks) {
            if (k >= p.captures.size()) break;
            const WidgetAnimationCapture& c = p.captures[k++];
            // The last section of a track decides whether its widget returns to the captured
            // values; a track without sections keeps its end values.
            const bool restore = !t.Sections.empty() && t.Sections.back().CompletionMode == EMovieSceneCompletionMode::RestoreState;
            if (auto* w = static_cast<Widget*>(c.widget.Get()); w && restore) WriteTrackValues(t, *w, c.startValues);
        }
    // Comes last because the handler may grow playbacks_, after which p must not be touched.
    CallAnimationEvent("OnAnimationFinished", a);
}

void UserWidget::CallAnimationEvent(const char* name, WidgetAnimation* animation) {
    CallEventIfImplemented(this, name, Arg("Animation", ObjectRef<WidgetAnimation>(animation)));
}

void UserWidget::StopAnimation(ObjectRef<WidgetAnimation> animation) {
    // Freezes the animation where it is: widgets keep their current values, nothing is restored
    // and OnAnimationFinished does not fire.
    if (Playback* p = FindPlayback(animation.Get()); p && p->playing) p->playing = false;
}

bool UserWidget::IsAnimationPlaying(ObjectRef<WidgetAnimation> animation) const {
    const Playback* p = FindPlayback(animation.Get());
    return p && p->playing;
}

float UserWidget::GetAnimationCurrentTime(ObjectRef<WidgetAnimation> animation) const {
    const Playback* p = FindPlayback(animation.Get());
    // A stopped or finished animation still reports its last time; 0 is the answer for one never
    // played on this widget.
    return p ? p->time : 0.f;
}

// The caller must pass a UserWidget, as the cast is not checked. The tree is not copied, since a
// nested copy builds its own in Initialize.
void UserWidget::CopyFrom(const Widget& other) {
    Widget::CopyFrom(other);
    const auto& o = static_cast<const UserWidget&>(other);
    ColorAndOpacity = o.ColorAndOpacity;
    Padding = o.Padding;
}

Vector2D UserWidget::ComputeDesiredSize() const {
    Widget* root = GetRootWidget();
    return (root ? root->GetDesiredSize() : Vector2D{}) + Padding.Total();
}

void UserWidget::ArrangeChildren(const Geometry& g, std::vector<ArrangedWidget>& out) const {
    Widget* root = GetRootWidget();
    if (!root || !IsVisibleForLayout(root->Visibility)) return;
    // The root gets the box inside the padding. A width of 100 with 10 on the left and 20 on the
    // right gives it 70, starting at 10; padding larger than the box gives 0, not a negative size.
    out.push_back({root, g.MakeChild({Padding.Left, Padding.Top},
                                     {std::max(g.Size.X - Padding.Left - Padding.Right, 0.f),
                                      std::max(g.Size.Y - Padding.Top - Padding.Bottom, 0.f)})});
}

void UserWidget::ForEachChild(const std::function<void(Widget&)>& fn) const {
    if (Widget* root = GetRootWidget()) fn(*root);
}

bool UserWidget::GetColorProperty(Name property, LinearColor& out) const {
    if (property != Name("ColorAndOpacity")) return false;
    out = ColorAndOpacity;
    return true;
}

// Bound colours arrive here by name through ApplyBoundValue; false tells the caller that the name
// is not a colour of this widget.
bool UserWidget::SetColorProperty(Name property, const LinearColor& value) {
    if (property != Name("ColorAndOpacity")) return false;
    ColorAndOpacity = value;
    return true;
}

}  // namespace veska
