// The widget test map's screen of controls, filled in by its replay through the window's input.
#include "session/widget_controls_test_room.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "engine/input.h"
#include "engine/runtime.h"
#include "game/run_record.h"
#include "session/summary.h"
#include "session/widget_map_test_support.h"
#include "widgets/ui_gauge.h"
#include "widgets/ui_listbox_horz.h"

namespace game::test {
namespace {

class WidgetControlsTest : public WidgetMapTest {
 protected:
  /// The first instance of T.
  template <class T>
  static T* the() {
    return eng::as<T>(eng::instance_find(eng::object_index_of<T>(), 0));
  }
};

TEST_F(WidgetControlsTest, TheReplayFillsTheFormAndEveryControlDeliversWhatWasEntered) {
  ASSERT_TRUE(start_test_room("rm_WidgetGallery"));
  ASSERT_EQ(eng::replay_open(eng::default_data_dir() + "/replays/widget_controls.txt"), "");
  play_to(8);
  EXPECT_EQ(report("controls"), "clicked 1");
  EXPECT_EQ(report("nameBox"), "\"\"");
  EXPECT_EQ(report("keyboard"), "waiting");

  // Typed with a letter left out; the caret goes back past "hold" and the "e" goes in there.
  play_to(34);
  EXPECT_EQ(report("nameBox"), "\"Rivrhold\"");
  play_to(46);
  EXPECT_EQ(report("nameBox"), "\"Riverhold\"");

  // Tab reaches the word box, and the on-screen keyboard slides up for it and types on it.
  play_to(72);
  EXPECT_EQ(report("keyboard"), "shown");
  play_to(93);
  EXPECT_EQ(report("wordBox"), "\"fort\"");
  EXPECT_EQ(report("nameBox"), "\"Riverhold\"");
  play_to(103);
  EXPECT_EQ(report("keyboard"), "hidden");

  // A tick, a row of the single group, two rows of the multiple group.
  play_to(131);
  EXPECT_EQ(report("walls"), "checked 1");
  EXPECT_EQ(report("torches"), "(none)");
  play_to(146);
  EXPECT_EQ(report("shift"), "row 1 \"Noon\"");
  EXPECT_EQ(report("trades"), "marked \"Farmers, Smiths\"");

  // The slider reports the dragged value and shows it snapped to its interval of 10.
  play_to(165);
  EXPECT_EQ(report("volume"), "71.03");
  EXPECT_EQ(report("volume.shown"), "70");

  // The combo box's list opens over the buttons below it: the click on "Gold" lies over
  // "Night watch", which hears nothing of it.
  play_to(195);
  EXPECT_EQ(report("banner"), "chose \"Gold\"");
  EXPECT_EQ(report("toggle"), "(none)");

  // "Ration the food" drops the gauge, which glides down into its critical zone.
  play_to(207);
  EXPECT_EQ(report("push"), "clicked, up");
  play_to(212);
  const double falling = std::stod(report("food"));
  EXPECT_LT(falling, 60);
  EXPECT_GT(falling, 5);

  // The toggle latches; the gate buttons exclude each other.
  play_to(240);
  EXPECT_EQ(report("toggle"), "clicked, down");
  EXPECT_EQ(report("gate"), "south");

  // The gauge moves a point a step and lands on the new level, in its critical zone.
  play_to(265);
  EXPECT_EQ(report("food"), "5");
  const ui_gauge* food = the<ui_gauge>();
  ASSERT_NE(food, nullptr);
  EXPECT_LT(food->uiValue, food->uiBarLevel2);

  // The flicked horizontal list comes to rest on an item's edge; a click picks an item.
  play_to(285);
  const ui_listbox_horz* armoury = the<ui_listbox_horz>();
  ASSERT_NE(armoury, nullptr);
  EXPECT_LT(armoury->drawy, 0);
  EXPECT_DOUBLE_EQ(std::fmod(armoury->drawy, armoury->uiItemWidth), 0);
  play_to(292);
  EXPECT_EQ(report("armoury"), "chose 4 \"Sword\"");

  // The roster is dragged and wheeled on; then a settler far down is picked.
  play_to(352);
  EXPECT_EQ(report("roster"), "chose 10 \"Settler 11\"");
  play_to(367);
  EXPECT_EQ(report("orders"), "chose 6 \"Dig a well\"");

  // The motto comes through the entry prompt.
  play_to(381);
  EXPECT_EQ(report("motto"), "\"Press to write a motto\"");
  play_to(395);
  EXPECT_EQ(report("motto"), "\"Stand together\"");

  play_to(410);
  std::ostringstream summary;
  write_summary(summary);
  for (const char* line :
       {"widget.nameBox = \"Riverhold\"", "widget.wordBox = \"fort\"", "widget.walls = checked 1",
        "widget.shift = row 1 \"Noon\"", "widget.trades = marked \"Farmers, Smiths\"",
        "widget.volume = 71.03", "widget.banner = chose \"Gold\"", "widget.food = 5",
        "widget.toggle = clicked, down", "widget.gate = south",
        "widget.armoury = chose 4 \"Sword\"", "widget.roster = chose 10 \"Settler 11\"",
        "widget.orders = chose 6 \"Dig a well\"", "widget.motto = \"Stand together\"",
        "widget.keyboard = hidden"})
    EXPECT_NE(summary.str().find(line), std::string::npos) << line;
}

}  // namespace
}  // namespace game::test
