/*
 * Holds the common behaviour of widgets and panels: parent links through slots, values pulled from
 * bindings, and the recursive walks that paint and hit test a tree. Both walks apply a widget's
 * render transform to its allotted box, read its children's bindings, and then let ArrangeChildren
 * hand out the boxes for the next level. Bindings have to be read before arranging, because they
 * can change which children take space. Adding or removing a child moves a single shape version,
 * by which cached child lists know they are stale. Painting also stores each visited widget's
 * geometry, which later ticks use.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/UserWidget.h"

#include <algorithm>
#include <deque>

#include "engine/object/MathStructs.h"
#include "engine/object/Struct.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace veska {

ScriptStruct* Geometry::StaticStruct() {
    static ScriptStruct* s =
        FindOrCreateStruct("/Script/SlateCore", "Geometry", MakeStructOps<Geometry>(true, false), [](ScriptStruct&) {});
    return s;
}

VESKA_IMPLEMENT_CLASS(Widget, "/Script/UMG", "Widget", "Engine",
                      ClassFlags::EditInlineNew | ClassFlags::DefaultToInstanced | ClassFlags::HasInstancedReference)
void Widget::RegisterReflection(ClassBuilder<Widget>& b) {
    b.Property("Slot", &Widget::Slot, PropertyFlags::Edit | PropertyFlags::BlueprintVisible | PropertyFlags::InstancedReference |
                                          PropertyFlags::ExportObject);
    b.Property("bIsEnabled", &Widget::bIsEnabled, PropertyFlags::EditAnywhere);
    b.Property("Visibility", &Widget::Visibility, PropertyFlags::EditAnywhere);
    b.Property("RenderTransformPivot", &Widget::RenderTransformPivot, PropertyFlags::EditAnywhere);
    b.Function<&Widget::GetIsEnabled>("GetIsEnabled", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure);
    b.Function<&Widget::GetVisibility>("GetVisibility", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure);
    b.Function<&Widget::IsVisible>("IsVisible", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure);
    b.Function<&Widget::RemoveFromParent>("RemoveFromParent", {}, FunctionFlags::Callable);
    b.Function<&Widget::SetIsEnabled>("SetIsEnabled", {"bInIsEnabled"}, FunctionFlags::Callable);
    b.Function<&Widget::SetRenderAngle>("SetRenderAngle", {"Angle"}, FunctionFlags::Callable);
    b.Function<&Widget::SetRenderScale>("SetRenderScale", {"Scale"}, FunctionFlags::Callable);
    b.Function<&Widget::SetRenderShear>("SetRenderShear", {"Shear"}, FunctionFlags::Callable);
    b.Function<&Widget::SetRenderTransformPivot>("SetRenderTransformPivot", {"Pivot"}, FunctionFlags::Callable);
    b.Function<&Widget::SetRenderTranslation>("SetRenderTranslation", {"Translation"}, FunctionFlags::Callable);
    b.Function<&Widget::SetVisibility>("SetVisibility", {"InVisibility"}, FunctionFlags::Callable);
}

VESKA_IMPLEMENT_CLASS(PanelSlot, "/Script/UMG", "PanelSlot", "Engine", ClassFlags::EditInlineNew | ClassFlags::DefaultToInstanced)
void PanelSlot::RegisterReflection(ClassBuilder<PanelSlot>& b) {
    b.Property("Parent", &PanelSlot::Parent, PropertyFlags::BlueprintVisible | PropertyFlags::BlueprintReadOnly);
    b.Property("Content", &PanelSlot::Content, PropertyFlags::BlueprintVisible | PropertyFlags::BlueprintReadOnly);
}

VESKA_IMPLEMENT_CLASS(PanelWidget, "/Script/UMG", "PanelWidget", "Engine", 0)
void PanelWidget::RegisterReflection(ClassBuilder<PanelWidget>& b) {
    b.Function<&PanelWidget::ClearChildren>("ClearChildren", {}, FunctionFlags::Callable);
    b.Function<&PanelWidget::GetChildrenCount>("GetChildrenCount", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure);
}

VESKA_IMPLEMENT_CLASS(ContentWidget, "/Script/UMG", "ContentWidget", "Engine", 0)
void ContentWidget::RegisterReflection(ClassBuilder<ContentWidget>&) {}

namespace {
// One counter serves all trees, so a change in any of them makes each cache rebuild on its next
// use.
uint64_t g_shapeVersion = 0;
}
uint64_t WidgetTreeShapeVersion() { return g_shapeVersion; }
// Code that edits Slots has to call this, or Children keeps returning pointers from before the
// edit.
void NoteWidgetTreeShapeChanged() { ++g_shapeVersion; }

// ---- Widget ----

PanelWidget* Widget::GetParent() const {
    PanelSlot* slot = Slot.Get();
    return slot ? slot->Parent.Get() : nullptr;
}

void Widget::RemoveFromParent() {
    if (PanelWidget* parent = GetParent()) parent->RemoveChild(this);
}

// A widget that takes no layout space reports zero without its content being measured.
Vector2D Widget::GetDesiredSize() const {
    return IsVisibleForLayout(Visibility) ? ComputeDesiredSize() : Vector2D{0.f, 0.f};
}

bool Widget::IsEnabledInHierarchy() const {
    // Climbs through slots, so the walk ends at the first widget that sits in no panel.
    for (const Widget* w = this; w; w = w->GetParent())
        if (!w->bIsEnabled) return false;
    return true;
}

// The slot and the bindings are left out: a copy gets its slot from the panel it is added to and
// its bindings from the user widget that owns it.
void Widget::CopyFrom(const Widget& other) {
    Visibility = other.Visibility;
    bIsEnabled = other.bIsEnabled;
    RenderTransform = other.RenderTransform;
    RenderTransformPivot = other.RenderTransformPivot;
}

Geometry Widget::WithRenderTransform(const Geometry& allotted) const {
    if (RenderTransform.IsIdentity()) return allotted;
    // The pivot is a fraction of the box: 0.5 by 0.5 on a box of 200 by 40 puts it at 100, 20.
    const Vector2D pivot{RenderTransformPivot.X * allotted.Size.X, RenderTransformPivot.Y * allotted.Size.Y};
    // Shear, then scale, then rotate, then translate, all about the pivot.
    const Affine2D local = Affine2D::Translation(pivot + RenderTransform.Translation) * Affine2D::Rotation(RenderTransform.Angle) *
                           Affine2D::Scale(RenderTransform.Scale) * Affine2D::Shear(RenderTransform.Shear) *
                           Affine2D::Translation({-pivot.X, -pivot.Y});
    // Only the transform changes, not the size, so turning or scaling a widget does not affect the
    // space it was given. The local part applies first, inside the allotted space.
    return {allotted.Size, allotted.Transform * local};
}

// Pulls each bound value from its source, by reading a member or calling a getter. A source,
// member or function that cannot be found is skipped, and the widget keeps the value it had.
// Getters run during painting and hit testing, so they are called often.
void Widget::RefreshBindings() {
    static const Name kReturnValue("ReturnValue");
    for (const WidgetBinding& binding : bindings_) {
        Object* source = binding.source.Get();
        if (!source) continue;
        if (binding.kind == EWidgetBindingKind::Property) {
            if (Property* p = source->FindProperty(binding.sourceName)) ApplyBoundValue(binding.property, p->Type().read(p->ValuePtr(source)));
            continue;
        }
        Function* fn = source->FindFunction(binding.sourceName);
        if (!fn) continue;
        ParamBlock block(*fn);
        source->ProcessEvent(fn, block);
        // The getter's result is applied where it lies, not copied out first.
        if (const int index = block.IndexOf(kReturnValue); index >= 0) ApplyBoundValue(binding.property, block.At(static_cast<size_t>(index)));
    }
}

bool Widget::ApplyBoundValue(Name property, const std::any& value) {
    // Names made once: bindings are applied every frame.
    static const Name kVisibility("Visibility"), kIsEnabled("bIsEnabled");
    if (property == kVisibility) {
        // The pointer form of any_cast needs the exact type and gives null otherwise, so the enum
        // and a plain byte are tried one after the other. A value of another type changes nothing
        // and returns false.
        if (const auto* v = std::any_cast<ESlateVisibility>(&value)) Visibility = *v;
        else if (const auto* b = std::any_cast<uint8_t>(&value)) Visibility = static_cast<ESlateVisibility>(*b);
        else return false;
        return true;
    }
    if (property == kIsEnabled) {
        const auto* b = std::any_cast<bool>(&value);
        if (!b) return false;
        bIsEnabled = *b;
        return true;
    }
    // Names not handled above work only for colours, which go to the widget's own
    // SetColorProperty.
    if (const auto* c = std::any_cast<LinearColor>(&value)) return SetColorProperty(property, *c);
    return false;
}

// ---- Panels ----

Class* PanelWidget::GetSlotClass() const { return PanelSlot::StaticClass(); }

// Both refusals come before the content leaves its old parent, so a failed add leaves it where it
// was.
PanelSlot* PanelWidget::AddChildInSlotNamed(Widget* content, Name slotName) {
    if (!content) return nullptr;
    if (!CanHaveMultipleChildren() && !Slots.empty()) return nullptr;
    // Content must leave its old panel first: its Slot is overwritten below, and the old panel
    // would otherwise still list it as a child.
    content->RemoveFromParent();
    auto* slot = CastChecked<PanelSlot>(NewObjectOfClass(GetSlotClass(), this, slotName));
    // The links must agree in both directions: GetParent goes from content to slot to panel, while
    // GetChildIndex looks for the content in the panel's slots.
    slot->Parent = this;
    slot->Content = content;
    content->Slot = slot;
    Slots.push_back(slot);
    NoteWidgetTreeShapeChanged();
    return slot;
}

bool PanelWidget::RemoveChild(Widget* content) {
    const int32_t index = GetChildIndex(content);
    if (index < 0) return false;
    // Fetched before the erase, which drops the panel's own reference to the slot.
    PanelSlot* slot = Slots[static_cast<size_t>(index)].Get();
    Slots.erase(Slots.begin() + index);
    // The version moves before the slot is destroyed, so lists that kept a pointer to it are
    // rebuilt before their next use.
    NoteWidgetTreeShapeChanged();
    if (content->Slot == slot) content->Slot = nullptr;
    // The slot is an inner object of the panel; nothing else refers to it now.
    DestroyObject(slot);
    return true;
}

void PanelWidget::ClearChildren() {
    while (!Slots.empty()) {
        Widget* child = GetChildAt(0);
        // A slot whose content is gone cannot be removed through RemoveChild, which returns false
        // for null. It is erased directly, or this loop would never end.
        if (child) RemoveChild(child);
        else Slots.erase(Slots.begin());
        NoteWidgetTreeShapeChanged();
    }
}

Widget* PanelWidget::GetChildAt(int32_t index) const {
    if (index < 0 || index >= GetChildrenCount()) return nullptr;
    PanelSlot* slot = Slots[static_cast<size_t>(index)].Get();
    return slot ? slot->Content.Get() : nullptr;
}

int32_t PanelWidget::GetChildIndex(const Widget* content) const {
    // Null is turned away here, so it cannot match a slot that has lost its content.
    if (!content) return -1;
    for (size_t i = 0; i < Slots.size(); ++i)
        if (Slots[i] && Slots[i]->Content == content) return static_cast<int32_t>(i);
    return -1;
}

// Returns the filled slots as raw pointers, which hold only while the shape version stands still.
// The index kept with each is its place in Slots, so with an empty second slot the third one's
// child has index 2, not 1. A later call may refill the same vector.
const std::vector<PanelWidget::Child>& PanelWidget::Children() const {
    const uint64_t version = WidgetTreeShapeVersion();
    if (childrenKept_ && childrenShapeVersion_ == version) return children_;
    children_.clear();
    for (size_t i = 0; i < Slots.size(); ++i) {
        PanelSlot* slot = Slots[i].Get();
        Widget* content = slot ? slot->Content.Get() : nullptr;
        if (content) children_.push_back({slot, content, i});
    }
    childrenKept_ = true;
    childrenShapeVersion_ = version;
    return children_;
}

void PanelWidget::ForEachChild(const std::function<void(Widget&)>& fn) const {
    const uint64_t version = WidgetTreeShapeVersion();
    Children();
    size_t nextSlot = 0;
    for (size_t i = 0;; ++i) {
        if (WidgetTreeShapeVersion() != version) {
            // A call changed some tree: the kept pointers may be stale, so the rest goes through
            // the handles, from the slot after the one it reached.
            for (size_t k = nextSlot; k < Slots.size(); ++k)
                if (PanelSlot* slot = Slots[k].Get(); slot && slot->Content) fn(*slot->Content);
            return;
        }
        if (i >= children_.size()) return;
        // Copied because fn may reach Children again and refill the list while this entry is in
        // use.
        const Child child = children_[i];
        // Counts in Slots, not in the kept list. With slots A, empty, B and C, reaching B sets
        // this to 3, so if that call adds a child elsewhere the walk goes on with C.
        nextSlot = child.index + 1;
        fn(*child.widget);
    }
}

PanelSlot* ContentWidget::SetContent(Widget* content) {
    // Emptied first, since a panel limited to one child refuses another while it has a slot.
    ClearChildren();
    return AddChild(content);
}

// ---- Painting and hit testing ----

namespace {
// A panel arranges only the children that take layout space, so their bindings are read before it
// arranges them: a child whose bound visibility turned it visible again must not stay collapsed.
void RefreshChildBindings(const Widget& widget) {
    widget.ForEachChild([](Widget& child) { child.RefreshBindings(); });
}

// The arranged children of each level of the walk, reused from frame to frame instead of a new
// vector for every widget painted. A deque, so that a deeper level never moves a shallower one.
class ArrangedLevel {
public:
    // Takes the list for the current depth and moves the depth on, so a child's walk uses the next
    // list and its parent's stays intact. Objects of this class must be destroyed in reverse order
    // of creation, as locals are. Clearing keeps the memory for reuse.
    ArrangedLevel() : list_(Level(depth_++)) { list_.clear(); }
    ~ArrangedLevel() { --depth_; }
    ArrangedLevel(const ArrangedLevel&) = delete;
    ArrangedLevel& operator=(const ArrangedLevel&) = delete;
    std::vector<ArrangedWidget>& list() { return list_; }

private:
    static std::vector<ArrangedWidget>& Level(size_t depth) {
        thread_local std::deque<std::vector<ArrangedWidget>> levels;
        while (levels.size() <= depth) levels.emplace_back();
        return levels[depth];
    }
    static inline thread_local size_t depth_ = 0;
    std::vector<ArrangedWidget>& list_;
};
}  // namespace

// Paints the widget and then everything below it. The flag is true for children, whose bindings
// the parent has just read; reading them again would call each getter twice a frame.
void PaintWidget(Widget& widget, const Geometry& allotted, PaintContext& ctx, bool bindingsRead) {
    if (!bindingsRead) widget.RefreshBindings();
    if (!widget.IsVisible()) {
        // An invisible widget still records its box, so a user widget that ticks while hidden gets
        // its current geometry. The return comes before the clip is pushed, which keeps push and
        // pop paired.
        widget.cachedGeometry_ = widget.WithRenderTransform(allotted);
        return;
    }
    const Geometry g = widget.WithRenderTransform(allotted);
    widget.cachedGeometry_ = g;
    // Each widget is clipped to its own box: a panel's children never draw outside what their slot allots.
    ctx.list.PushClip(g.Transform, g.Size);
    // The enabled state adds up on the way down: one disabled ancestor makes everything below it
    // paint as disabled.
    PaintContext own{ctx.list, ctx.tint, ctx.enabled && widget.bIsEnabled};
    widget.OnPaint(g, own);
    // Children are tinted by what the widget passes on; a user widget multiplies its own
    // ColorAndOpacity in here.
    PaintContext children{ctx.list, widget.ChildTint(own), own.enabled};
    ArrangedLevel level;
    std::vector<ArrangedWidget>& arranged = level.list();
    RefreshChildBindings(widget);
    widget.ArrangeChildren(g, arranged);
    // Painted in arranged order after the widget itself, so children lie over their parent and
    // later ones over earlier ones.
    for (size_t i = 0; i < arranged.size(); ++i) PaintWidget(*arranged[i].widget, arranged[i].geometry, children, true);
    ctx.list.PopClip();
}

namespace {
// Fills the path from the deepest widget outwards: a hit on a button in a panel gives button,
// panel, root. Nothing is added on a miss.
bool HitTestRefreshed(Widget& widget, const Geometry& allotted, Vector2D point, std::vector<Widget*>& path) {
    if (!widget.IsVisible()) return false;
    const Geometry g = widget.WithRenderTransform(allotted);
    // A point outside the box rules out the children too, which matches the clipping in
    // PaintWidget.
    if (!g.IsUnderLocation(point)) return false;
    if (AreChildrenHitTestable(widget.Visibility)) {
        ArrangedLevel level;
        std::vector<ArrangedWidget>& arranged = level.list();
        RefreshChildBindings(widget);
        widget.ArrangeChildren(g, arranged);
        // Walked backwards because the child arranged last is painted on top and should be hit
        // first.
        for (auto it = arranged.rbegin(); it != arranged.rend(); ++it) {
            if (HitTestRefreshed(*it->widget, it->geometry, point, path)) {
                path.push_back(&widget);
                return true;
            }
        }
    }
    // Reached only when no child took the point. A widget that takes no hits itself returns false,
    // which lets the caller try the siblings behind it.
    if (IsSelfHitTestable(widget.Visibility)) {
        path.push_back(&widget);
        return true;
    }
    return false;
}
}  // namespace

bool HitTestWidget(Widget& widget, const Geometry& allotted, Vector2D point, std::vector<Widget*>& path) {
    // Only the top widget is read here; the walk reads the others level by level, just before
    // arranging them.
    widget.RefreshBindings();
    return HitTestRefreshed(widget, allotted, point, path);
}

// Places a child along one axis: 1 is start, 2 centre, 3 end, and anything else fills. With 100
// allotted, 30 desired and margins of 10 and 20, the room is 70. Start gives position 10, centre
// 35 + 10 - 15 = 30 and end 50, each with size 30; fill gives position 10 with size 70. A child
// larger than the room is cut down to it.
AxisArrangement AlignChild(float allotted, float desired, float marginStart, float marginEnd, int alignment) {
    const float total = marginStart + marginEnd;
    const float room = std::max(allotted - total, 0.f);
    const float size = std::min(desired, room);
    switch (alignment) {
        case 1: return {marginStart, size};
        case 2: return {(allotted - size) / 2.f + marginStart - total / 2.f, size};
        case 3: return {allotted - size - marginEnd, size};
        default: return {marginStart, room};
    }
}

void DrawBrush(PaintContext& ctx, const Geometry& g, Vector2D position, Vector2D size, const SlateBrush& brush, LinearColor tint) {
    if (brush.DrawAs == ESlateBrushDrawType::NoDrawType) return;
    DrawElement e;
    e.kind = DrawKind::Rect;
    e.transform = g.Transform;
    e.position = position;
    e.size = size;
    // The brush's own tint, the caller's and the one inherited from the parents are multiplied
    // together.
    e.color = brush.TintColor * tint * ctx.tint;
    Object* resource = brush.ResourceObject.Get();
    e.texture = Cast<Texture2D>(resource);
    e.material = Cast<MaterialInterface>(resource);
    // Only a texture is cut into nine parts, and only when the brush is not drawn as a plain
    // image; a material covers the whole rectangle.
    if (brush.DrawAs != ESlateBrushDrawType::Image && e.texture) {
        e.nineSlice = true;
        e.marginLeft = brush.Margin.Left;
        e.marginTop = brush.Margin.Top;
        e.marginRight = brush.Margin.Right;
        e.marginBottom = brush.Margin.Bottom;
        e.imageSize = brush.ImageSize;
    }
    ctx.list.Add(std::move(e));
}

// Names a widget by the class of the user widget around it, such as "MainMenu.Title", or by its
// own name alone when it lies in none.
std::string OwnerLabel(const Widget& widget) {
    const Object* owner = widget.FindOuterOfClass(UserWidget::StaticClass());
    return (owner ? owner->GetClass()->GetName() + "." : std::string()) + widget.GetName();
}

}  // namespace veska
