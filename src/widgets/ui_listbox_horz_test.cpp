/*
 * Runs horizontal lists in a simulated room, with made-up pointer, wheel and draw-script input,
 * and checks the offset, the item ends, the selection and the logged draw calls. Items are
 * measured while the list draws, so a test takes one step before it relies on scroll limits or
 * clicks an item. Offsets are zero or negative as the row moves left, and a content x becomes a
 * surface x by adding the offset and one item width. The numbers rest on a 300 pixel box and on
 * items 100 wide unless a case sets another width.
 */
#include "widgets/ui_listbox_horz.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/scripts.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "game/draw_log_test_support.h"
#include "widgets/widget_receiver_test_support.h"

namespace game::test {
namespace {

class HorzListBoxTest : public WidgetReportTest {
 protected:
  static constexpr double kX = 100, kY = 300, kW = 300, kH = 120;

  /// A 300 x 120 list at (100, 300) holding `count` items "item 0", "item 1" ...
  static ui_listbox_horz& make_list(int count = 10) {
    // The item width keeps its default of 100, so item i covers content 100 * i to 100 * (i + 1);
    // the expected offsets and limits below are worked out from that.
    ui_listbox_horz& l = make<ui_listbox_horz>(kX, kY);
    l.uiSetWidth = kW;
    l.uiSetHeight = kH;
    l.event_user(11);
    l.items = eng::array_create(0);
    for (int i = 0; i < count; ++i) eng::array_set(l.items, i, "item " + std::to_string(i));
    return l;
  }
  // The entry for item i is its right end in content pixels, not its left: 100 for item 0 and 200
  // for item 1 at the standard width.
  static double pos(const ui_listbox_horz& l, int i) {
    return eng::array_get(l.itemspos, i).real();
  }

