#pragma once
// A widget tree: the widgets of one user widget (or of a class's template) under one root.
#include <functional>

#include "engine/ui/Widget.h"

namespace veska {

class WidgetTree : public Object {
    VESKA_CLASS(WidgetTree, Object)

public:
    ObjectRef<Widget> RootWidget;

    // A new widget of the tree (its outer is the tree).
    template <class T>
    T* ConstructWidget(Name name = {}) { return NewObject<T>(this, name); }
    Widget* ConstructWidgetOfClass(Class* cls, Name name);
    // The widget of that name anywhere under the root, or nullptr.
    Widget* FindWidget(Name name) const;
    // Every widget under the root, depth first, parents before children; a user widget in the tree
    // is one of them, the widgets of its own tree are not.
    void ForEachWidget(const std::function<void(Widget&)>& fn) const;
};

// A deep copy of a widget and its subtree (slots included), with `outer` as the widgets' outer.
Widget* DuplicateWidgetTree(const Widget& source, Object* outer);

}  // namespace veska
