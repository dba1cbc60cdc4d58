/*
 * Builds, searches and copies trees of widgets. Searching rests on one recursive walk from the
 * root that calls a function on a widget before its children. Copying recurses through panel slots
 * instead and rebuilds the links between panel, slot and child by hand.
 */
#include "engine/ui/WidgetTree.h"

#include "engine/ui/UserWidget.h"

namespace veska {

VESKA_IMPLEMENT_CLASS(WidgetTree, "/Script/UMG", "WidgetTree", "Engine", ClassFlags::DefaultToInstanced)
void WidgetTree::RegisterReflection(ClassBuilder<WidgetTree>& b) {
    b.Property("RootWidget", &WidgetTree::RootWidget, PropertyFlags::InstancedReference | PropertyFlags::ExportObject);
}

Widget* WidgetTree::ConstructWidgetOfClass(Class* cls, Name name) {
    // A null class or one that is not a widget class gives nullptr before any object is made.
    if (!cls || !cls->IsChildOf(Widget::StaticClass())) return nullptr;
    return Cast<Widget>(NewObjectOfClass(cls, this, name));
}

namespace {
// A user widget inside the tree belongs to it; the widgets of its own tree do not.
void Walk(Widget& w, const std::function<void(Widget&)>& fn) {
    fn(w);
    if (w.IsA(UserWidget::StaticClass())) return;
    w.ForEachChild([&](Widget& child) { Walk(child, fn); });
}
}  // namespace

void WidgetTree::ForEachWidget(const std::function<void(Widget&)>& fn) const {
    if (Widget* root = RootWidget.Get()) Walk(*root, fn);
}

Widget* WidgetTree::FindWidget(Name name) const {
    Widget* found = nullptr;
    ForEachWidget([&](Widget& w) {
        // The walk cannot be stopped early, so the test on found keeps the first match when names
        // repeat.
        if (!found && w.GetFName() == name) found = &w;
    });
    return found;
}

Widget* DuplicateWidgetTree(const Widget& source, Object* outer) {
    auto* copy = Cast<Widget>(NewObjectOfClass(source.GetClass(), outer, source.GetFName()));
    copy->CopyFrom(source);
    if (const auto* panel = Cast<PanelWidget>(const_cast<Widget*>(&source))) {
        auto* panelCopy = static_cast<PanelWidget*>(copy);
        panelCopy->ReserveChildren(panel->Slots.size());
        for (const ObjectRef<PanelSlot>& slotRef : panel->Slots) {
            const PanelSlot* slot = slotRef.Get();
            // Slots without content are not copied, so later children can have a lower index in
            // the copy than in the source.
            if (!slot || !slot->Content) continue;
            Widget* child = DuplicateWidgetTree(*slot->Content, outer);
            auto* slotCopy = CastChecked<PanelSlot>(NewObjectOfClass(slot->GetClass(), panelCopy, slot->GetFName()));
            slotCopy->CopyFrom(*slot);
            // CopyFrom is followed by setting all three links, so the copied slot, its panel and
            // its child refer to each other and not to the source tree.
            slotCopy->Parent = panelCopy;
            slotCopy->Content = child;
            child->Slot = slotCopy;
            panelCopy->Slots.push_back(slotCopy);
        }
    }
    NoteWidgetTreeShapeChanged();
    return copy;
}

}  // namespace veska
