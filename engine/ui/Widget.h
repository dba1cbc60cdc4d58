#pragma once
// Widgets: the base of every element of a widget tree. A widget has a visibility, an enabled state, a
// render transform (drawing only) and property bindings that are re-read before each paint and hit
// test. Containers arrange their children into geometries; painting and hit testing walk the same
// arrangement, so what the pointer finds is what was drawn.
#include <any>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/object/Delegate.h"
#include "engine/object/Registration.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/SlateTypes.h"

namespace veska {

class PanelSlot;
class PanelWidget;
class Widget;

// Where a property binding reads its value: a member of the source object or a getter it calls.
enum class EWidgetBindingKind : uint8_t { Property, Function };

struct WidgetBinding {
    ObjectHandle source;  // the user widget whose member or getter is read
    Name property;        // "Text", "Visibility", "bIsEnabled", "Percent", "ColorAndOpacity", ...
    Name sourceName;      // the member or function name
    EWidgetBindingKind kind = EWidgetBindingKind::Property;
};

// A count that every change to the shape of any widget tree moves on: a child added or removed, a
// tree copied, a widget or slot destroyed. What is derived from a tree's shape (a panel's children,
// the user widgets nested in a tree) is kept against it and found again only when it moved, so code
// that changes Slots or a slot's Content by hand calls NoteWidgetTreeShapeChanged after it.
uint64_t WidgetTreeShapeVersion();
void NoteWidgetTreeShapeChanged();

struct PaintContext {
    DrawList& list;
    LinearColor tint{1.f, 1.f, 1.f, 1.f};  // inherited colour and opacity (user widgets, buttons)
    bool enabled = true;                   // false under a disabled ancestor
};

struct ArrangedWidget {
    Widget* widget;
    Geometry geometry;  // the allotted geometry, before the child's render transform
};

class Widget : public Object {
    VESKA_CLASS(Widget, Object)

public:
    // Designer values (reflected).
    ObjectRef<PanelSlot> Slot;
    ESlateVisibility Visibility = ESlateVisibility::Visible;
    bool bIsEnabled = true;
    WidgetTransform RenderTransform;
    Vector2D RenderTransformPivot{0.5f, 0.5f};

    void SetVisibility(ESlateVisibility InVisibility) { Visibility = InVisibility; }
    ESlateVisibility GetVisibility() const { return Visibility; }
    bool IsVisible() const { return IsDrawn(Visibility); }
    void SetIsEnabled(bool bInIsEnabled) { bIsEnabled = bInIsEnabled; }
    bool GetIsEnabled() const { return bIsEnabled; }
    void SetRenderTransform(WidgetTransform transform) { RenderTransform = transform; }
    void SetRenderTranslation(Vector2D translation) { RenderTransform.Translation = translation; }
    void SetRenderAngle(float angle) { RenderTransform.Angle = angle; }
    void SetRenderScale(Vector2D scale) { RenderTransform.Scale = scale; }
    void SetRenderShear(Vector2D shear) { RenderTransform.Shear = shear; }
    void SetRenderTransformPivot(Vector2D pivot) { RenderTransformPivot = pivot; }
    // Leaves the parent panel (a user widget in the viewport also leaves the viewport).
    virtual void RemoveFromParent();
    PanelWidget* GetParent() const;

    // The geometry of the last paint (render transform included).
    const Geometry& GetCachedGeometry() const { return cachedGeometry_; }

    // ---- Layout ----
    // Zero when collapsed.
    Vector2D GetDesiredSize() const;
    virtual Vector2D ComputeDesiredSize() const { return {0.f, 0.f}; }
    // The children to paint, in paint order, with their allotted geometries.
    virtual void ArrangeChildren(const Geometry&, std::vector<ArrangedWidget>&) const {}
    // Every child widget, laid out or not (for tree walks).
    virtual void ForEachChild(const std::function<void(Widget&)>&) const {}
    // Own drawing, under the children.
    virtual void OnPaint(const Geometry&, PaintContext&) const {}
    // The colour this widget passes on to its children (user widgets, buttons multiply in their tint).
    virtual LinearColor ChildTint(const PaintContext& ctx) const { return ctx.tint; }

    // ---- Input (pointer in window pixels) ----
    // True when handled; unhandled events bubble to the ancestors.
    virtual bool OnMouseButtonDown(Vector2D) { return false; }
    virtual bool OnMouseButtonUp(Vector2D, bool /*stillOver*/) { return false; }
    virtual void OnMouseEnter() {}
    virtual void OnMouseLeave() {}
    virtual void OnCaptureLost() {}
    // Enabled itself and under every ancestor.
    bool IsEnabledInHierarchy() const;

    // ---- Bindings and animated properties ----
    void AddBinding(WidgetBinding binding) { bindings_.push_back(binding); }
    const std::vector<WidgetBinding>& Bindings() const { return bindings_; }
    // Re-reads every binding and stores the values.
    void RefreshBindings();
    // Stores a bound value into the named property; false when the widget has no such property or
    // the value does not convert.
    virtual bool ApplyBoundValue(Name property, const std::any& value);
    // Colour properties by name, for animation tracks and bindings.
    virtual bool GetColorProperty(Name, LinearColor&) const { return false; }
    virtual bool SetColorProperty(Name, const LinearColor&) { return false; }

