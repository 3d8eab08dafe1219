// The command object's commands for the settings rows, the build panel's tabs and the action
// bar's tab, given by clicking their buttons.
#include "menus/commands/game_gui.h"

#include "game/controller.h"
#include "gui/gui_test_support.h"
#include "hud/build_panel.h"
#include "menus/settings/settings_row.h"

namespace game::test {
namespace {

using GameGuiTest = GuiTest;

// A row's button steps its value on and, from the highest, round to 0; the right button leaves it.
TEST_F(GameGuiTest, ASettingsRowsButtonStepsItsValueRound) {
  struct Case {
    double value, max, next;
  };
  for (const Case& c :
       {Case{0, 1, 1}, Case{1, 1, 0}, Case{4, 5, 5}, Case{5, 5, 0}, Case{7, 5, 0}, Case{2, 3, 3}}) {
    SCOPED_TRACE(std::to_string(c.value) + " of " + std::to_string(c.max));
    fresh_room();
    auto& row = *eng::as<obj_Setting>(eng::instance_create<obj_Setting>(200, 200));
    row.currentValue = c.value;
    row.maxValue = c.max;
    step();
    auto& b = *eng::as<obj_Btn>(row.btn);
    click(b, eng::mb_right);
    EXPECT_EQ(row.currentValue, c.value);
    click(b);
    EXPECT_EQ(row.currentValue, c.next);
  }
}

// In the menu a row's button is a square one, in play a small square one; both name the row.
TEST_F(GameGuiTest, ASettingsRowMakesItsOwnValueButton) {
  for (const bool play : {false, true}) {
    SCOPED_TRACE(play ? "play" : "menu");
    fresh_room(play ? std::vector{at("obj_Controller")} : std::vector<eng::PlacedInstance>{});
    auto& row = *eng::as<obj_Setting>(eng::instance_create<obj_Setting>(200, 200));
    const auto* b = eng::as<obj_Btn>(row.btn);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(eng::object_get_name(b->object_index), play ? "obj_BtnSquareSmall" : "obj_BtnSquare");
    EXPECT_EQ(b->master, row.id);
    EXPECT_EQ(b->uiControlName, "btnSetting");
    EXPECT_EQ(b->startX, 200);
    EXPECT_EQ(b->startY, 200);
  }
}

// A category tab turns the build panel to its category and opens it; the tab of the category
// shown opens or closes it; a tab naming no category leaves the category as it was instead of
// turning for ever.
TEST_F(GameGuiTest, ACategoryTabTurnsTheBuildPanelToItAndOpensIt) {
  struct Case {
    double shown, tab;
    bool open;
    double after;
    bool openAfter;
  };
  for (const Case& c :
       {Case{0, 2, false, 2, true}, Case{2, 1, false, 1, true}, Case{1, 1, true, 1, false},
        Case{1, 1, false, 1, true}, Case{1, 0, true, 0, true}, Case{1, 3, false, 1, true}}) {
    SCOPED_TRACE(std::to_string(c.shown) + " to " + std::to_string(c.tab));
    fresh_room({at("obj_BuildPanel")});
    auto& panel = the<obj_BuildPanel>();
    panel.activeCategory = c.shown;
    if (c.open) panel.leftX = 0;
    obj_Btn& tab = make_button<obj_BtnSquare>(300, 300, "btnConstTab");
    tab.tabValue = c.tab;
    click(tab);
    EXPECT_EQ(panel.activeCategory, c.after);
    EXPECT_EQ(panel.leftX == 0, c.openAfter);
  }
}

}  // namespace
}  // namespace game::test
