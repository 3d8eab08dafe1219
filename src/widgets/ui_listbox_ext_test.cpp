#include "widgets/ui_listbox_ext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/rooms.h"
#include "engine/scripts.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "game/draw_log_test_support.h"
#include "widgets/ui_ani_control.h"
#include "widgets/widget_receiver_test_support.h"

namespace game::test {
namespace {

/// One run of a row draw script, as the list called it.
struct RowCall {
  int row;
  double y, lh, width, selected, alpha;
  eng::Value value;
};

class ExtListBoxTest : public WidgetReportTest {
 protected:
  static constexpr double kX = 100, kY = 200, kW = 300, kH = 200;

  /// A 300 x 200 list at (100, 200) holding `count` rows "row 0", "row 1" ...
  static ui_listbox_ext& make_list(int count = 20) {
    ui_listbox_ext& l = make<ui_listbox_ext>(kX, kY);
    l.uiSetWidth = kW;
    l.uiSetHeight = kH;
    l.event_user(11);
    l.items = eng::array_create(0);
    for (int i = 0; i < count; ++i) eng::array_set(l.items, i, "row " + std::to_string(i));
    return l;
  }
  /// The standard row height in the default font.
  static double line_height() {
    eng::draw_set_font(0);
    return eng::string_height("XgpT") + 5;
  }
  /// A row draw script that records its runs and tells the height `height(row)`.
  double row_script(std::function<eng::Value(int)> height) {
    return eng::script_register("scr_test_row", [this, height](const std::vector<eng::Value>& a) {
      calls.push_back({static_cast<int>(a[1].real()), a[3].real(), a[4].real(), a[5].real(),
                       a[7].real(), eng::draw_get_alpha(), a[6]});
      return height(static_cast<int>(a[1].real()));
    });
  }
  static double pos(const ui_listbox_ext& l, int i) { return eng::array_get(l.itemspos, i).real(); }
  /// The copy of the list's surface onto the screen in a step's draws.
  static const eng::LoggedDrawCall* surface_copy(const std::vector<eng::LoggedDrawCall>& log,
                                                 const ui_listbox_ext& l) {
    const int tex = eng::surface_get_texture(l.CurSurface);
    for (const auto& c : log)
      if (c.texture == tex && c.target != l.CurSurface) return &c;
    return nullptr;
  }
  static int sprite_draws(const std::vector<eng::LoggedDrawCall>& log, int frame) {
    const double spr = eng::asset_get_index("spr_ui");
    int count = 0;
    for (const auto& c : log)
      if (c.texture == eng::sprite_get_texture(spr, frame)) ++count;
    return count;
  }



