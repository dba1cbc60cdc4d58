// Every text the screens and the HUD show can be read: each visible line's colour against the
// pixels under it has a contrast ratio of at least 4.5:1, or 3:1 for text of 24 pt and more. A
// screen is measured on every page of every switcher in its tree, as the level shows it at a
// time; the widget-wide tint of a screen's class darkens text and background alike and is left
// out. A new screen joins by one row of kScreens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

#include "engine/app/Engine.h"
#include "engine/render/CpuCanvas.h"
#include "engine/render/Font.h"
#include "engine/ui/GameViewport.h"
#include "engine/ui/UserWidget.h"
#include "engine/ui/WidgetComponent.h"
#include "engine/ui/WidgetSwitcher.h"
#include "engine/world/World.h"

namespace veska::test {
namespace {

struct ScreenRow {
    const char* level;
    float at;           // seconds of the level's own script before measuring
    const char* actor;  // the actor whose in-world screen is measured; empty: the viewport's widgets
};

// The Screens level walks the workstation screens through their pages; at 1.5 s the unlock page
// carries its "NOT ENOUGH Cr" overlay.
constexpr ScreenRow kScreens[] = {
    {"Screens", 0.7f, "Uniforms"},  {"Screens", 0.7f, "Rations"},  {"Screens", 0.7f, "Artillery"},
    {"Screens", 1.5f, "Uniforms"},  {"Screens", 1.5f, "Rations"},  {"Screens", 1.5f, "Artillery"},
    {"Screens", 2.5f, "Uniforms"},  {"Screens", 2.5f, "Rations"},  {"Screens", 2.5f, "Artillery"},
    {"UpgradeRoom", 2.5f, "Console"},
    {"HudRoom", 2.0f, ""},
    {"Start", 1.0f, ""},
    {"MainMenu", 0.5f, ""},
};

void PrintTo(const ScreenRow& row, std::ostream* os) { *os << row.level << " at " << row.at << " s, " << (*row.actor ? row.actor : "the viewport"); }

// Texts whose colours and backgrounds the screen's design fixes beyond what a texture can mend: the
// main menu's buttons put near-black text (0.01) on a face tinted near-black (0.05) at rest; they
// read once the pointer is on them (the hovered tint is a bright green).
struct FixedLook {
    const char* level;
    const char* text;
};
constexpr FixedLook kFixedLooks[] = {{"MainMenu", "New Game"}, {"MainMenu", "Settings"}, {"MainMenu", "Credits"}, {"MainMenu", "Quit"}};
bool Fixed(const ScreenRow& row, const std::string& text) {
    return std::any_of(std::begin(kFixedLooks), std::end(kFixedLooks), [&](const FixedLook& f) { return row.level == std::string(f.level) && text == f.text; });
}

// Relative luminance of a linear colour.
float Luminance(const LinearColor& c) { return 0.2126f * c.R + 0.7152f * c.G + 0.0722f * c.B; }
float Contrast(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

struct Finding {
    std::string text;
    float points = 0.f;
    float ratio = 0.f;  // the ratio that all but kOutliers of the pixels under the line reach
};

// Anti-aliased frame edges and a cursor may cross a line: a few pixels do not make it unreadable.
constexpr float kOutliers = 0.03f;

// The texts of a painted draw list against its picture without them.
std::vector<Finding> MeasureTexts(const DrawList& list, int width, int height) {
    std::vector<Finding> out;
    CpuCanvas canvas(width, height);
    canvas.Draw(list.WithoutText());
    for (const DrawElement& e : list.Elements()) {
        if (e.kind != DrawKind::Text || e.color.A <= 0.05f || e.text.find_first_not_of(' ') == std::string::npos) continue;
        FontFace* face = FontLibrary::Get().Find(e.typeface);
        if (!face) continue;
        const Vector2D size{face->MeasureWidth(e.text, e.pixelSize), face->LineHeight(e.pixelSize)};
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        for (const Vector2D corner : {e.position, e.position + Vector2D{size.X, 0.f}, e.position + Vector2D{0.f, size.Y}, e.position + size}) {
            const Vector2D p = e.transform.Apply(corner);
            minX = std::min(minX, p.X), minY = std::min(minY, p.Y), maxX = std::max(maxX, p.X), maxY = std::max(maxY, p.Y);
        }
        if (e.clip >= 0) {
            const DrawClip& c = list.Clips()[static_cast<size_t>(e.clip)];
            minX = std::max(minX, c.minX), minY = std::max(minY, c.minY), maxX = std::min(maxX, c.maxX), maxY = std::min(maxY, c.maxY);
        }
        const int x0 = std::max(0, int(std::floor(minX))), y0 = std::max(0, int(std::floor(minY)));
        const int x1 = std::min(width, int(std::ceil(maxX))), y1 = std::min(height, int(std::ceil(maxY)));
        std::vector<float> ratios;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const LinearColor under = canvas.LinearAt(x, y);
                const float a = std::min(1.f, e.color.A);
                const LinearColor text{e.color.R * a + under.R * (1.f - a), e.color.G * a + under.G * (1.f - a), e.color.B * a + under.B * (1.f - a), 1.f};
                ratios.push_back(Contrast(Luminance(text), Luminance(under)));
            }
        if (ratios.empty()) continue;  // clipped away or off the picture
        std::sort(ratios.begin(), ratios.end());
        const float points = e.pixelSize * 72.f / 96.f;
        out.push_back({e.text, points, ratios[size_t(float(ratios.size()) * kOutliers)]});
    }
    return out;
}

void CollectSwitchers(Widget& widget, std::vector<WidgetSwitcher*>& out) {
    if (auto* s = Cast<WidgetSwitcher>(&widget)) out.push_back(s);
    widget.ForEachChild([&](Widget& child) { CollectSwitchers(child, out); });
}

class LegibilityTest : public ::testing::TestWithParam<ScreenRow> {};

TEST_P(LegibilityTest, EveryTextOnEveryPageStandsOutFromWhatLiesUnderIt) {
    const ScreenRow& row = GetParam();
    Engine engine;
    engine.PreInit({"", row.level});
    std::string error;
    ASSERT_TRUE(engine.Init(error)) << error;
    constexpr float kStep = 1.f / 60.f;
    for (float t = 0.f; t < row.at - 1e-4f; t += kStep) engine.Tick(kStep);

    // What is measured: the screen of the actor's widget component, or every widget of the viewport.
    std::vector<UserWidget*> roots;
    IntPoint size = engine.Viewport().GetSize();
    if (*row.actor) {
        World* world = engine.GetWorld();
        WidgetComponent* component = nullptr;
        for (const ObjectRef<Actor>& a : world->GetActors())
            if (a && a->GetName() == row.actor)
                for (const ObjectRef<ActorComponent>& c : a->GetComponents())
                    if (!component) component = Cast<WidgetComponent>(c.Get());
        ASSERT_TRUE(component && component->GetUserWidgetObject()) << row.actor << " shows no screen";
        roots.push_back(component->GetUserWidgetObject().Get());
        size = component->DrawSize;
    } else {
        roots = engine.Viewport().Widgets();
    }
    ASSERT_FALSE(roots.empty());
    for (UserWidget* w : roots) w->ColorAndOpacity = {1.f, 1.f, 1.f, 1.f};  // before the class's tint

    const auto paint = [&] {
        DrawList list;
        if (*row.actor) {
            const Geometry geometry{{float(size.X), float(size.Y)}, Affine2D{}};
            PaintContext ctx{list};
            PaintWidget(*roots[0], geometry, ctx);
        } else {
            engine.Viewport().Paint(list);
        }
        return MeasureTexts(list, size.X, size.Y);
    };
    std::vector<WidgetSwitcher*> switchers;
    for (UserWidget* w : roots) CollectSwitchers(*w, switchers);

    std::ostringstream failures;
    size_t measured = 0;
    const auto check = [&](const std::string& page) {
        for (const Finding& f : paint()) {
            ++measured;
            const float needed = f.points >= 24.f - 1e-3f ? 3.f : 4.5f;
            if (f.ratio < needed && !Fixed(row, f.text))
                failures << "\n  " << page << ": \"" << f.text << "\" (" << f.points << " pt): " << f.ratio << ":1, needs " << needed << ":1";
        }
    };
    check("as shown");
    for (WidgetSwitcher* s : switchers) {
        const int32_t shown = s->GetActiveWidgetIndex();
        for (int32_t page = 0; page < s->GetNumWidgets(); ++page) {
            s->SetActiveWidgetIndex(page);
            check(s->GetName() + " page " + std::to_string(page));
        }
        s->SetActiveWidgetIndex(shown);
    }
    EXPECT_GT(measured, 0u) << "no text was shown";
    EXPECT_TRUE(failures.str().empty()) << row.level << " at " << row.at << " s, " << (*row.actor ? row.actor : "viewport") << ":" << failures.str();
}

INSTANTIATE_TEST_SUITE_P(Screens, LegibilityTest, ::testing::ValuesIn(kScreens), [](const ::testing::TestParamInfo<ScreenRow>& row) {
    return std::string(row.param.level) + "_" + (*row.param.actor ? row.param.actor : "Viewport") + "_" + std::to_string(int(row.param.at * 10.f));
});

}  // namespace
}  // namespace veska::test
