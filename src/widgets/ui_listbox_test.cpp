#include "widgets/ui_listbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/text.h"
#include "widgets/widget_receiver_test_support.h"

namespace game::test {
namespace {

class ListBoxTest : public WidgetReportTest {
 protected:
  static constexpr double kX = 100, kY = 100, kW = 200, kH = 240;

  /// A list of `n` items "Item 0" ... at (kX, kY), kW x kH, drawn once so that it knows its
  /// layout, with the pointer resting outside it.
  static ui_listbox& make_list(int n, double h = kH) {
    ui_listbox& l = make<ui_listbox>(kX, kY);
    l.uiSetWidth = kW;
    l.uiSetHeight = h;
    l.event_user(11);
    eng::Array items;
    for (int i = 0; i < n; ++i) items.emplace_back("Item " + std::to_string(i));
    l.items = items;
    point(kX + kW + 300, kY + 10);
    step();
    return l;
  }
  static double row() {
    eng::draw_set_font(0);
    return eng::string_height("XgpT") + 5;
  }
  static void press() {
    eng::window_input::button_down(eng::mb_left);
    step();
  }
  static void release() {
    eng::window_input::button_up(eng::mb_left);
    step();
  }
  /// Pressed at (x, y0), moved to y1 in the next step while held, released `wait` steps later.
  static void drag(double x, double y0, double y1, int wait = 1) {
    point(x, y0);
    press();
    point(x, y1);
    step(wait);
    release();
  }
};

TEST_F(ListBoxTest, AClickSelectsTheItemUnderThePressAndReportsItAtOnce) {
  start_widget_room();
  obj_TestReceiver& r = make_receiver();
  ui_listbox& l = make_list(20);
  l.uiEventObject = receiver_object();
  l.uiEventNum = 5;
  double seen = -2;
  r.on_report = [&](obj_TestReceiver&) { seen = eng::as<ui_listbox>(eng::other_id())->itemindex; };
  const double L = row();
  ASSERT_EQ(l.lineheight, L);
  // The header row is row 0 on screen; item 2 is the fourth row.
  point(kX + 20, kY + 3 * L + 3);
  press();
  EXPECT_EQ(r.reports, 0);
  point(kX + 180, kY + 3 * L + 3 + 14);  // far sideways, 14 pixels down: still a click
  release();
  EXPECT_EQ(r.reports, 1) << "reported in the release's own step";
  EXPECT_EQ(r.last_event, 5);
  EXPECT_EQ(r.from, l.id);
  EXPECT_EQ(seen, 2);
  EXPECT_EQ(l.itemindex, 2);
  EXPECT_EQ(l.soundindex, 1);

  drag(kX + 20, kY + 5 * L + 3, kY + 5 * L + 3 + 15, 6);
  EXPECT_EQ(r.reports, 1) << "15 pixels apart is a drag";
  EXPECT_EQ(l.itemindex, 2);
  step(10);

  click_at(kX + 20, kY + 3);
  EXPECT_EQ(l.itemindex, 0) << "the header row selects item 0 at the top";
  EXPECT_EQ(r.reports, 2);
  l.uiEventNum = -1;
  click_at(kX + 20, kY + 2 * L + 3);
  EXPECT_EQ(l.itemindex, 1);
  EXPECT_EQ(r.reports, 2) << "a negative event number tells no one";
}

TEST_F(ListBoxTest, ClicksBeyondTheItemsOrOnTheHeaderOfAScrolledListAreClamped) {
  start_widget_room();
  const double L = row();
  ui_listbox& few = make_list(3);
  click_at(kX + 20, kY + kH - 5);
  EXPECT_EQ(few.itemindex, 2) << "below the last item: the last item";
  few.uiDrawHeader = 0;
  click_at(kX + 20, kY + 3);
  EXPECT_EQ(few.itemindex, 0) << "without a header the first row is item 0";
  click_at(kX + 20, kY + L + 3);
  EXPECT_EQ(few.itemindex, 1);
  few.instance_destroy();

  ui_listbox& many = make_list(40);
  many.drawy = -3 * L;
  click_at(kX + 20, kY + 3);
  EXPECT_EQ(many.itemindex, 2) << "the item hidden under the header";
}

TEST_F(ListBoxTest, TheContentFollowsADragAndAQuickOneGlidesOnSlowingByATenthAStep) {
  start_widget_room();
  ui_listbox& l = make_list(200);
  point(kX + 20, kY + 200);
  press();
  point(kX + 20, kY + 160);
  step();
  EXPECT_EQ(l.drawy, -40) << "one to one";
  point(kX + 20, kY + 100);
  step();
  EXPECT_EQ(l.drawy, -100);
  release();
  // Three steps from press to release: 100 ms.
  const double t = 3 * 1000.0 / 30;
  const double want = -std::abs((50 - t) + 3 * 100);
  EXPECT_NEAR(l.flicked, want * 0.9, 1e-6) << "measured at the release, one glide step done";
  EXPECT_NEAR(l.drawy, -100 + want * 0.1, 1e-6);
  double moved = want * 0.1, f = want * 0.9;
  int steps = 0;
  while (std::abs(f) > 5) {
    moved += f * 0.1;
    f *= 0.9;
    ++steps;
  }
  step(steps);
  EXPECT_EQ(l.flicked, 0);
  EXPECT_NEAR(l.drawy, -100 + moved, 1e-6);
  EXPECT_EQ(l.mouse_move, 0);

  // A slow drag (160 ms or more) stays where it is let go.
  const double before = l.drawy;
  drag(kX + 20, kY + 200, kY + 150, 4);
  EXPECT_EQ(l.flicked, 0);
  EXPECT_EQ(l.drawy, before - 50);
  // A press stops a glide at once.
  drag(kX + 20, kY + 200, kY + 100, 1);
  ASSERT_NE(l.flicked, 0);
  point(kX + 20, kY + 100);
  press();
  EXPECT_EQ(l.flicked, 0);
  release();
}

TEST_F(ListBoxTest, ContentPulledPastEitherEndSpringsBackAtAnEvenPace) {
  start_widget_room();
  const double L = row();
  ui_listbox& l = make_list(30);
  const double bottom = kH - 30 * L - 2 * L;
  EXPECT_EQ(l.bottomline, bottom);
  EXPECT_EQ(l.noscroll, 0);

  drag(kX + 20, kY + 100, kY + 130, 5);
  std::vector<double> seen{l.drawy};
  for (int i = 0; i < 4; ++i) {
    step();
    seen.push_back(l.drawy);
  }
  EXPECT_EQ(seen, (std::vector<double>{23, 16, 9, 2, 0})) << "bandstep 30 div 6 + 2";
  EXPECT_EQ(l.rubberbanding, 0);

  l.drawy = bottom;
  drag(kX + 20, kY + 150, kY + 110, 5);
  EXPECT_EQ(l.drawy, bottom - 40 + 8) << "bandstep 40 div 6 + 2";
  step(5);
  EXPECT_EQ(l.drawy, bottom);
  EXPECT_EQ(l.rubberbanding, 0);
}

TEST_F(ListBoxTest, PullingMoreThanAThirdOfTheBoxPastAnEndEndsTheGestureWhileHeld) {
  start_widget_room();
  ui_listbox& l = make_list(30);
  point(kX + 20, kY + 10);
  press();
  step(5);  // slow, so that it does not glide
  point(kX + 20, kY + 10 + kH / 3 + 1);
  step();
  EXPECT_EQ(l.mouse_move, 0) << "ended in the step that went too far";
  const double pulled = l.drawy;
  point(kX + 20, kY + 10 + kH / 3 + 40);
  step();
  EXPECT_LT(l.drawy, pulled) << "the held pointer drags no more; the content springs back";
  release();
  step(10);
  EXPECT_EQ(l.drawy, 0);
}

TEST_F(ListBoxTest, LeavingTheBoxWhileHeldEndsTheGestureAsAClickNearThePressPoint) {
  start_widget_room();
  obj_TestReceiver& r = make_receiver();
  const double L = row();
  ui_listbox& l = make_list(20);
  l.uiEventObject = receiver_object();
  point(kX + 100, kY + 4 * L + 3);
  press();
  point(kX + kW + 50, kY + 4 * L + 10);
  step();
  EXPECT_EQ(l.mouse_move, 0);
  EXPECT_EQ(l.itemindex, 3);
  EXPECT_EQ(r.reports, 1);
  release();
  EXPECT_EQ(r.reports, 1) << "the release outside the box reaches nothing";

  // A release over the box after a press elsewhere is judged against the last press point.
  point(kX + kW + 50, kY + 4 * L + 30);
  press();
  point(kX + 100, kY + 4 * L + 5);
  release();
  EXPECT_EQ(r.reports, 2);
  EXPECT_EQ(l.itemindex, 3);
}

TEST_F(ListBoxTest, TheWheelScrollsATenthOfTheBoxWhileThePointerIsOverIt) {
  start_widget_room();
  ui_listbox& l = make_list(100);
  point(kX + 20, kY + 50);
  eng::window_input::wheel(-1);
  step();
  EXPECT_EQ(l.drawy, -24) << "240 div 10";
  l.uiEnabled = 0;
  eng::window_input::wheel(-1);
  step();
  EXPECT_EQ(l.drawy, -48) << "a disabled list still takes the wheel";
  l.uiEnabled = 1;
  eng::window_input::wheel(1);
  step();
  EXPECT_EQ(l.drawy, -24);
  point(kX + kW + 20, kY + 50);
  eng::window_input::wheel(-1);
  step();
  EXPECT_EQ(l.drawy, -24) << "nothing outside the box";

  // Past the top it springs back.
  point(kX + 20, kY + 50);
  for (int i = 0; i < 3; ++i) {
    eng::window_input::wheel(1);
    step();
  }
  EXPECT_GT(l.drawy, 0);
  step(10);
  EXPECT_EQ(l.drawy, 0);

  ui_listbox& fits = make_list(3);
  point(kX + 20, kY + 50);
  eng::window_input::wheel(-2);
  step();
  EXPECT_EQ(fits.drawy, 0) << "a list whose items fit does not scroll";
}

TEST_F(ListBoxTest, TheWheelPastTheLimitsEndsAGestureButIsNeverAClick) {
  start_widget_room();
  obj_TestReceiver& r = make_receiver();
  ui_listbox& l = make_list(100);
  l.uiEventObject = receiver_object();
  click_at(kX + 20, kY + 100);
  ASSERT_EQ(r.reports, 1);
  const double picked = l.itemindex;
  double highest = 0;
  for (int i = 0; i < 8; ++i) {
    eng::window_input::wheel(1);
    step();
    highest = std::max(highest, l.drawy);
  }
  ASSERT_GT(highest, kH / 3) << "carried past the limit";
  EXPECT_EQ(r.reports, 1) << "no gesture, no click";
  EXPECT_EQ(l.itemindex, picked);
  step(20);
  point(kX + 20, kY + 100);
  press();
  for (int i = 0; i < 4 && l.mouse_move == 1; ++i) {
    eng::window_input::wheel(1);
    step();
  }
  EXPECT_EQ(l.mouse_move, 0) << "a press carried too far by the wheel ends";
  release();
}

TEST_F(ListBoxTest, TheCreditsRollUpAndStartAgainFromTheTop) {
  start_widget_room();
  ui_listbox& l = make_list(12);
  l.uiCredits = 1;
  step();
  EXPECT_NEAR(l.drawy, -0.6, 1e-9);
  l.drawy = l.bottomline + 0.5;
  step();
  EXPECT_EQ(l.drawy, 0);
  ui_listbox& fits = make_list(2);
  fits.uiCredits = 1;
  step(3);
  EXPECT_EQ(fits.drawy, 0) << "a list that fits stays at the top";
}

}  // namespace
}  // namespace game::test
