#pragma once
// User widgets: a class's own widget tree. The class describes its tree, animations and bindings
// once (its class initialisation calls InitializeWidgetClass); every instance gets its own copy of
// the tree, with each reflected widget member pointed at the tree widget of the same name, the
// class's event bindings bound and its property bindings installed.
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/WidgetAnimation.h"
#include "engine/ui/WidgetTree.h"

namespace veska {

// A property binding of the class: widget property <- member or getter of the user widget.
struct WidgetPropertyBindingRecord {
    Name WidgetName;
    Name PropertyName;  // "Text", "Visibility", "bIsEnabled", "Percent", "ColorAndOpacity", ...
    Name SourceName;    // the member or the getter
    EWidgetBindingKind Kind = EWidgetBindingKind::Property;
};

// An event binding of the class: the widget's multicast delegate -> a function of the user widget.
struct WidgetEventBindingRecord {
    Name WidgetName;
    Name DelegateName;  // "OnClicked", "OnHovered", ...
    Name FunctionName;
};

// Kept on the widget class itself.
struct WidgetClassData final : ClassExtension {
    std::optional<LinearColor> ColorAndOpacity;  // the class's own tint, when its template sets one
    ObjectRef<WidgetTree> Tree;
    std::vector<ObjectRef<WidgetAnimation>> Animations;
    std::vector<WidgetPropertyBindingRecord> Bindings;
    std::vector<WidgetEventBindingRecord> EventBindings;
};

// Records a widget class's template (once, from its class initialisation; the tree and animations
// should have the class as their outer). A second call replaces the first.
void InitializeWidgetClass(Class* cls, WidgetTree* tree, std::vector<WidgetAnimation*> animations,
                           std::vector<WidgetPropertyBindingRecord> bindings, std::vector<WidgetEventBindingRecord> eventBindings);
// The template of the class or of its nearest ancestor that has one. A game class whose class
// initialisation recorded none gets its template from the installed source, once.
const WidgetClassData* FindWidgetClassData(const Class* cls);

// Where user-widget classes find their templates when their C++ builds none: the content layer
// installs its widget-tree files here (this layer reads no files).
class WidgetClassSource {
public:
    virtual ~WidgetClassSource() = default;
    // Builds the class's template into `data` (outer of the tree and animations: the class). False
    // with a one-line error naming the file, widget and field. True with an empty `data` when the
    // class has no template there.
    virtual bool LoadWidgetClass(Class& cls, WidgetClassData& data, std::string& error) = 0;
};
void SetWidgetClassSource(WidgetClassSource* source);
// The error of the class's template load, empty when it loaded (or had nothing to load). A failed
// class is logged once and has no tree.
std::string WidgetClassLoadError(Class& cls);

class UserWidget : public Widget {
    VESKA_CLASS(UserWidget, Widget)

public:
    UserWidget();

    LinearColor ColorAndOpacity{1.f, 1.f, 1.f, 1.f};  // multiplies everything the tree draws
    Margin Padding;
    bool bCanEverTick = true;   // the script Tick runs only when set (animations run regardless)
    bool bCanEverPaint = true;  // custom painting; the tree is painted either way
    ObjectRef<veska::WidgetTree> Tree;  // registered as "WidgetTree"

    // Builds the instance's tree from its class's template and binds members, events and
    // properties. Done by CreateWidget; a second call does nothing.
    void Initialize();
    bool IsInitialized() const { return initialized_; }

    void AddToViewport(int32_t ZOrder);
    void RemoveFromViewport() { RemoveFromParent(); }
    // Leaves the viewport (or the parent panel) at once; the object lives on.
    void RemoveFromParent() override;
    bool IsInViewport() const;

    // Building for display: PreConstruct (IsDesignTime false), then Construct, by name where the
    // class has them (nested user widgets first). Runs again after the widget left the display.
    void ConstructForDisplay();
    void ReleaseFromDisplay();
    bool IsConstructedForDisplay() const { return constructed_; }

    // The per-frame update: animations advance (also while the game is paused), then the script
    // Tick(MyGeometry, InDeltaTime) where the class has one and may tick. Nested user widgets too.
    void TickWidget(const Geometry& geometry, float deltaTime);

    // Animations. Playing an animation that is already playing restarts it.
    void PlayAnimation(ObjectRef<WidgetAnimation> InAnimation, float StartAtTime, int32_t NumLoopsToPlay, EUMGSequencePlayMode PlayMode,
                       float PlaybackSpeed);
    void StopAnimation(ObjectRef<WidgetAnimation> InAnimation);
    bool IsAnimationPlaying(ObjectRef<WidgetAnimation> InAnimation) const;
    float GetAnimationCurrentTime(ObjectRef<WidgetAnimation> InAnimation) const;

    void SetColorAndOpacity(LinearColor InColorAndOpacity) { ColorAndOpacity = InColorAndOpacity; }
    Widget* GetWidgetFromName(Name Name) const;
    Widget* GetRootWidget() const;

    void CopyFrom(const Widget& other) override;
    Vector2D ComputeDesiredSize() const override;
    void ArrangeChildren(const Geometry& g, std::vector<ArrangedWidget>& out) const override;
    void ForEachChild(const std::function<void(Widget&)>& fn) const override;
    LinearColor ChildTint(const PaintContext& ctx) const override { return ctx.tint * ColorAndOpacity; }
    bool GetColorProperty(Name property, LinearColor& out) const override;
    bool SetColorProperty(Name property, const LinearColor& value) override;

private:
    struct Playback {
        ObjectRef<WidgetAnimation> animation;
        float time = 0.f;
        float speed = 1.f;
        bool reverse = false;
        bool pingPong = false;
        int32_t loopsLeft = 1;  // 0: forever
        bool playing = false;
        std::vector<WidgetAnimationCapture> captures;  // per binding and track, in order
    };
    Playback* FindPlayback(const WidgetAnimation* animation);
    const Playback* FindPlayback(const WidgetAnimation* animation) const;
    void Evaluate(Playback& playback);
    void Finish(Playback& playback);
    void CallAnimationEvent(const char* name, WidgetAnimation* animation);
    void ForEachNestedUserWidget(const std::function<void(UserWidget&)>& fn) const;

    std::vector<Playback> playbacks_;
    // The user widgets directly in this tree, in tree order, found again only when a tree's shape
    // or this tree's root changed (every frame's tick visits them).
    struct NestedWidgets {
        uint64_t shapeVersion = 0;
        ObjectHandle tree, root;
        bool valid = false;
        std::vector<ObjectHandle> widgets;
    };
    mutable NestedWidgets nested_;
    bool initialized_ = false;
    bool constructed_ = false;
};

// Creates a user widget of the class (nullptr when the class is not a user widget class) and
// initialises it. The outer owns it: the world it is created in, or the game instance.
UserWidget* CreateWidget(Object* outer, Class* widgetClass);
template <class T>
T* CreateWidget(Object* outer, Class* widgetClass = nullptr) {
    return Cast<T>(CreateWidget(outer, widgetClass ? widgetClass : T::StaticClass()));
}

}  // namespace veska
