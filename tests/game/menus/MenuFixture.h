#pragma once
// The game's engine on the real content, started in a menu level, worked with the mouse the way a
// play file does (window pixels of a 1920 x 1080 viewport). Lines of the event log are kept from
// the start of each test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/EventLog.h"
#include "engine/ui/GameViewport.h"
#include "engine/ui/UserWidget.h"

namespace veska::test {

// Centres of the buttons, in window pixels.
struct MenuPoint {
    float x, y;
};
inline constexpr MenuPoint kNewGame{491, 626}, kSettings{804, 626}, kCredits{1116, 626}, kQuit{1429, 626};
inline constexpr MenuPoint kYes{810, 599}, kNo{1110, 599};
inline constexpr MenuPoint kCreditsBack{1695, 893};
inline constexpr MenuPoint kNowhere{960, 1000};

// The two cues as MenuTest::Lines() shows them.
inline const std::string kClick = "sound VE_SFX_ButtonPress_Cue";
inline const std::string kHover = "sound VE_SFX_Hover_Cue";

class MenuTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    void Start(const std::string& level) {
        engine.PreInit({"", level});
        std::string error;
        ASSERT_TRUE(engine.Init(error)) << error;
        Frames(1);
        log.Clear();
    }
    void TearDown() override { engine.Exit(); }

    void Frames(int n) {
        for (int i = 0; i < n && !engine.IsQuitRequested(); ++i) engine.Tick(kFrame);
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }
    void Move(MenuPoint at) { engine.Viewport().MouseMove({at.x, at.y}); }
    void Click(MenuPoint at) {
        Move(at);
        engine.Viewport().MouseButtonDown({at.x, at.y});
        engine.Viewport().MouseButtonUp({at.x, at.y});
    }
    // The class names of the widgets on screen, bottom first.
    std::vector<std::string> OnScreen() {
        std::vector<std::string> names;
        for (UserWidget* w : engine.Viewport().Widgets()) names.push_back(w->GetClass()->GetName());
        return names;
    }
    UserWidget* Top() {
        std::vector<UserWidget*> widgets = engine.Viewport().Widgets();
        return widgets.empty() ? nullptr : widgets.back();
    }
    // "widget: ..." and "sound: ..." lines (sounds by asset name), "level: ...", "engine: quit".
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const events::Event& e : log.Events()) {
            if (e.category == "sound" && e.text.starts_with("play ")) {
                const size_t dot = e.text.rfind('.');
                const size_t slash = e.text.rfind('/', dot);
                out.push_back("sound " + e.text.substr(slash + 1, dot - slash - 1));
            } else if (e.category == "widget" || e.category == "level" || (e.category == "engine" && e.text == "quit") ||
                       e.category == "viewport")
                out.push_back(e.category + " " + e.text);
        }
        return out;
    }
    int Count(const std::string& line) const {
        int n = 0;
        for (const std::string& l : Lines()) n += l == line;
        return n;
    }

    events::Capture log;
    Engine engine;
};

}  // namespace veska::test
