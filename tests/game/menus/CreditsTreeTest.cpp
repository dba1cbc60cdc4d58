// The credits' columns as their trees build them: the roles, the name rows (the project's), and
// the rows the two screens differ in.
#include <string>
#include <vector>

#include "engine/ui/TextBlock.h"
#include "engine/world/World.h"
#include "game/menus/Credits.h"
#include "game/menus/Credits_MainMenu.h"
#include "tests/game/menus/MenuFixture.h"

namespace veska::test {
namespace {

class CreditsTreeTest : public MenuTest {
protected:
    void SetUp() override { Start("MainMenu"); }
    // A column's rows: a text block's text, "-" for a spacer.
    template <class Screen>
    std::vector<std::string> Column(const char* box) {
        UserWidget* screen = veska::CreateWidget<Screen>(engine.GetWorld());
        auto* column = Cast<PanelWidget>(screen->GetWidgetFromName(Name(box)));
        std::vector<std::string> rows;
        if (!column) return rows;
        for (int32_t i = 0; i < column->GetChildrenCount(); ++i) {
            const auto* text = Cast<TextBlock>(column->GetChildAt(i));
            rows.push_back(text ? text->Text.ToString() : "-");
        }
        return rows;
    }
};

const std::string kName = "VESKA project";

TEST_F(CreditsTreeTest, TheColumnsListTheRolesWithTheProjectsNameInEveryNameRow) {
    const std::vector<std::string> left{"Credits", "-", "Creative Director & Producer", kName, "-", "Managing Director", kName, "-",
                                        "Art Director", kName, "-", "Technical Director", kName, "-", "Associate Producer", kName, "-",
                                        "Animation", kName};
    const std::vector<std::string> middle{"Environment & Asset Artist", kName, "-", "Sound Designer", kName, "-", "Composer", kName, "-",
                                          "Script", kName, "-", "Voice-Over", kName, "-", "Original Concept", kName, kName};
    const std::vector<std::string> right{"Voice Artist", "-", "VESKA", kName};
    std::vector<std::string> leftInGame = left;
    leftInGame.push_back("-");  // the in-game screen ends its left column with a spacer
    EXPECT_EQ(Column<game::Credits>("VerticalBox_0"), leftInGame);
    EXPECT_EQ(Column<game::Credits_MainMenu>("VerticalBox_0"), left);
    for (auto rows : {Column<game::Credits>("VerticalBox_1"), Column<game::Credits_MainMenu>("VerticalBox_1")}) EXPECT_EQ(rows, middle);
    for (auto rows : {Column<game::Credits>("VerticalBox_2"), Column<game::Credits_MainMenu>("VerticalBox_2")}) EXPECT_EQ(rows, right);
}

}  // namespace
}  // namespace veska::test
