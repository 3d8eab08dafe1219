/*
 * Checks a slider widget by running whole engine steps with a simulated pointer and button, then
 * reading the widget's fields, its reports and the logged draw calls. A press on the handle starts
 * a drag, later updates turn the pointer's place on the run into a value and report it, and the
 * draw then snaps that value to the interval and places the handle from it. Expected numbers
 * therefore depend on when a value is read: a receiver sees it raw, while a test sees it snapped
 * once the step is over.
 */
#include "widgets/ui_slider.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/runtime.h"
#include "game/draw_log_test_support.h"
#include "widgets/ui_label.h"
#include "widgets/widget_receiver_test_support.h"

namespace game::test {
namespace {

class WidgetSliderTest : public WidgetReportTest {
 protected:
  /// A slider at (100, 100), 232 wide: its handle runs 200 pixels, from x 116 to x 316. Drawn
  /// once, so its handle stands where its value puts it.
  ui_slider& make_slider() {
    ui_slider& s = make<ui_slider>(100, 100);
    s.uiSetWidth = 232;
    step();
    return s;
  }
  // Each pointer helper ends with a step, so the expectations that follow see the state after the
  // slider has handled the input and been drawn.
  static void press(double x, double y) {
    point(x, y);
    eng::window_input::button_down(eng::mb_left);
    step();
  }
  /// The button still held, the pointer moved to (x, y) for one step.
  static void drag_to(double x, double y) {
    point(x, y);
    step();
  }
  // The pointer moves before the button goes up, so the release is judged, and the last value
  // taken, at (x, y).
  static void release(double x, double y) {
    point(x, y);
    eng::window_input::button_up(eng::mb_left);
    step();
  }
};

TEST_F(WidgetSliderTest, TheHandleIsDraggedReportedUnsnappedThenSnappedAndShownInTheLabel) {
  start_widget_room();
  obj_TestReceiver& r = make_receiver();
  ui_slider& s = make_slider();
  ui_label& label = make<ui_label>(100, 200);
  s.uiEventObject = receiver_object();
  s.uiUpdateLabel = label.id;
  EXPECT_EQ(s.select_xpos, 116 + 99) << "50 of 1 to 100: round(200 * 49 / 99)";
  EXPECT_EQ(s.select_ypos, 116);
  std::vector<double> told;
  // Reads the value while the report is running, before the draw snaps it; reading after the step
  // would give 50 instead of 50.5.
  r.on_report = [&](obj_TestReceiver&) {
    told.push_back(eng::as<ui_slider>(eng::other_id())->uiValue);
  };

  press(215, 110);
  EXPECT_EQ(s.mouse_move, 1) << "grabbed";
  EXPECT_EQ(s.last_per, 0);
  // 216 is 100 pixels into the run of 200, so the value is 1 + 99 * 100 / 200 = 50.5.
  drag_to(216, 110);  // the middle of the run
  EXPECT_EQ(s.last_per, 50) << "the first update ticks though the handle has not moved";
  // An assertion that stops the test, because told[0] is read next.
  ASSERT_EQ(told.size(), 1u) << "a press alone does not report";
  EXPECT_DOUBLE_EQ(told[0], 50.5) << "reported as it came from the mouse";
  EXPECT_DOUBLE_EQ(s.uiValue, 50) << "drawn snapped to the interval of 5";
  EXPECT_EQ(label.uiTextValue, "50");

  // The raw value is the minimum 1, which the interval of 5 cuts to 0. The handle is placed from
  // the snapped value: 116 + round(200 * (0 - 1) / 99) = 114.
  drag_to(116, 110);  // the run's left end
  EXPECT_DOUBLE_EQ(told.back(), 1);
  EXPECT_DOUBLE_EQ(s.uiValue, 0) << "snapped toward zero, below the minimum";
  EXPECT_EQ(s.select_xpos, 114) << "just left of the run";
  EXPECT_EQ(label.uiTextValue, "0");

  // Beyond the run but still over the slider, which ends at x 332, so the update runs and the
  // value is held at the maximum.
  drag_to(330, 110);  // past the right end
  EXPECT_DOUBLE_EQ(told.back(), 100);
  EXPECT_DOUBLE_EQ(s.uiValue, 100);
  EXPECT_EQ(s.select_xpos, 316);

  const size_t before = told.size();
  // 150 of 200 pixels: 1 + 99 * 0.75 = 75.25, drawn as 75.
  release(266, 110);
  EXPECT_EQ(s.mouse_move, 0);
  EXPECT_EQ(told.size(), before + 1) << "the release makes the last update";
  EXPECT_DOUBLE_EQ(told.back(), 75.25);
  EXPECT_DOUBLE_EQ(s.uiValue, 75);
  EXPECT_EQ(label.uiTextValue, "75");

  // Once the label is gone nothing is written.
  eng::instance_destroy(label.id);
  // uiUpdateLabel still holds the destroyed label's id during this step.
  step();
}

TEST_F(WidgetSliderTest, OnlyAPressOnTheHandleGrabsItAndADragEndsOnlyOverTheSlider) {
  start_widget_room();
  obj_TestReceiver& r = make_receiver();
  ui_slider& s = make_slider();
  s.uiEventObject = receiver_object();
  click_at(300, 110);
  EXPECT_EQ(s.mouse_move, 0) << "the handle does not jump to the track's press";
  EXPECT_DOUBLE_EQ(s.uiValue, 50);
  EXPECT_EQ(r.reports, 0);
  // With 106 this pins the edge of the handle around its centre at 215: 16 pixels away misses, 15
  // grabs.
  click_at(215 + 16, 110);
  EXPECT_EQ(r.reports, 0) << "a radius away is not on the handle";

  press(215 + 15, 110);
  EXPECT_EQ(s.mouse_move, 1);
  // With the pointer at the slider's left edge the update only ticks.
  const int before = r.reports;
  drag_to(100, 110);
  EXPECT_EQ(r.reports, before);
  EXPECT_DOUBLE_EQ(s.uiValue, 50);
  // Let go off the slider: it is still dragging, and picks up again over it without a grab.
  release(600, 600);
  EXPECT_EQ(s.mouse_move, 1);
  // The handle is at 215, so this press cannot grab it; the drag that follows works only because
  // mouse_move stayed 1.
  press(150, 110);
  drag_to(166, 110);
  EXPECT_DOUBLE_EQ(s.uiValue, 25) << "25.75 snapped";
  release(166, 110);
  EXPECT_EQ(s.mouse_move, 0);

  // Each gate is switched off alone and set back to 1 before the next. The press aims at
  // select_xpos because the drag above has moved the handle away from 215.
  for (double ui_defaults::*gate :
       {&ui_defaults::uiEnabled, &ui_defaults::uiVisible, &ui_defaults::uiMouseHandle}) {
    s.*gate = 0;
    press(s.select_xpos, 110);
    release(s.select_xpos, 110);
    EXPECT_EQ(s.mouse_move, 0);
    s.*gate = 1;
  }
}

TEST_F(WidgetSliderTest, TheDrawSnapsTowardZeroToAMultipleOfTheInterval) {
  start_widget_room();
  ui_slider& s = make_slider();
  const struct {
    double interval, value, snapped;
  } cases[] = {
      {5, 47.9, 45},  {5, -7, -5},       {5, 52.5, 50},      {5, 55, 55},       {0, 47.9, 47.9},
      {-5, 47.9, 45}, {0.5, 47.9, 47.5}, {-0.25, 3.3, 3.25}, {2.5, 47.9, 57.5},
  };
  for (const auto& c : cases) {
    // Both fields are set anew for each case, since the draw overwrites uiValue with the snapped
    // result. Cutting toward zero turns -7 into -5, not -10, and an interval of 0 leaves the value
    // as it is.
    s.uiInterval = c.interval;
    s.uiValue = c.value;
    step();
    EXPECT_DOUBLE_EQ(s.uiValue, c.snapped) << c.interval << " " << c.value;
  }
  // The same interval and value as the first case, which gave 45, so only the visibility differs.
  s.uiVisible = 0;
  s.uiInterval = 5;
  s.uiValue = 47.9;
  step();
  EXPECT_DOUBLE_EQ(s.uiValue, 47.9) << "a hidden slider does not snap";
}

TEST_F(WidgetSliderTest, ARangeOrARunWithoutLengthGivesTheMinimum) {
  start_widget_room();
  ui_slider& s = make_slider();
  // Without an interval the draw leaves the value alone, so the mapping from pointer to value
  // shows directly.
  s.uiInterval = 0;
  const struct {
    double min, max, at_left, at_right;
  } ranges[] = {{80, 20, 80, 80}, {30, 30, 30, 30}, {-10, 10, -10, 10}};
  for (const auto& g : ranges) {
    s.uiMin = g.min;
    s.uiMax = g.max;
    // No step has run since the range changed, so the handle is still where the previous range put
    // it; the press has to read that place.
    press(s.select_xpos, 110);
    drag_to(116, 110);
    EXPECT_DOUBLE_EQ(s.uiValue, g.at_left) << g.min << " " << g.max;
    drag_to(316, 110);
    EXPECT_DOUBLE_EQ(s.uiValue, g.at_right) << g.min << " " << g.max;
    if (g.min == g.max) {
      EXPECT_EQ(s.select_xpos, 116) << "at the start of its run";
    }
    release(316, 110);
  }
  // No wider than its handle: no run to slide along, no division by its length.
  s.uiMin = 1;
  s.uiMax = 100;
  // The handle reaches 16 pixels to each side, so a width of 32 leaves a run of 0 pixels.
  s.uiSetWidth = 32;
  step();
  press(s.select_xpos, 110);
  drag_to(130, 110);
  EXPECT_DOUBLE_EQ(s.uiValue, 1);
  release(130, 110);

  // A handle sprite or a label that names nothing draws and writes nothing; a label number
  // beyond any id is not taken as the slider itself.
  s.uiSlideSprite = 99999;
  // Neither number fits an integer type, and C++ leaves such a conversion undefined. The slider's
  // own text serves as the witness: it would change if the number ended up as the slider's id.
  for (double label : {1e300, std::numeric_limits<double>::quiet_NaN()}) {
    s.uiUpdateLabel = label;
    s.uiTextValue = "mine";
    step();
    EXPECT_EQ(s.uiTextValue, "mine") << label;
  }
}

TEST_F(WidgetSliderTest, ItsTrackAndHandleAreDrawnInTheirColours) {
  start_draw_log();
  start_widget_room();
  ui_slider& s = make_slider();
  // Returns pointers into the log it is given, so the log must be a named variable that outlives
  // them, not a temporary.
  auto untextured = [](const std::vector<eng::LoggedDrawCall>& log) {
    std::vector<const eng::LoggedDrawCall*> out;
    for (const auto& d : log)
      if (d.texture < 0) out.push_back(&d);
    return out;
  };
  auto drawn = draws_of_a_step();
  auto shapes = untextured(drawn);
  ASSERT_EQ(shapes.size(), 7u) << "track, its outline's four sides, handle, its outline";
  const DrawBox track = draw_box(*shapes[0]);
  EXPECT_DOUBLE_EQ(track.left, 100);
  EXPECT_DOUBLE_EQ(track.top, 100 + 13);
  EXPECT_NEAR(track.right, 330, 1);
  EXPECT_NEAR(track.bottom, 118, 1);
  // Index 5 follows the track at 0 and the four sides of its outline at 1 to 4.
  const DrawBox handle = draw_box(*shapes[5]);
  EXPECT_NEAR((handle.left + handle.right) / 2, 215, 0.5);
  EXPECT_NEAR((handle.top + handle.bottom) / 2, 116, 0.5);
  EXPECT_NEAR(handle.right - handle.left, 32, 1);
  EXPECT_EQ(shapes[5]->vertices[0].colour, s.uiHiliteColor) << "white at the centre";
  EXPECT_EQ(shapes[0]->vertices[0].colour, s.uiBackColor);
  EXPECT_EQ(shapes[0]->vertices.back().colour, s.uiBackColor2) << "blue along the bottom";

  // With the second colour at 0 the draw writes uiBackColor into the field itself, which makes the
  // track one plain colour. A border colour of 0 drops the five outline shapes, so 7 become 2.
  s.uiBackColor2 = 0;
  s.uiBorderColor = 0;
  // Assigning to drawn frees the old log, so shapes has to be rebuilt in the same statement.
  shapes = untextured(drawn = draws_of_a_step());
  EXPECT_EQ(shapes.size(), 2u) << "no outlines";
  EXPECT_EQ(s.uiBackColor2, s.uiBackColor);
  for (const auto& v : shapes[0]->vertices) EXPECT_EQ(v.colour, s.uiBackColor);
}

}  // namespace
}  // namespace game::test
