#pragma once
// A level-script host that does nothing, for levels whose scripts the test does not look at.
#include "engine/content/LevelScript.h"

namespace veska::test {

class NullLevelScriptHost final : public LevelScriptHost {
public:
    Object* CreateWidget(Class*) override { return nullptr; }
    void AddToViewport(Object*, int) override {}
    void RemoveFromParent(Object*) override {}
    void RemoveAllWidgets() override {}
    void SetInputMode(InputMode, Object*) override {}
    void ShowMouseCursor(bool) override {}
    void SetGamePaused(bool) override {}
    void OpenLevel(const std::string&) override {}
    void QuitGame() override {}
    Object* FindTarget(const std::string&) override { return nullptr; }
};

}  // namespace veska::test
