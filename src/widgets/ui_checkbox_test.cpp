/*
 * Checks the check box by pressing it with a simulated pointer and by reading the log of its draw
 * calls. The toggle, the report and the click sound all happen within the press, so the results
 * are read straight after click_at, without a step. The drawing tests set a width and caption, log
 * a step and compare it with positions worked out from the corner at (100, 100).
 */
#include "widgets/ui_checkbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/assets.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/text.h"
#include "game/draw_log_test_support.h"
#include "widgets/widget_receiver_test_support.h"

namespace game::test {
namespace {

class CheckBoxTest : public WidgetReportTest {};

TEST_F(CheckBoxTest, APressTicksAndClearsItAndTellsTheObjectsInstancesThroughEventZero) {
  start_widget_room();
  obj_TestReceiver& r = make_receiver();
  ui_checkbox& c = make<ui_checkbox>(100, 100);
  c.uiEventObject = receiver_object();
  // 5 differs from the event that is reported, so a last_event of 0 shows that the number set here
  // is ignored.
  c.uiEventNum = 5;
  click_at(110, 110);
  EXPECT_EQ(c.checked, 1);
  EXPECT_EQ(r.reports, 1);
  EXPECT_EQ(r.last_event, 0);
  EXPECT_EQ(r.from, c.id);
  EXPECT_EQ(c.soundindex, 1);
  click_at(110, 110);
  EXPECT_EQ(c.checked, 0);
  EXPECT_EQ(r.reports, 2);

  // An instance id is no object: the box still toggles but tells no one.
  c.uiEventObject = r.id;
  click_at(110, 110);
  EXPECT_EQ(c.checked, 1);
  EXPECT_EQ(r.reports, 2);

  c.uiEnabled = 0;
  click_at(110, 110);
  EXPECT_EQ(c.checked, 1) << "a disabled box does not change";
}

TEST_F(CheckBoxTest, ItsCaptionIsCutToTheWidthLessTheBoxAndTheBoxShowsItsState) {
  start_draw_log();
  start_widget_room();
  const double spr = eng::asset_get_index("spr_ui");
  ui_checkbox& c = make<ui_checkbox>(100, 100);
  c.uiSetWidth = 200;
  c.uiTextValue = "A caption much too long for a box two hundred pixels wide";
  c.checked = 1;
  const auto drawn = draws_of_a_step();
  eng::draw_set_font(0);
  // Repeats the cut by hand: the caption's room is 200 - 40 = 160 pixels, and characters go from
  // the end while the rest plus an X is wider than that.
  std::string cut = c.uiTextValue;
  while (eng::string_width(cut + "X") > 160) cut.pop_back();
  // The caption stands 5 pixels inside its anchor, its top placed by its whole height.
  const double top = 100 + eng::div(32 - eng::string_height(c.uiTextValue), 2);
  EXPECT_TRUE(drew_text(drawn, eng::font_get_name(eng::draw_get_font()), 0, 0, 0, 110, top, cut));
  bool box = false;
  for (const auto& d : drawn) {
    if (d.texture != eng::sprite_get_texture(spr, 2)) continue;
    box = true;
    // The box starts 30 pixels in from the right edge: 100 + 200 - 30 = 270.
    EXPECT_DOUBLE_EQ(draw_box(d).left, 270);
    EXPECT_DOUBLE_EQ(draw_box(d).top, 100);
  }
  EXPECT_TRUE(box) << "frame 2 while ticked";

  // A caption that never fits keeps its first character.
  c.uiTextValue = "Abcdef";
  // This width leaves 41 - 40 = 1 pixel for the caption.
  c.uiSetWidth = 41;
  EXPECT_TRUE(drew_text(draws_of_a_step(), eng::font_get_name(0), 0, 0, 0, 110, top, "A"));
  c.uiSetWidth = 200;

  // Centred and right-aligned captions stand in the width left of the box.
  c.uiTextValue = "Hi";
  // Centred, the anchor is 100 + (200 - 40) / 2 = 180; right-aligned, it is 100 + 200 - 40 = 260.
  // The 5 pixels added to either give 185 and 265.
  c.uiAlign = 1;
  EXPECT_TRUE(drew_text(draws_of_a_step(), eng::font_get_name(0), 1, 0, 0, 185, top, "Hi"));
  c.uiAlign = 2;
  EXPECT_TRUE(drew_text(draws_of_a_step(), eng::font_get_name(0), 2, 0, 0, 265, top, "Hi"));
}

TEST_F(CheckBoxTest, AnyStateAboveOneHalfIsTickedAndAGatedPressDoesNothing) {
  start_widget_room();
  obj_TestReceiver& r = make_receiver();
  ui_checkbox& c = make<ui_checkbox>(100, 100);
  c.uiEventObject = receiver_object();
  // 0.5 itself counts as clear, so a press ticks it; 0.7 and 2 count as ticked and go to 0.
  const struct { double before, after; } flips[] = {{0.7, 0}, {0.5, 1}, {0.2, 1}, {2, 0}};
  for (const auto& f : flips) {
    c.checked = f.before;
    click_at(110, 110);
    EXPECT_EQ(c.checked, f.after) << f.before;
  }
  EXPECT_EQ(r.reports, 4);

  // The last flip left checked at 0, so a press that got through would show as 1. Each gate is set
  // back to 1 at the end of its pass, so a single gate blocks each press.
  for (double ui_defaults::*gate :
       {&ui_defaults::uiEnabled, &ui_defaults::uiVisible, &ui_defaults::uiMouseHandle}) {
    c.*gate = 0;
    c.soundindex = -1;
    click_at(110, 110);
    EXPECT_EQ(c.checked, 0);
    EXPECT_EQ(c.soundindex, -1) << "no click sound";
    EXPECT_EQ(r.reports, 4);
    c.*gate = 1;
  }
}

TEST_F(CheckBoxTest, ItsBackgroundIsDrawnOnlyWhenAskedAndItsBoxFollowsTheTextScale) {
  start_draw_log();
  start_widget_room();
  const double spr = eng::asset_get_index("spr_ui");
  ui_checkbox& c = make<ui_checkbox>(100, 100);
  c.uiSetWidth = 200;
  c.uiTextValue = "Hi";
  const auto untextured = [](const std::vector<eng::LoggedDrawCall>& log) {
    std::vector<DrawBox> out;
    for (const auto& d : log)
      if (d.texture < 0) out.push_back(draw_box(d));
    return out;
  };
  EXPECT_TRUE(untextured(draws_of_a_step()).empty()) << "no background by default";
  c.uiDrawBackColor = 1;
  c.uiBackColor = 255;
  auto drawn = draws_of_a_step();
  const auto back = untextured(drawn);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_DOUBLE_EQ(back[0].left, 100);
  EXPECT_NEAR(back[0].right, 300, 1);
  EXPECT_NEAR(back[0].bottom, 132, 1);

  // At twice the text height the box and the caption stand higher, centred by their scaled
  // heights.
  c.uiYscale = 2;
  drawn = draws_of_a_step();
  bool box = false;
  for (const auto& d : drawn) {
    if (d.texture != eng::sprite_get_texture(spr, 1)) continue;
    box = true;
    // The 32 pixel sprite counts as 64 at scale 2, so its top is 100 + (32 - 64) / 2 = 84, above
    // the widget's own top.
    EXPECT_DOUBLE_EQ(draw_box(d).top, 100 + eng::div(32 - 64, 2));
  }
  EXPECT_TRUE(box);
  // A reference draw with the font, alignments and colour set by hand. Its last call is looked for
  // anywhere in the step's log, which holds the background and the box as well.
  const auto want = draws_of([&] {
    eng::draw_set_font(0);
    eng::draw_set_halign(0);
    eng::draw_set_valign(0);
    eng::draw_set_colour(0);
    eng::draw_text_transformed(110, 100 + eng::div(32 - eng::string_height("Hi") * 2, 2), "Hi", 1,
                               2, 0);
  });
  ASSERT_FALSE(want.empty());
  EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(),
                          [&](const auto& d) { return same_vertices(d, want.back()); }));

  c.uiZoomFactor = 0.1;
  EXPECT_TRUE(draws_of([&] { c.draw(); }).empty()) << "zoomed all the way out";
}

}  // namespace
}  // namespace game::test
