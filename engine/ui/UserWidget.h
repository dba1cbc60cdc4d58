#pragma once
// Widgets: the base of every element of a widget tree, and user widgets (a class's own tree).
#include "engine/object/Registration.h"

namespace veska {

class Widget : public Object {
    VESKA_CLASS(Widget, Object)
};

class UserWidget : public Widget {
    VESKA_CLASS(UserWidget, Widget)
};

}  // namespace veska
