// The command object: how a click reaches it (once for each command object, the right button only
// to the take-back, never from a locked button), a queue that carries no command, and its
// commands for the settings rows, the build panel's tabs and the action bar's tab.
#include "menus/commands/game_gui.h"

#include "economy/training_queue.h"
#include "game/controller.h"
#include "gui/gui_test_support.h"
#include "gui/square_button.h"
#include "hud/info_box.h"
#include "hud/message_log.h"
#include "hud_panels/build_panel.h"
#include "menus/settings/settings_row.h"

namespace game::test {
namespace {

using GameGuiTest = GuiTest;

// Each command object in the room performs the click: with two the log is hidden and shown again
// in one click, and with none nothing is done.
TEST_F(GameGuiTest, EveryCommandObjectPerformsTheClickOnce) {
  for (const int objects : {0, 1, 2, 3}) {
    SCOPED_TRACE(std::to_string(objects) + " command objects");
    fresh_room({at("obj_LogBox")});
    if (objects == 0) eng::instance_destroy(the<obj_GameGui>().id);
    for (int i = 1; i < objects; ++i) eng::instance_create<obj_GameGui>(0, 0);
    auto& log = the<obj_LogBox>();
    const bool shown = log.visible;
    click(make_button<obj_BtnSquare>(300, 300, "btnToggleLog"));
    EXPECT_EQ(log.visible, objects % 2 == 1 ? !shown : shown);
  }
}

// The right button only takes back, and a locked button sends nothing.
TEST_F(GameGuiTest, OnlyAnUnlockedButtonsLeftReleasePerformsItsCommand) {
  struct Case {
    int button;
    double locked;
    bool performed;
  };
  for (const Case& c : {Case{eng::mb_left, 0, true}, Case{eng::mb_right, 0, false},
                        Case{eng::mb_left, 1, false}, Case{eng::mb_right, 1, false}}) {
    SCOPED_TRACE(std::to_string(c.button) + (c.locked > 0 ? " locked" : ""));
    fresh_room({at("obj_LogBox")});
    auto& log = the<obj_LogBox>();
    const bool shown = log.visible;
    obj_Btn& b = make_button<obj_BtnSquare>(300, 300, "btnToggleLog");
    b.isLocked = c.locked;
    click(b, c.button);
    EXPECT_EQ(log.visible, c.performed ? !shown : shown);
  }
}

// A queue that was never given a command comes due and asks the command object every step, which
// finds nothing to do.
TEST_F(GameGuiTest, ADueQueueWithoutACommandDoesNothing) {
  fresh_room({at("obj_LogBox")});
  auto& log = the<obj_LogBox>();
  const bool shown = log.visible;
  auto& q = *eng::as<obj_QueuedAction>(eng::instance_create<obj_QueuedAction>(0, 0));
  q.queuedActionActive = 1;
  q.queuedActionCount = 1;
  q.queuedActionTimer = 2;
  const int instances = eng::instance_count();
  step(5);
  EXPECT_EQ(q.queuedActionTimer, 0);
  EXPECT_EQ(q.queuedActionCount, 1) << "nothing was delivered";
  EXPECT_EQ(eng::instance_count(), instances);
  EXPECT_EQ(log.visible, shown);
}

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
