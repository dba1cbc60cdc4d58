#include "engine/ui/UserWidget.h"

namespace veska {

VESKA_IMPLEMENT_CLASS(Widget, "/Script/UMG", "Widget", "Engine",
                      ClassFlags::EditInlineNew | ClassFlags::DefaultToInstanced | ClassFlags::HasInstancedReference)
void Widget::RegisterReflection(ClassBuilder<Widget>&) {}
VESKA_IMPLEMENT_CLASS(UserWidget, "/Script/UMG", "UserWidget", "Engine", 0)
void UserWidget::RegisterReflection(ClassBuilder<UserWidget>&) {}

}  // namespace veska