  // Both arrows are counted by the same frame of the same sprite, so the count cannot tell left
  // from right. It covers the whole log, and a second list in the room would add its own arrows.
  static int arrows(const std::vector<eng::LoggedDrawCall>& log) {
    const double spr = eng::asset_get_index("spr_ui");
    int count = 0;
    for (const auto& c : log)
      if (c.texture == eng::sprite_get_texture(spr, 3)) ++count;
    return count;
  }
};

TEST_F(HorzListBoxTest, TheDrawMeasuresTheRowAndItsScrollLimits) {
  start_draw_log();
  start_widget_room();
  struct Case {
    const char* what;
    int count;
    double margin;
    double bottomline, noscroll;
    int arrows;
  };
  // The limit is the box's width less the row's: 300 - 500 = -200. With the margin of 40 it drops
  // by a whole item width to -300, not by 40. Two items give 300 - 200 = 100, and a limit above
  // zero goes with noscroll 1.
  const Case cases[] = {
      {"five items", 5, 0, -200, 0, 1},
      {"five items shifted by a margin", 5, 40, -300, 0, 1},
      {"two items that fit", 2, 0, 100, 1, 0},
  };
  for (const Case& c : cases) {
    ui_listbox_horz& l = make_list(c.count);
    l.uiLeftMargin = c.margin;
    const auto drawn = draws_of_a_step();
    // The ends are measured from the row's own start, so the margin does not shift them.
    for (int i = 0; i < c.count; ++i) EXPECT_EQ(pos(l, i), 100 * (i + 1)) << c.what;
    EXPECT_EQ(l.bottomline, c.bottomline) << c.what;
    EXPECT_EQ(l.noscroll, c.noscroll) << c.what;
    EXPECT_EQ(arrows(drawn), c.arrows) << c.what << ": only the right arrow at the start";
    // Destroyed before the next case, or its arrows would be counted in the next log.
    l.instance_destroy();
  }
}

TEST_F(HorzListBoxTest, ADrawScriptSetsTheWidthOfTheItemsItDrawsAndTheRestCountTheStandard) {
  start_widget_room();
  const double spr = eng::asset_get_index("spr_ui");
  struct Call {
    int item;
    double x, y, h, w, selected, sprite;
  };
  std::vector<Call> calls;
  ui_listbox_horz& l = make_list(5);
  // Three kinds of entry in one array: item 0 names a sprite, item 1 a number that is no sprite,
  // and item 2 lies past the array's end. The last two must both reach the script as -1.
  l.sprites = eng::array_create(2, spr);
  eng::array_set(l.sprites, 1, 99999.0);
  l.itemindex = 2;
  // Height comes before width in the script's arguments, and a[6], the item's value, is not
  // recorded.
  l.uiCustomDrawScript = eng::script_register("scr_test_item", [&](const auto& a) {
    calls.push_back({static_cast<int>(a[1].real()), a[2].real(), a[3].real(), a[4].real(),
                     a[5].real(), a[7].real(), a[8].real()});
    return eng::Value(150.0);
  });
  step();
  ASSERT_EQ(calls.size(), 3u) << "the items right of the box are not drawn";
  // Surface x 100 is the box's left edge and 400 its right. At 150 pixels an item, item 2 starts
  // exactly on the right edge and is still drawn, while item 3 would start at 550 and is not.
  const double xs[] = {100, 250, 400};
  const double sprites[] = {spr, -1, -1};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(calls[i].item, i);
    EXPECT_EQ(calls[i].x, xs[i]) << "one item width of margin left of the box";
    EXPECT_EQ(calls[i].y, 0);
    EXPECT_EQ(calls[i].h, kH);
    EXPECT_EQ(calls[i].w, 100);
    EXPECT_EQ(calls[i].selected, i == 2 ? 1 : 0);
    EXPECT_EQ(calls[i].sprite, sprites[i]);
  }
  // Three scripted items end at 450; the two the script never saw add the standard 100 each, so
  // the limit becomes 300 - 650 = -350.
  const double ends[] = {150, 300, 450, 550, 650};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(pos(l, i), ends[i]);
  EXPECT_EQ(l.bottomline, kW - 650);
}

TEST_F(HorzListBoxTest, ItemsCutByTheEdgesArePaintedWholeAndAutoSelectTakesTheFirstInside) {
  start_draw_log();
  start_widget_room();
  const double spr = eng::asset_get_index("spr_ui");
  ui_listbox_horz& l = make_list(10);
  l.sprites = eng::array_create(10, spr);
  step();  // measured first, so the offset below lies within the scroll range
  // The box now shows content 250 to 550, which cuts item 2 (200 to 300) on the left and item 5
  // (500 to 600) on the right.
  l.drawy = -250;
  l.uiAutoSelect = 1;
  l.itemindex = 7;
  const auto drawn = draws_of_a_step();
  EXPECT_EQ(l.itemindex, 3) << "item 2 starts at 200, left of the box's edge at 250";
  // The box's 300 pixels and the item width to its left need 400 by 120; 512 by 128 are the next
  // powers of two.
  EXPECT_EQ(eng::surface_get_width(l.CurSurface), 512);
  EXPECT_EQ(eng::surface_get_height(l.CurSurface), 128);

  // Item 2 starts 50 pixels left of the box: it is painted whole at surface x 50, its caption
  // centred and standing on the bottom, its sprite centred 5 pixels below the top.
  eng::draw_set_font(0);
  const double ty = kH - eng::string_height("Xypg");
  const std::string font = eng::font_get_name(0);
  // The text's x is the item's surface left, 200 - 250 + 100 = 50, then 2 pixels, then half the
  // item's width. Item 3 alone is expected in the other colour, as it is now the selected one.
  EXPECT_TRUE(drew_text(drawn, font, 1, 0, 0, 50 + 2 + 50, ty, "item 2"));
  EXPECT_TRUE(drew_text(drawn, font, 1, 0, 16777215, 150 + 2 + 50, ty, "item 3"));
  EXPECT_TRUE(drew_text(drawn, font, 1, 0, 0, 350 + 2 + 50, ty, "item 5"))
      << "cut by the right edge";
  EXPECT_FALSE(drew_text(drawn, font, 1, 0, 0, 450 + 2 + 50, ty, "item 6"));
  const double sw = eng::sprite_get_width(spr);
  bool sprite = false;
  for (const auto& c : drawn) {
    if (c.target != l.CurSurface || c.texture != eng::sprite_get_texture(spr, 0)) continue;
    const DrawBox b = draw_box(c);
    if (b.left == 50 + eng::div(100 - sw, 2) && b.top == 5) sprite = true;
  }
  EXPECT_TRUE(sprite);

  const int tex = eng::surface_get_texture(l.CurSurface);
  const eng::LoggedDrawCall* copy = nullptr;
  // The surface's texture drawn onto some other target is the copy into the room, which tells it
  // from the painting done inside the surface.
  for (const auto& c : drawn)
    if (c.texture == tex && c.target != l.CurSurface) copy = &c;
  ASSERT_NE(copy, nullptr);
  const DrawBox box = draw_box(*copy);
  EXPECT_EQ(box.left, kX);
  EXPECT_EQ(box.right, kX + kW);
  // Both start at the wrong end of the 0 to 1 range so that the first vertex replaces them.
  double umin = 1, umax = 0;
  for (const auto& v : copy->vertices) {
    umin = std::min(umin, v.u);
    umax = std::max(umax, v.u);
  }
  EXPECT_DOUBLE_EQ(umin, 100.0 / 512) << "the box's part starts one item width in";
  EXPECT_DOUBLE_EQ(umax, 400.0 / 512);
  EXPECT_EQ(arrows(drawn), 2);

  // An item whose left edge lies on the box's left edge is not yet right of it.
  l.drawy = -200;
  step();
  EXPECT_EQ(l.itemindex, 3);
  l.uiEnabled = 0;
  EXPECT_EQ(arrows(draws_of_a_step()), 0) << "no arrows while disabled";

  // Item 6 starts at content 600, one pixel right of the box's right edge: still painted.
  l.drawy = -299;
  const auto later = draws_of_a_step();
  EXPECT_TRUE(drew_text(later, font, 1, 0, 0, 600 - 299 + 100 + 2 + 50, ty, "item 6"));
}

TEST_F(HorzListBoxTest, ADragScrollsSidewaysAndAFlickGlidesExactlyItsDistance) {
  start_widget_room();
  ui_listbox_horz& l = make_list(10);
  step();
  ASSERT_EQ(l.bottomline, -700);
  // 40 pixels left in 100 ms: a glide of |(50 - 100) + 2 x 40| = 30 pixels, which ends exactly.
  drag_by(kX + 250, kY + 60, -20, 0, 2);
  EXPECT_EQ(l.mouse_move, 0);
  EXPECT_NEAR(l.drawy, -40 - 30 * 0.15, 1e-9) << "the release's step glides once";
  // A step leaves 0.85 of the rest, so after 40 steps less than a tenth of a pixel of the 30 would
  // remain even without the exact landing.
  step(40);
  EXPECT_EQ(l.flicked, 0);
  EXPECT_NEAR(l.drawy, -70, 1e-9);

  // Slowly and with vertical wobble: no glide; the row follows the pointer along x only.
  point(kX + 250, kY + 60);
  press();
  // 50 pixels left and 50 up, held for six steps: the offset goes from -70 to -120 and the
  // vertical part adds nothing.
  point(kX + 200, kY + 10);
  step(6);
  release();
  EXPECT_NEAR(l.drawy, -120, 1e-9);
  step(10);
  EXPECT_NEAR(l.drawy, -120, 1e-9);

  // The wheel moves a tenth of the box's width; past the start the row springs back.
  point(kX + 50, kY + 60);
  eng::window_input::wheel(-1);
  step();
  EXPECT_NEAR(l.drawy, -150, 1e-9);
  l.uiMoveToTop = 1;
  step();
  EXPECT_EQ(l.drawy, 0);
  drag_by(kX + 50, kY + 60, 8, 0, 5);
  // Whole-number division: 40 / 6 is 6, so the row returns 8 pixels a step and needs five steps
  // for the 40.
  EXPECT_EQ(l.bandstep, 40 / 6 + 2) << "pulled 40 past the start";
  step(10);
  EXPECT_EQ(l.drawy, 0);
}

TEST_F(HorzListBoxTest, WithSnappingADragComesToRestOnAnItemBoundary) {
  start_widget_room();
  ui_listbox_horz& l = make_list(10);
  l.uiSnapLeft = 1;
  step();
  struct Case {
    const char* what;
    double dx;
    int moves;
    double rest;
  };
  // Where the row would rest (offset plus glide) is rounded to the nearest item boundary, a half
  // toward the start.
  const Case cases[] = {
      {"a flick that would rest at -70", -20, 2, -100},
      {"a slow drag to -130", -26, 5, -100},
      {"a slow drag to -170", -34, 5, -200},
      {"a slow drag to -150", -30, 5, -100},
  };
  for (const Case& c : cases) {
    // Each case starts from offset 0, so its rest follows from its own drag alone.
    l.drawy = 0;
    step();
    // Two moves make a flick and five a slow drag, which has no glide of its own. The slow cases
    // therefore reach the boundary by snapping alone: -130 goes back 30 and -170 goes on 30.
    drag_by(kX + 250, kY + 60, c.dx, 0, c.moves);
    step(60);
    // On the boundary to the last bits of the sum of the glide's steps.
    EXPECT_NEAR(l.drawy, c.rest, 1e-9) << c.what;
    EXPECT_EQ(l.flicked, 0) << c.what;
  }
}

TEST_F(HorzListBoxTest, AClickSelectsTheItemUnderThePressAndReportsItAfterItsDelay) {
  start_widget_room();
  obj_TestReceiver& r = make_receiver();
  ui_listbox_horz& l = make_list(10);
  l.uiEventObject = receiver_object();
  l.uiEventNum = 1;
  l.uiDelayEvent = 3;
  // No item has index -2, so a report that never came cannot pass for a selection.
  double seen = -2;
  r.on_report = [&](obj_TestReceiver&) {
    seen = eng::as<ui_listbox_horz>(eng::other_id())->itemindex;
  };
  step();
  // 130 pixels into the box: item 1; moved 14 pixels before the release, still a click.
  point(kX + 130, kY + 60);
  press();
  point(kX + 144, kY + 100);
  release();
  // The release was also 40 pixels lower than the press; in this list the distance along x decides
  // between click and drag.
  EXPECT_EQ(l.itemindex, 1);
  EXPECT_EQ(l.soundindex, 1);
  step(2);
  EXPECT_EQ(r.reports, 0);
  step();
  EXPECT_EQ(r.reports, 1);
  EXPECT_EQ(r.last_event, 1);
  EXPECT_EQ(seen, 1);

  // Shifted right by a margin of 40, the same point is item 0; scrolled by 200, item 2.
  l.uiLeftMargin = 40;
  step();
  // With the margin the point lies 130 - 40 = 90 into the row, item 0. Below, scrolled by 200, x
  // 30 lies at content 230, item 2.
  click_at(kX + 130, kY + 60);
  EXPECT_EQ(l.itemindex, 0);
  l.uiLeftMargin = 0;
  l.drawy = -200;
  step();
  click_at(kX + 30, kY + 60);
  EXPECT_EQ(l.itemindex, 2);
  step(5);
  EXPECT_EQ(seen, 2);

  // Right of the last item the selection stays.
  ui_listbox_horz& two = make_list(2);
  // Moved 200 down, clear of the first list's 120 pixels, so that these clicks reach one list
  // only.
  two.y = kY + 200;
  step();
  click_at(kX + 250, kY + 260);
  EXPECT_EQ(two.itemindex, 0) << "none selected before: the clamp gives item 0";
  click_at(kX + 150, kY + 260);
  click_at(kX + 250, kY + 260);
  EXPECT_EQ(two.itemindex, 1);
}

TEST_F(HorzListBoxTest, BadItemsAndBadScriptsNeverStopTheRow) {
  start_widget_room();
  struct Case {
    const char* what;
    int count;
    eng::Value value;
    std::function<eng::Value(int)> width;  ///< the draw script's answer; none for built-in items
    double item_width = 100;
  };
  const std::vector<Case> cases = {
      {"no items", 0, eng::Value("x"), nullptr},
      {"100,000 items", 100000, eng::Value("a hut"), nullptr},
      {"100,000 scripted items", 100000, eng::Value(1.0), [](int) { return eng::Value(80.0); }},
      {"items that are numbers", 5, eng::Value(7.0), nullptr},
      {"items that are nothing", 5, eng::Value(), nullptr},
      {"items of no width", 5, eng::Value("x"), [](int) { return eng::Value(0.0); }},
      {"items of a negative width", 5, eng::Value("x"), [](int) { return eng::Value(-30.0); }},
      {"widths that are no number", 5, eng::Value("x"),
       [](int) { return eng::Value(std::nan("")); }},
      {"an item width of 0", 5, eng::Value("x"), nullptr, 0},
      {"a negative item width", 5, eng::Value("x"), nullptr, -100},
  };
  for (const Case& c : cases) {
    ui_listbox_horz& l = make_list(0);
    l.items = eng::array_create(c.count, c.value);
    l.uiItemWidth = c.item_width;
    l.uiSnapLeft = 1;
    // Without an answer the list paints and measures the items itself; with one, the script's
    // width is used for the items it draws.
    if (c.width) {
      l.uiCustomDrawScript =
          eng::script_register("scr_test_item", [&](const auto&) { return c.width(0); });
    }
    step();
    // Even a list with no items has one entry here, so the expected length is never below 1.
    EXPECT_EQ(eng::array_length_1d(l.itemspos), std::max(c.count, 1)) << c.what;
    // A click, a flick and the wheel follow one another with snapping on, so that selecting,
    // gliding and rounding to a boundary all meet these widths.
    click_at(kX + 20, kY + 30);
    drag_by(kX + 250, kY + 60, -30, 0, 2);
    point(kX + 20, kY + 60);
    eng::window_input::wheel(-1);
    step(40);
    EXPECT_GE(l.itemindex, 0) << c.what;
    EXPECT_LE(l.itemindex, std::max(c.count - 1, 0)) << c.what;
    EXPECT_TRUE(std::isfinite(l.drawy)) << c.what;
    EXPECT_TRUE(std::isfinite(l.bottomline)) << c.what << ": the measures stay numbers";
    l.instance_destroy();
  }
}

}  // namespace
}  // namespace game::test