    // Copies the designer values of another widget of the same class (the instancing of trees).
    virtual void CopyFrom(const Widget& other);
    void BeginDestroy() override { NoteWidgetTreeShapeChanged(); }

    // The drawing geometry: the allotted geometry with the render transform about the pivot.
    Geometry WithRenderTransform(const Geometry& allotted) const;

private:
    friend void PaintWidget(Widget& widget, const Geometry& allotted, PaintContext& ctx, bool bindingsRead);
    std::vector<WidgetBinding> bindings_;
    Geometry cachedGeometry_;
};

// A slot: the link between a panel and one child, holding the layout values of its panel kind.
class PanelSlot : public Object {
    VESKA_CLASS(PanelSlot, Object)

public:
    ObjectRef<PanelWidget> Parent;
    ObjectRef<Widget> Content;
    virtual void CopyFrom(const PanelSlot&) {}
    void BeginDestroy() override { NoteWidgetTreeShapeChanged(); }
};

class PanelWidget : public Widget {
    VESKA_CLASS(PanelWidget, Widget)

public:
    std::vector<ObjectRef<PanelSlot>> Slots;  // changed through the calls below (see WidgetTreeShapeVersion)

    // Appends the child in a new slot of this panel's slot class; the child leaves its old parent.
    PanelSlot* AddChild(Widget* Content) { return AddChildInSlotNamed(Content, Name()); }
    // The same with the slot object's name given (trees built from content name their slots).
    PanelSlot* AddChildInSlotNamed(Widget* content, Name slotName);
    bool RemoveChild(Widget* Content);
    void ClearChildren();
    void ReserveChildren(size_t count) { Slots.reserve(count); }
    int32_t GetChildrenCount() const { return static_cast<int32_t>(Slots.size()); }
    Widget* GetChildAt(int32_t Index) const;
    int32_t GetChildIndex(const Widget* Content) const;
    bool HasChild(const Widget* content) const { return GetChildIndex(content) >= 0; }
    // How many children the panel takes (content widgets take one).
    virtual bool CanHaveMultipleChildren() const { return true; }
    virtual Class* GetSlotClass() const;

    void ForEachChild(const std::function<void(Widget&)>& fn) const override;

protected:
    template <class S>
    S* AddChildAs(Widget* content) { return CastChecked<S>(AddChild(content)); }
    // A slot that holds a child, with the child and the slot's index in Slots.
    struct Child {
        PanelSlot* slot;
        Widget* widget;
        size_t index;
    };
    // The slots that hold a child, in slot order. Kept until some tree changes shape: painting
    // walks them several times a frame, and resolving every handle each time is what it cost.
    const std::vector<Child>& Children() const;
    // Calls fn(const S&) for each slot whose content takes layout space (not collapsed), in slot
    // order. Layout calls no game code, so the kept list cannot change under it.
    template <class S, class Fn>
    void ForEachLaidOutSlot(Fn&& fn) const {
        for (const Child& c : Children())
            if (IsVisibleForLayout(c.widget->Visibility)) fn(*static_cast<const S*>(c.slot));
    }

private:
    mutable std::vector<Child> children_;
    mutable uint64_t childrenShapeVersion_ = 0;
    mutable bool childrenKept_ = false;
};

// A panel of at most one child.
class ContentWidget : public PanelWidget {
    VESKA_CLASS(ContentWidget, PanelWidget)

public:
    PanelSlot* SetContent(Widget* Content);
    Widget* GetContent() const { return GetChildAt(0); }
    PanelSlot* GetContentSlot() const { return Slots.empty() ? nullptr : Slots[0].Get(); }
    bool CanHaveMultipleChildren() const override { return false; }
};

// Paints a widget and its subtree into the context's draw list (bindings re-read first).
// `bindingsRead`: the caller has re-read the widget's bindings in this pass already (a panel reads
// its children's before it arranges them, so that a child bound to visible again is laid out).
void PaintWidget(Widget& widget, const Geometry& allotted, PaintContext& ctx, bool bindingsRead = false);
// Finds the topmost hit-testable widget under the point. `path` gets that widget first, then its
// ancestors up to `widget`; empty when nothing is hit.
bool HitTestWidget(Widget& widget, const Geometry& allotted, Vector2D point, std::vector<Widget*>& path);

// Places a child of `desired` size on one axis of `allotted` length with margins and alignment
// (0 fill, 1 start, 2 centre, 3 end); returns offset and size.
struct AxisArrangement {
    float offset, size;
};
AxisArrangement AlignChild(float allotted, float desired, float marginStart, float marginEnd, int alignment);
inline int AlignmentOf(EHorizontalAlignment a) { return static_cast<int>(a); }
inline int AlignmentOf(EVerticalAlignment a) { return static_cast<int>(a); }

// Draws a brush over a local rectangle.
void DrawBrush(PaintContext& ctx, const Geometry& g, Vector2D position, Vector2D size, const SlateBrush& brush, LinearColor tint);

// "TerminalA_UI_C.TextBlock_0": the widget's owning user widget class and its own name, as the
// event log names widgets.
std::string OwnerLabel(const Widget& widget);

}  // namespace veska
