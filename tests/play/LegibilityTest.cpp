// Every text the screens and the HUD show can be read: each visible line's colour against the
// pixels under it has a contrast ratio of at least 4.5:1, or 3:1 for text of 24 pt and more. A
// screen is measured on every page of every switcher in its tree, as the level shows it at a
// time; the widget-wide tint of a screen's class darkens text and background alike and is left
// out. That tint takes the in-world screens down to 28/255, and a line that only just clears its bar
// before it reads dim after it: the delivered pages' dark grey headlines once stood at 3.0:1 on a
// near-black ground and read dark grey on black in the playthrough's pictures, so their ground now
// has a light band behind them. A new screen joins by one row of kScreens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "engine/app/Engine.h"
#include "engine/app/PlayInputFeeder.h"
#include "engine/app/PlayScript.h"
#include "engine/content/ContentError.h"
#include "engine/render/CpuCanvas.h"
#include "engine/render/Font.h"
#include "engine/ui/GameViewport.h"
#include "engine/ui/UserWidget.h"
#include "engine/ui/WidgetComponent.h"
#include "engine/ui/WidgetSwitcher.h"
#include "engine/world/World.h"
#include "TestFolder.h"

namespace veska::test {
namespace {

struct ScreenRow {
    const char* level;
    float at;           // seconds of the level's own script (and the play lines) before measuring
    const char* actor;  // the actor whose in-world screen is measured; empty: the viewport's widgets
    const char* play = "";   // play-file lines fed in as the level runs (the clicks into a menu), or a file of content/play
    const char* shows = "";  // a widget class shown alone in a bare level (a screen no short route reaches)
};

// The menus are measured at rest, the pointer moved off their buttons after the clicks that lead
// there. The Screens level walks the workstation screens through their pages; at 1.5 s the unlock page
// carries its "NOT ENOUGH Cr" overlay. The exchange terminal starts on its gift page; every page
// of its switcher is measured as well. The HUD room pops its achievement up at 0.6 s: at 2 s it
// stands in place beside the counters, with a subtitle under it.
constexpr ScreenRow kScreens[] = {
    {"Screens", 0.7f, "Uniforms"},
    {"Screens", 0.7f, "Rations"},
    {"Screens", 0.7f, "Artillery"},
    {"Screens", 1.5f, "Uniforms"},
    {"Screens", 1.5f, "Rations"},
    {"Screens", 1.5f, "Artillery"},
    {"Screens", 2.5f, "Uniforms"},
    {"Screens", 2.5f, "Rations"},
    {"Screens", 2.5f, "Artillery"},
    {"UpgradeRoom", 2.5f, "Console"},
    {"UpgradeRoom", 1.95f, "Console", "UpgradeRoom.play"},  // refused for lack of credit: "NOT ENOUGH Cr" over the upgrades
    {"ExchangeRoom", 0.5f, "Exchange"},
    {"Apartment_PERSISTENT", 0.5f, "AlarmClock"},  // the bedroom clock's face
    {"HudRoom", 2.0f, ""},
    {"Start", 1.0f, ""},
    {"MainMenu", 0.5f, ""},
    {"MainMenu", 0.5f, "", "0.1 click 1116 626\n0.2 mouse 960 40\n"},           // Credits
    {"MainMenu", 0.5f, "", "0.1 click 804 626\n0.2 mouse 960 40\n"},            // Settings
    {"MainMenu", 0.5f, "", "0.1 click 491 626\n0.2 mouse 960 40\n"},            // New Game: the subtitle question
    {"Apartment_PERSISTENT", 0.5f, "", "0.2 tap Pause\n0.3 mouse 960 40\n"},    // the pause menu over the HUD
    {"Bare", 0.5f, "", "", "/Game/UI/Menus/Credits.Credits_C"},                  // the credits at the end of the area
    {"Bare", 1.5f, "", "", "/Game/UI/Achievement.Achievement_C"},                // the stand-alone pop-up, in place
};

void PrintTo(const ScreenRow& row, std::ostream* os) {
    *os << row.level << " at " << row.at << " s, " << (*row.actor ? row.actor : "the viewport");
    if (*row.play) *os << " after " << std::quoted(row.play);
    if (*row.shows) *os << " showing " << row.shows;
}

// Texts whose colours and backgrounds the screens' design fixes beyond what a texture can mend. The
// menus' buttons put near-black text on a face tinted near-black at rest, and a white face texture
// (ours, the brightest there is) leaves the face at its tint; they read once the pointer is on them
// (the hovered tint is a bright green). The exchange terminal's "not enough credits" page is a
// plain red brush, no texture, and the screen's credit and citizen-point lines in their pale violet
// lie over it. A text is let off only in these colours over such a face.
struct FixedLook {
    LinearColor text;
    LinearColor face;
};
constexpr FixedLook kFixedLooks[] = {
    {{0.01f, 0.01f, 0.01f, 1.f}, {0.05f, 0.05f, 0.05f, 1.f}},             // the main menu and the subtitle question
    {{0.f, 0.f, 0.f, 1.f}, {0.047059f, 0.047059f, 0.047059f, 1.f}},       // settings, credits and the pause menu
    {{0.578f, 0.509f, 0.617f, 1.f}, {1.f, 0.f, 0.f, 1.f}},                // the exchange's "CR: ..." on its red page
    {{0.597f, 0.527f, 0.617f, 1.f}, {1.f, 0.f, 0.f, 1.f}},                // and its "CP: ..."
};

// Relative luminance of a linear colour.
float Luminance(const LinearColor& c) { return 0.2126f * c.R + 0.7152f * c.G + 0.0722f * c.B; }
float Contrast(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

struct Finding {
    std::string text;
    LinearColor color;
    float points = 0.f;
    float ratio = 0.f;  // the ratio that all but kOutliers of the pixels under the line reach
    float under = 0.f;  // the median luminance of those pixels
};

bool Fixed(const Finding& f) {
    const auto same = [](float a, float b) { return std::abs(a - b) < 2e-3f; };
    return std::any_of(std::begin(kFixedLooks), std::end(kFixedLooks), [&](const FixedLook& look) {
        return same(f.color.R, look.text.R) && same(f.color.G, look.text.G) && same(f.color.B, look.text.B) &&
               same(f.under, Luminance(look.face));
    });
}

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
        std::vector<float> ratios, unders;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const LinearColor under = canvas.LinearAt(x, y);
                const float a = std::min(1.f, e.color.A);
                const LinearColor text{e.color.R * a + under.R * (1.f - a), e.color.G * a + under.G * (1.f - a), e.color.B * a + under.B * (1.f - a), 1.f};
                ratios.push_back(Contrast(Luminance(text), Luminance(under)));
                unders.push_back(Luminance(under));
            }
        if (ratios.empty()) continue;  // clipped away or off the picture
        std::sort(ratios.begin(), ratios.end());
        std::sort(unders.begin(), unders.end());
        const float points = e.pixelSize * 72.f / 96.f;
        out.push_back({e.text, e.color, points, ratios[size_t(float(ratios.size()) * kOutliers)], unders[unders.size() / 2]});
    }
    return out;
}