  std::vector<RowCall> calls;
};

TEST_F(ExtListBoxTest, RowsOfTheirOwnHeightsAreMeasuredAndThoseBelowTheBoxCountAtTheStandard) {
  start_widget_room();
  const double L = line_height();
  ui_listbox_ext& l = make_list(30);
  const double heights[] = {20, 30, 40};
  l.uiCustomDrawScript = row_script([&](int i) { return heights[i % 3]; });
  l.itemindex = 4;
  step();
  EXPECT_EQ(l.lineheight, L);
  // Rows 0 to 7 start at or above the box's bottom edge (content y 201) and are drawn; the
  // rest are only counted.
  const double ends[] = {20, 50, 90, 110, 140, 180, 200, 230};
  ASSERT_EQ(calls.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(pos(l, i), ends[i]) << i;
    EXPECT_EQ(calls[i].row, i);
    EXPECT_EQ(calls[i].y, 128 + (i ? ends[i - 1] : 0)) << "drawn below the surface's margin";
    EXPECT_EQ(calls[i].lh, L);
    EXPECT_EQ(calls[i].width, kW - 2);
    EXPECT_EQ(calls[i].selected, i == 4 ? 1 : 0);
    EXPECT_EQ(calls[i].value.is_string() ? calls[i].value.str() : "", "row " + std::to_string(i));
  }
  EXPECT_EQ(pos(l, 29), 230 + 22 * L);
  EXPECT_EQ(l.bottomline, kH - (230 + 22 * L));
  EXPECT_EQ(l.noscroll, 0);

  // Built-in rows are all the standard height.
  ui_listbox_ext& plain = make_list(5);
  plain.x = 500;
  step();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(pos(plain, i), (i + 1) * L);
  EXPECT_EQ(plain.noscroll, 1);
  EXPECT_EQ(plain.bottomline, kH - 5 * L);
}

TEST_F(ExtListBoxTest, RowsCutByTheEdgesArePaintedWholeAndTheCopyShowsOnlyTheBox) {
  start_draw_log();
  start_widget_room();
  const double L = line_height();
  ui_listbox_ext& l = make_list(40);
  step();  // measured first, so the offset below lies within the scroll range
  l.drawy = -45;
  l.itemindex = 1;
  const auto drawn = draws_of_a_step();
  const double surf = l.CurSurface;
  ASSERT_TRUE(eng::surface_exists(surf));
  EXPECT_EQ(eng::surface_get_width(surf), 512);
  EXPECT_EQ(eng::surface_get_height(surf), 512) << "200 + 2 x 128 rounded up";

  // Row 0 lies 45 pixels above the box: it is painted whole in the top margin, at surface y
  // 128 - 45, and row 1 (selected, drawn in the highlight colour) right under it.
  const std::string font = eng::font_get_name(0);
  EXPECT_TRUE(drew_text(drawn, font, 0, 0, 0, 5, 83 + 2, "row 0"));
  EXPECT_TRUE(drew_text(drawn, font, 0, 0, 16777215, 5, 83 + L + 2, "row 1"));
  const int last_painted = static_cast<int>(std::floor((45 + kH + 1) / L));
  EXPECT_TRUE(drew_text(drawn, font, 0, 0, 0, 5, 83 + last_painted * L + 2,
                        "row " + std::to_string(last_painted)))
      << "the row that starts just below the box is painted too";
  EXPECT_FALSE(drew_text(drawn, font, 0, 0, 0, 5, 83 + (last_painted + 1) * L + 2,
                         "row " + std::to_string(last_painted + 1)));
  const eng::LoggedDrawCall* copy = surface_copy(drawn, l);
  ASSERT_NE(copy, nullptr);
  const DrawBox box = draw_box(*copy);
  EXPECT_EQ(box.left, kX);
  EXPECT_EQ(box.top, kY);
  EXPECT_EQ(box.right, kX + kW);
  EXPECT_EQ(box.bottom, kY + kH);
  double vmin = 1, vmax = 0;
  for (const auto& v : copy->vertices) {
    vmin = std::min(vmin, v.v);
    vmax = std::max(vmax, v.v);
  }
  EXPECT_DOUBLE_EQ(vmin, 128.0 / 512);
  EXPECT_DOUBLE_EQ(vmax, (128.0 + kH) / 512);
  EXPECT_EQ(sprite_draws(drawn, 5), 1) << "rows hidden above";
  EXPECT_EQ(sprite_draws(drawn, 4), 1) << "rows hidden below";

  // Scrolled so that row 9 starts one pixel below the box's bottom edge: it is still painted.
  l.drawy = (kH + 1) - 9 * L;
  const auto later = draws_of_a_step();
  const double top = 128 + l.drawy;
  EXPECT_TRUE(drew_text(later, font, 0, 0, 0, 5, top + 9 * L + 2, "row 9"));
  EXPECT_FALSE(drew_text(later, font, 0, 0, 0, 5, top + 10 * L + 2, "row 10"));
}

TEST_F(ExtListBoxTest, ARowFurtherAboveThanTheMarginIsOnlyMeasuredAtAlphaZero) {
  start_widget_room();
  ui_listbox_ext& l = make_list(20);
  l.uiCustomDrawScript = row_script([](int i) { return i == 0 ? 300 : 20; });
  step();
  calls.clear();
  l.drawy = -150;
  step();
  // Row 0 starts 150 above the box, more than the 128 of the margin: measured at y 0 and alpha
  // 0 although its lower half is inside the box; row 1 is painted at alpha 1.
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[0].row, 0);
  EXPECT_EQ(calls[0].y, 0);
  EXPECT_EQ(calls[0].alpha, 0);
  EXPECT_EQ(calls[1].row, 1);
  EXPECT_EQ(calls[1].y, 300 - 150 + 128);
  EXPECT_EQ(calls[1].alpha, 1);
  EXPECT_EQ(pos(l, 0), 300);
  EXPECT_EQ(pos(l, 1), 320);
}

TEST_F(ExtListBoxTest, AnEmptyListPaintsItsBackgroundHeaderAndLabelButNoArrows) {
  start_draw_log();
  start_widget_room();
  const double L = line_height();
  ui_listbox_ext& l = make_list(0);
  l.uiTextLabel = "Settlers";
  l.uiBorderColor = 255;
  const auto drawn = draws_of_a_step();
  EXPECT_EQ(l.noscroll, 1);
  EXPECT_EQ(l.bottomline, kH);
  EXPECT_EQ(sprite_draws(drawn, 4) + sprite_draws(drawn, 5), 0);
  EXPECT_TRUE(
      drew_text(drawn, eng::font_get_name(0), 1, 0, 255, kX + kW / 2, kY - L + 2, "Settlers"));
  bool band = false;
  for (const auto& c : drawn) {
    if (c.target == l.CurSurface || c.texture >= 0 || c.vertices.empty()) continue;
    // A filled rectangle covers its right and bottom edges' pixels too.
    const DrawBox b = draw_box(c);
    if (b.left == kX && b.top == kY - L && b.right == kX + kW + 1 && b.bottom == kY + 1)
      band = true;
  }
  EXPECT_TRUE(band) << "the header band one row high above the box";
  EXPECT_EQ(l.uiRadiusX, 0) << "square corners by default";
}

TEST_F(ExtListBoxTest, ItsSurfaceIsMadeAgainWhenLostAndFreedWithTheListOrTheRoom) {
  start_widget_room();
  ui_listbox_ext& l = make_list();
  EXPECT_EQ(l.CurSurface, -1);
  step();
  const double first = l.CurSurface;
  ASSERT_TRUE(eng::surface_exists(first));
  step();
  EXPECT_EQ(l.CurSurface, first) << "kept while it lives";
  eng::gfx_test::lose_surfaces();
  step();
  EXPECT_TRUE(eng::surface_exists(l.CurSurface));
  EXPECT_NE(l.CurSurface, first);

  const double second = l.CurSurface;
  l.persistent = true;
  eng::RoomData r;
  r.name = "rm_ExtListNext";
  r.width = kRoomW;
  r.height = kRoomH;
  eng::room_goto(eng::room_add(std::move(r)));
  step();
  EXPECT_FALSE(eng::surface_exists(second)) << "freed at the room's end";
  step();
  EXPECT_TRUE(eng::surface_exists(l.CurSurface)) << "and a new one made for the next room";

  // A surface that cannot be made leaves the list undrawn for that frame, and the next draw
  // tries again.
  eng::gfx_test::lose_surfaces();
  eng::gfx_test::fail_next_surface_creates(1);
  step();
  EXPECT_FALSE(eng::surface_exists(l.CurSurface));
  step();
  EXPECT_TRUE(eng::surface_exists(l.CurSurface));

  const double third = l.CurSurface;
  l.uiAnimated = 1;
  l.uiPulse = 1;
  step();
  const eng::ObjectIndex eases = eng::object_index_of<ui_ani_control>();
  ASSERT_GT(eng::instance_number(eases), 0);
  l.instance_destroy();
  EXPECT_FALSE(eng::surface_exists(third));
  EXPECT_EQ(eng::instance_number(eases), 0) << "its pulse goes with it";
}

TEST_F(ExtListBoxTest, HoveringSelectsTheRowUnderThePointerWithoutAReport) {
  start_widget_room();
  obj_TestReceiver& r = make_receiver();
  const double L = line_height();
  ui_listbox_ext& l = make_list(3);
  l.uiEventObject = receiver_object();
  step();
  point(kX + 50, kY + 2 * L + 3);
  step();
  EXPECT_EQ(l.itemindex, -1) << "hovering is off by default";
  l.uiHoverSelect = 1;
  step();
  EXPECT_EQ(l.itemindex, 2);
  point(kX + 50, kY + L - 1);
  step();
  EXPECT_EQ(l.itemindex, 0);
  point(kX + 50, kY + L);
  step();
  EXPECT_EQ(l.itemindex, 1) << "a row's bottom edge belongs to the next row";
  point(kX + 50, kY + 3 * L + 10);
  l.itemindex = 2;
  step();
  EXPECT_EQ(l.itemindex, 0) << "below the last row is row 0";
  step(3);
  EXPECT_EQ(r.reports, 0);
  EXPECT_EQ(l.soundindex, -1);

  point(kX + 50, kY + L + 3);
  l.uiEnabled = 0;
  step();
  EXPECT_EQ(l.itemindex, 0) << "a disabled list does not follow the pointer";
  l.uiEnabled = 1;
  step();
  EXPECT_EQ(l.itemindex, 1);
}

TEST_F(ExtListBoxTest, AClickSelectsTheRowUnderThePressAndReportsItAfterItsDelay) {
  start_widget_room();
  obj_TestReceiver& r = make_receiver();
  obj_TestReceiver& combo = make_receiver();
  ui_listbox_ext& l = make_list(5);
  l.uiCustomDrawScript = row_script([](int i) { return i == 1 ? 60 : 20; });
  l.uiEventObject = receiver_object();
  l.uiEventNum = 5;
  l.uiComboID = combo.id;
  double seen = -2;
  r.on_report = [&](obj_TestReceiver&) {
    seen = eng::as<ui_listbox_ext>(eng::other_id())->itemindex;
  };
  step();
  // Row 1 is 60 pixels high, from content y 20 to 80; the press point decides.
  point(kX + 20, kY + 75);
  press();
  point(kX + 250, kY + 75 + 14);
  release();
  EXPECT_EQ(l.itemindex, 1);
  EXPECT_EQ(combo.reports, 1) << "the combo box is told in the click's own step";
  EXPECT_EQ(r.reports, 0);
  EXPECT_EQ(l.soundindex, 1);
  step();
  EXPECT_EQ(r.reports, 1) << "one step later by default";
  EXPECT_EQ(r.last_event, 5);
  EXPECT_EQ(r.from, l.id);
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(combo.reports, 2) << "an instance of the receiving object too";

  // Below the last row (content y 140) the selection stays (a list with none selects row 0) and is
  // reported.
  click_at(kX + 20, kY + 195);
  step();
  EXPECT_EQ(l.itemindex, 1);
  EXPECT_EQ(r.reports, 2);
  l.itemindex = -1;
  click_at(kX + 20, kY + 195);
  EXPECT_EQ(l.itemindex, 0);

  // Two clicks 3 steps apart with a delay of 5 give one report, 5 steps after the second.
  step(3);
  const int before = r.reports;
  l.uiDelayEvent = 5;
  click_at(kX + 20, kY + 5);
  step();
  click_at(kX + 20, kY + 25);
  step(4);
  EXPECT_EQ(r.reports, before);
  step();
  EXPECT_EQ(r.reports, before + 1);
  EXPECT_EQ(seen, 1);
  step(10);
  EXPECT_EQ(r.reports, before + 1);

  // A drag of 15 pixels selects nothing and reports nothing.
  drag_by(kX + 20, kY + 5, 0, 15, 1);
  step(6);
  EXPECT_EQ(l.itemindex, 1);
  EXPECT_EQ(r.reports, before + 1);
}

TEST_F(ExtListBoxTest, TheReportCarriesTheRowHoveredWhileItWaitsAndDiesWithTheList) {
  start_widget_room();
  obj_TestReceiver& r = make_receiver();
  const double L = line_height();
  ui_listbox_ext& l = make_list(5);
  l.uiEventObject = receiver_object();
  l.uiHoverSelect = 1;
  l.uiDelayEvent = 10;
  double seen = -2;
  r.on_report = [&](obj_TestReceiver&) {
    seen = eng::as<ui_listbox_ext>(eng::other_id())->itemindex;
  };
  step();
  click_at(kX + 20, kY + L + 3);
  EXPECT_EQ(l.itemindex, 1);
  point(kX + 20, kY + 3 * L + 3);
  step(9);
  EXPECT_EQ(r.reports, 0);
  step();
  EXPECT_EQ(r.reports, 1);
  EXPECT_EQ(seen, 3);

  click_at(kX + 20, kY + 3);
  l.instance_destroy();
  step(12);
  EXPECT_EQ(r.reports, 1) << "a list destroyed while its report waits tells no one";
}

TEST_F(ExtListBoxTest, ADragFlicksTheRowsAndPullingPastAnEndSpringsBack) {
  start_widget_room();
  const double L = line_height();
  ui_listbox_ext& l = make_list(40);
  step();
  ASSERT_EQ(l.bottomline, kH - 40 * L);

  // 100 pixels up in 100 ms: a glide of |(50 - 100) + 3 x 100| = 250, a tenth of it a step,
  // shrinking by a tenth a step until it is 5 or less.
  drag_by(kX + 50, kY + 180, 0, -50, 2);
  EXPECT_EQ(l.mouse_move, 0);
  EXPECT_NEAR(l.drawy, -100 - 25, 1e-9) << "the release's step glides once";
  step(60);
  EXPECT_EQ(l.flicked, 0);
  EXPECT_GT(l.drawy, -100 - 250);
  EXPECT_LT(l.drawy, -100 - 240);
  const double rest = l.drawy;
  step(5);
  EXPECT_EQ(l.drawy, rest) << "at rest inside the range";

  // Back to the top, then pulled 30 pixels down past it slowly: no glide, and the spring-back
  // returns by a sixth of the overshoot plus 2 a step.
  l.uiMoveToTop = 1;
  step();
  EXPECT_EQ(l.drawy, 0);
  drag_by(kX + 50, kY + 20, 0, 6, 5);
  EXPECT_EQ(l.flicked, 0);
  EXPECT_EQ(l.bandstep, 7);
  EXPECT_EQ(l.drawy, 23);
  for (double want : {16, 9, 2, 0}) {
    step();
    EXPECT_EQ(l.drawy, want);
  }
  EXPECT_EQ(l.rubberbanding, 0);

  // Pulled past the end by more than a third of the box, the gesture ends with the button still
  // held, and the rows spring back to the end.
  l.drawy = l.bottomline;
  step();
  point(kX + 50, kY + 150);
  press();
  for (int i = 1; i <= 4; ++i) {
    point(kX + 50, kY + 150 - 20 * i);
    step();
  }
  EXPECT_EQ(l.mouse_move, 0) << "80 pixels past the end ends the gesture";
  point(kX + 50, kY + 10);
  step(20);
  release();
  EXPECT_EQ(l.drawy, l.bottomline);
}

TEST_F(ExtListBoxTest, TheWheelScrollsATenthOfTheBoxAndSpringsBackFromThePull) {
  start_widget_room();
  ui_listbox_ext& l = make_list(40);
  step();
  point(kX + 50, kY + 50);
  eng::window_input::wheel(-1);
  step();
  EXPECT_EQ(l.drawy, -20);
  eng::window_input::wheel(1);
  step();
  eng::window_input::wheel(1);
  step();
  EXPECT_GT(l.drawy, 0) << "pulled past the top";
  step(10);
  EXPECT_EQ(l.drawy, 0);

  point(kX + kW + 50, kY + 50);
  eng::window_input::wheel(-1);
  step();
  EXPECT_EQ(l.drawy, 0) << "not while the pointer is outside the box";
  ui_listbox_ext& few = make_list(3);
  few.x = kX + 400;
  step();
  point(kX + 450, kY + 50);
  eng::window_input::wheel(-1);
  step();
  EXPECT_EQ(few.drawy, 0) << "nor when every row fits";
}

TEST_F(ExtListBoxTest, AMemoReplacesTheRowsAndScrollsToTheTopLeavingTheSelection) {
  start_widget_room();
  ui_listbox_ext& l = make_list(40);
  step();
  l.drawy = -100;
  l.itemindex = 7;
  l.uiMemo = "Build walls#Gather wood";
  step();
  EXPECT_EQ(l.uiMemo, "");
  ASSERT_EQ(l.item_count(), 2);
  EXPECT_EQ(eng::array_get(l.items, 0).str(), "Build walls ");
  EXPECT_EQ(eng::array_get(l.items, 1).str(), "Gather wood ");
  EXPECT_EQ(l.drawy, 0);
  EXPECT_EQ(l.itemindex, 7);
  EXPECT_EQ(l.lineheight, line_height()) << "the draw measures the rows";
}

TEST_F(ExtListBoxTest, BadRowsAndBadScriptsNeverStopTheList) {
  start_widget_room();
  struct Case {
    const char* what;
    int count;
    eng::Value value;                       ///< every row's value
    std::function<eng::Value(int)> height;  ///< the draw script's answer; none for built-in rows
    bool bad_script = false;                ///< a script index that names no script
  };
  const std::vector<Case> cases = {
      {"no rows", 0, eng::Value("x"), nullptr},
      {"100,000 rows", 100000, eng::Value("a settler"), nullptr},
      {"100,000 scripted rows", 100000, eng::Value(1.0), [](int) { return eng::Value(20.0); }},
      {"rows that are numbers", 5, eng::Value(42.5), nullptr},
      {"rows that are arrays", 5, eng::Value(eng::Array{eng::Value(1.0)}), nullptr},
      {"rows that are nothing", 5, eng::Value(), nullptr},
      {"rows of no height", 5, eng::Value("x"), [](int) { return eng::Value(0.0); }},
      {"rows of a negative height", 5, eng::Value("x"), [](int) { return eng::Value(-50.0); }},
      {"heights that are text", 5, eng::Value("x"), [](int) { return eng::Value("tall"); }},
      {"heights that are no number", 5, eng::Value("x"),
       [](int) { return eng::Value(std::nan("")); }},
      {"a script that does not exist", 5, eng::Value("x"), nullptr, true},
  };
  for (const Case& c : cases) {
    ui_listbox_ext& l = make_list(0);
    l.items = eng::array_create(c.count, c.value);
    if (c.height) l.uiCustomDrawScript = row_script(c.height);
    if (c.bad_script) l.uiCustomDrawScript = 99999;
    l.uiHoverSelect = 1;
    step();
    EXPECT_EQ(eng::array_length_1d(l.itemspos), std::max(c.count, 1)) << c.what;
    if (c.bad_script) {
      EXPECT_EQ(pos(l, 0), line_height()) << "built-in rows";
    }
    click_at(kX + 20, kY + 30);
    drag_by(kX + 20, kY + 150, 0, -40, 2);
    point(kX + 20, kY + 60);
    eng::window_input::wheel(-1);
    step(40);
    EXPECT_GE(l.itemindex, 0) << c.what;
    EXPECT_LE(l.itemindex, std::max(c.count - 1, 0)) << c.what;
    EXPECT_TRUE(std::isfinite(l.drawy)) << c.what;
    EXPECT_TRUE(std::isfinite(l.bottomline)) << c.what << ": the measures stay numbers";
    EXPECT_LE(l.drawy, 0) << c.what;
    l.instance_destroy();
    calls.clear();
  }
}

}  // namespace
}  // namespace game::test
