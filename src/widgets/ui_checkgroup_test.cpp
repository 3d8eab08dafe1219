/*
 * Drives a check group with simulated clicks and steps, then reads back its selection, marks,
 * reports and logged draw calls. The fixture builds the group at (100, 100) and runs a step,
 * because sizes and row heights take effect at a draw; a click's row then follows from its
 * distance below 100. Reports go to a receiver whose handler looks at the group while the event
 * runs, which shows that the state changes before anyone is told. Tests that read drawings start
 * the draw log before the room.
 */
#include "widgets/ui_checkgroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "game/draw_log_test_support.h"
#include "widgets/widget_receiver_test_support.h"

namespace game::test {
namespace {

class CheckGroupTest : public WidgetReportTest {
 protected:
  /// A group of `rows` rows at (100, 100), 200 wide and `height` high, sized by one step.
  ui_checkgroup& make_group(std::vector<std::string> rows, double height) {
    ui_checkgroup& g = make<ui_checkgroup>(100, 100);
    g.items = std::move(rows);
    g.itemschecked.assign(g.items.size(), 0);
    g.uiSetWidth = 200;
    g.uiSetHeight = height;
    step();
    return g;
  }
  /// The tops of the boxes drawn in a step, checked ones and clear ones.
  static void boxes_of_a_step(std::vector<double>& ticked, std::vector<double>& clear) {
    const double spr = eng::asset_get_index("spr_ui");
    for (const auto& d : draws_of_a_step()) {
      // Frame 2 is the ticked box and frame 1 the clear one. Tops are appended in draw order, so a
      // caller that reuses the vectors has to clear them first.
      if (d.texture == eng::sprite_get_texture(spr, 2)) ticked.push_back(draw_box(d).top);
      if (d.texture == eng::sprite_get_texture(spr, 1)) clear.push_back(draw_box(d).top);
    }
  }
};

TEST_F(CheckGroupTest, ARadioGroupSelectsThePressedRowAndTellsTheObjectWithTheNewSelection) {
  start_draw_log();
  start_widget_room();
  obj_TestReceiver& r = make_receiver();
  ui_checkgroup& g = make_group({"North", "East", "South", "West"}, 100);
  EXPECT_EQ(g.lineheight, 25);
  g.uiEventObject = receiver_object();
  g.uiEventNum = 1;
  // -2 is neither a row nor the -1 of no selection, so a report that did not run cannot pass for
  // one that did.
  double seen = -2;
  r.on_report = [&](obj_TestReceiver&) {
    seen = eng::as<ui_checkgroup>(eng::other_id())->itemindex;
  };

  // A row's top edge belongs to it; the edge between two rows to the lower one.
  const struct { double dy, row; } presses[] = {{0, 0}, {24, 0}, {25, 1}, {60, 2}, {99, 3}};
  int reports = 0;
  // The row is the distance divided by lineheight, rounded down: 24 / 25 gives 0, 25 / 25 gives 1
  // and 60 / 25 gives 2. The counter is raised inside the check, so each press must bring exactly
  // one report.
  for (const auto& p : presses) {
    click_at(150, 100 + p.dy);
    EXPECT_EQ(g.itemindex, p.row) << p.dy;
    EXPECT_EQ(seen, p.row) << "the report comes with the selection made";
    EXPECT_EQ(r.reports, ++reports);
    EXPECT_EQ(r.last_event, 1);
  }
  EXPECT_EQ(g.soundindex, 1);
  // 99 pixels down is row 3 again; the selection does not change, yet the press is reported as the
  // sixth.
  click_at(150, 199);
  EXPECT_EQ(g.itemindex, 3) << "pressing the selected row keeps it";
  EXPECT_EQ(r.reports, ++reports);

  std::vector<double> ticked, clear;
  boxes_of_a_step(ticked, clear);
  // Row 3's box is centred in its 25 pixels: 175 + (25 - 32) div 2.
  EXPECT_EQ(ticked, std::vector<double>({172}));
  // The division rounds toward zero, so -7 div 2 is -3 and the boxes start 3 pixels above their
  // rows at 100, 125 and 150.
  EXPECT_EQ(clear, std::vector<double>({97, 122, 147}));
}

TEST_F(CheckGroupTest, RowsAreWholePixelsAndTheRestBelowBelongsToTheLastRow) {
  start_widget_room();
  ui_checkgroup& g = make_group({"a", "b", "c", "d"}, 102);
  // 102 pixels over 4 rows give 25 each and leave 2 over. The click at 201 is 101 pixels down,
  // which would be a row 4, and counts as row 3.
  EXPECT_EQ(g.lineheight, 25);
  click_at(150, 201);
  EXPECT_EQ(g.itemindex, 3);

  // A hidden group still sizes its rows at every draw.
  g.uiVisible = 0;
  g.items = {"a", "b"};
  step();
  EXPECT_EQ(g.lineheight, 51);

  // Before its first draw a group counts 24 pixels a row, whatever its size.
  ui_checkgroup& fresh = make<ui_checkgroup>(400, 100);
  fresh.items = {"a", "b"};
  click_at(410, 120);
  EXPECT_EQ(fresh.itemindex, 0) << "row 0 of 24 pixels, not row 1 of 16";
}

TEST_F(CheckGroupTest, AMultipleGroupFlipsEachPressedRowOnItsOwn) {
  start_draw_log();
  start_widget_room();
  obj_TestReceiver& r = make_receiver();
  ui_checkgroup& g = make_group({"Wood", "Stone", "Iron"}, 90);
  g.uiZezerUelect = 1;
  g.uiEventObject = receiver_object();
  std::vector<double> seen;
  r.on_report = [&](obj_TestReceiver&) {
    seen = eng::as<ui_checkgroup>(eng::other_id())->itemschecked;
  };
  // Rows are 30 pixels high here, so 140 falls in row 1, 110 in row 0 and 189 in row 2.
  click_at(150, 140);
  EXPECT_EQ(seen, std::vector<double>({0, 1, 0})) << "the report comes with the new mark";
  EXPECT_EQ(g.itemschecked, std::vector<double>({0, 1, 0}));
  click_at(150, 140);
  EXPECT_EQ(g.itemschecked, std::vector<double>({0, 0, 0})) << "a second press clears it";
  click_at(150, 110);
  click_at(150, 189);
  EXPECT_EQ(g.itemschecked, std::vector<double>({1, 0, 1}));
  // itemindex follows the last pressed row in this mode too, which the switch back below relies
  // on.
  EXPECT_EQ(g.itemindex, 2);
  EXPECT_EQ(r.reports, 4);

  std::vector<double> ticked, clear;
  boxes_of_a_step(ticked, clear);
  EXPECT_EQ(ticked, std::vector<double>({99, 159}));
  EXPECT_EQ(clear, std::vector<double>({129}));

  // Switched back, the group shows its last pressed row as its one selection.
  g.uiZezerUelect = 0;
  ticked.clear();
  clear.clear();
  boxes_of_a_step(ticked, clear);
  EXPECT_EQ(ticked, std::vector<double>({159}));
  EXPECT_EQ(g.itemschecked, std::vector<double>({1, 0, 1}));
}

TEST_F(CheckGroupTest, WhoIsToldAndWhenNothingHappens) {
  start_widget_room();
  obj_TestReceiver& r = make_receiver();
  ui_checkgroup& g = make_group({"a", "b"}, 64);
  g.uiEventObject = receiver_object();
  g.uiEventNum = -1;
  click_at(150, 140);
  EXPECT_EQ(g.itemindex, 1) << "a negative event number still selects";
  EXPECT_EQ(g.soundindex, 1);
  EXPECT_EQ(r.reports, 0);
  g.uiEventNum = 0;
  // An instance id in place of an object index: the row is still selected, but nobody is told.
  g.uiEventObject = r.id;
  click_at(150, 110);
  EXPECT_EQ(g.itemindex, 0);
  EXPECT_EQ(r.reports, 0) << "an instance id is no object";

  g.uiEventObject = receiver_object();
  // Each flag is cleared alone and set again before the next round. Row 0 is selected beforehand,
  // the click aims at row 1 and soundindex starts at -1, so a press that got through would show in
  // both.
  for (double ui_defaults::*gate :
       {&ui_defaults::uiEnabled, &ui_defaults::uiVisible, &ui_defaults::uiMouseHandle}) {
    g.*gate = 0;
    g.soundindex = -1;
    click_at(150, 140);
    EXPECT_EQ(g.itemindex, 0);
    EXPECT_EQ(g.soundindex, -1);
    EXPECT_EQ(r.reports, 0);
    g.*gate = 1;
  }
}

TEST_F(CheckGroupTest, ItDrawsItsTitleAboveItsRowsAndSeparatorsBetweenThem) {
  start_draw_log();
  start_widget_room();
  ui_checkgroup& g = make<ui_checkgroup>(100, 100);
  g.uiSetWidth = 200;
  g.uiSetHeight = 40;
  auto drawn = draws_of_a_step();
  eng::draw_set_font(0);
  // A new group holds one placeholder row, drawn 5 pixels in and centred in the full height of 40.
  EXPECT_TRUE(drew_text(drawn, eng::font_get_name(0), 0, 0, 0, 105,
                        100 + eng::div(40 - eng::string_height("Items Not Set"), 2),
                        "Items Not Set"));
  int lines = 0;
  for (const auto& d : drawn)
    if (d.texture < 0 && d.vertices[0].colour == g.uiBorderBackColor) ++lines;
  EXPECT_EQ(lines, 1) << "one row: the outline and no separator";

  g.items = {"a", "b", "c"};
  g.uiTextLabel = "Roads";
  drawn = draws_of_a_step();
  const double th = eng::string_height("Roads") + 5;
  std::vector<DrawBox> grey;
  for (const auto& d : drawn)
    if (d.texture < 0 && d.vertices[0].colour == g.uiBorderBackColor) grey.push_back(draw_box(d));
  ASSERT_EQ(grey.size(), 4u) << "tab, outline and two separators";
  EXPECT_DOUBLE_EQ(grey[0].top, 100 - th);
  EXPECT_NEAR(grey[0].bottom, 100, 1);
  // 40 div 3 is 13, so the separators lie 13 and 26 pixels below the top.
  EXPECT_NEAR(grey[2].top, 113, 0.5);
  EXPECT_NEAR(grey[3].top, 126, 0.5);
  EXPECT_TRUE(
      drew_text(drawn, eng::font_get_name(0), 1, 0, g.uiBorderColor, 200, 100 - th + 2, "Roads"));

  // 0.1 is the zoom at which ui_defaults::draw_base returns false. Calling draw directly logs this
  // group alone.
  g.uiZoomFactor = 0.1;
  EXPECT_TRUE(draws_of([&] { g.draw(); }).empty()) << "zoomed all the way out";
}

TEST_F(CheckGroupTest, BadRowsNeverBreakIt) {
  start_widget_room();
  ui_checkgroup& none = make_group({}, 100);
  none.uiZezerUelect = 1;
  click_at(150, 150);
  EXPECT_EQ(none.itemindex, -1) << "no row to press";
  none.uiZezerUelect = 0;
  click_at(150, 150);
  EXPECT_EQ(none.itemindex, -1);
  // The next group takes the same place, and two groups there would both lie under the click.
  eng::instance_destroy(none.id);

  // More rows than pixels: rows under a pixel, presses still land on one.
  ui_checkgroup& crowd = make_group(std::vector<std::string>(5000, "row"), 100);
  EXPECT_EQ(crowd.lineheight, 0);
  click_at(150, 150);
  // 100 div 5000 is 0; the press 50 pixels down then counts one pixel a row and lands on row 50.
  EXPECT_EQ(crowd.itemindex, 50);
  eng::instance_destroy(crowd.id);

  // Any bytes as captions, and fewer marks than rows.
  ui_checkgroup& odd = make_group({std::string("\xff\xfe\x80", 3), std::string(1, '\0'),
                                   "#\t\r\n\x1b", std::string(5000, 'W'), ""},
                                  100);
  odd.uiZezerUelect = 1;
  odd.itemschecked = {1};
  // Five rows of 20 pixels put 85 pixels down in row 4. The marks grow from one entry to five,
  // keeping the first and filling the gap with 0.
  click_at(150, 185);
  EXPECT_EQ(odd.itemindex, 4);
  EXPECT_EQ(odd.itemschecked, std::vector<double>({1, 0, 0, 0, 1}));
  step();
}

}  // namespace
}  // namespace game::test