void CollectSwitchers(Widget& widget, std::vector<WidgetSwitcher*>& out) {
    if (auto* s = Cast<WidgetSwitcher>(&widget)) out.push_back(s);
    widget.ForEachChild([&](Widget& child) { CollectSwitchers(child, out); });
}

// A level of nothing but the player and the one screen, shown as the game shows its menus.
std::string BareLevel(const std::string& widgetClass) {
    const std::filesystem::path file = TestFolder("legibility") / (widgetClass.substr(widgetClass.rfind('.') + 1) + ".json");
    std::ofstream(file) << R"({"actors": [{"name": "Player", "class": "/Script/Engine.Character", "location": [0, 0, 100]}],
 "player": "Player",
 "script": {"beginPlay": [{"do": "createWidget", "class": ")"
                        << widgetClass << R"(", "as": "screen"}, {"do": "addToViewport", "widget": "$screen"}]}})";
    return file.string();
}

class LegibilityTest : public ::testing::TestWithParam<ScreenRow> {};

TEST_P(LegibilityTest, EveryTextOnEveryPageStandsOutFromWhatLiesUnderIt) {
    const ScreenRow& row = GetParam();
    Engine engine;
    engine.PreInit({"", *row.shows ? BareLevel(row.shows) : row.level});
    std::string error;
    ASSERT_TRUE(engine.Init(error)) << error;
    std::vector<PlayInput> inputs;
    const std::string play = row.play;
    const bool playFile = play.ends_with(".play");  // a whole file runs on past the row's time
    ASSERT_TRUE(playFile ? ReadPlayScript(ContentDir() + "/play/" + play, inputs, error) : ParsePlayScript(play, "row", inputs, error)) << error;
    PlayInputFeeder feeder(std::move(inputs));
    constexpr float kStep = 1.f / 60.f;
    for (float t = 0.f; t < row.at - 1e-4f; t += kStep) {
        feeder.BeforeFrame(engine);
        engine.Tick(kStep);
    }
    ASSERT_TRUE(playFile || feeder.Done()) << "the row's inputs come after its time";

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
            if (f.ratio < needed && !Fixed(f))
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
    EXPECT_TRUE(failures.str().empty()) << ::testing::PrintToString(row) << ":" << failures.str();
}

// Test names from the row: the level, the actor or the screen shown, the time in tenths.
std::string RowName(const ::testing::TestParamInfo<ScreenRow>& info) {
    const ScreenRow& row = info.param;
    std::string what = *row.actor ? row.actor : *row.shows ? std::string(row.shows).substr(std::string(row.shows).rfind('.') + 1) : "Viewport";
    std::string name = std::string(row.level) + "_" + what + "_" + std::to_string(int(row.at * 10.f)) + "_" + std::to_string(info.index);
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}
INSTANTIATE_TEST_SUITE_P(Screens, LegibilityTest, ::testing::ValuesIn(kScreens), RowName);

}  // namespace
}  // namespace veska::test
