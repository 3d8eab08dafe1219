// The value slider through the mouse: where the held button walks the marker to, how fast, the
// bounds, the brightness it applies, and its drawing.
#include "gui/value_slider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "game/controller.h"
#include "gui/face_test_support.h"
#include "gui/gui_test_support.h"
#include "lighting/controllers.h"

namespace game::test {
namespace {

constexpr double kLeft = 300, kTop = 400;  ///< the track's GUI place
constexpr double kTrack = 156;

class SliderTest : public GuiTest {
 protected:
  /// A room seen from (vx, vy) with the brightness pass, and a slider made there with `value`.
  obj_Slider& slider(double value, double vx = 0, double vy = 0) {
    start_gui_room(vx, vy, {at("obj_BrightnessShader")});
    auto& s = *eng::as<obj_Slider>(eng::instance_create<obj_Slider>(kLeft, kTop));
    s.currentValue = value;
    s.displayText = "Brightness";
    step();
    return s;
  }
  static double brightness() { return the<obj_BrightnessShader>().pos; }
  /// Holds the left button with the pointer `dx` pixels from the track's left end, for `steps`
  /// steps; the values after each step.
  static std::vector<double> hold(const obj_Slider& s, double dx, int steps) {
    point_gui(kLeft + dx, kTop + 5);
    eng::window_input::button_down(eng::mb_left);
    std::vector<double> seen;
    for (int i = 0; i < steps; ++i) {
      step();
      seen.push_back(s.currentValue);
    }
    eng::window_input::button_up(eng::mb_left);
    step();
    return seen;
  }
};

// Where holding stops: within five pixels of the pointer, so neither end is reached from inside;
// a value from outside the bounds comes back into them on its first move. Each row holds long
// enough to stop; the brightness then stands at the last value.
TEST_F(SliderTest, HoldingWalksTheMarkerTowardsThePointerAndStopsNearIt) {
  const struct {
    double start, pointer, end;
  } rows[] = {
      {50, kTrack - 1, 98}, {50, 0, 2},  {51, 0, 3},    {51, kTrack - 1, 97},
      {150, 40, 28},        {0, 78, 48}, {100, 78, 52}, {50, 78 + 4, 50},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.start << " held at " << r.pointer);
    TearDown();
    SetUp();
    auto& s = slider(r.start);
    const std::vector<double> seen = hold(s, r.pointer, 3 * 80);
    EXPECT_EQ(seen.back(), r.end);
    EXPECT_DOUBLE_EQ(brightness(), r.end * 2 / 100 - 1);
    EXPECT_EQ(s.lastValue, r.end);
  }
}

// One move of 2 every three steps while held, the first at once; 150 comes back to 100 on its
// first move. Letting go stops it; holding again moves on from there.
TEST_F(SliderTest, OneMoveEveryThreeStepsWhileHeld) {
  auto& s = slider(50);
  EXPECT_EQ(s.debounceTime, 3);
  EXPECT_EQ(hold(s, kTrack - 1, 7), (std::vector<double>{52, 52, 52, 54, 54, 54, 56}));
  EXPECT_EQ(s.currentValue, 56) << "nothing moves once the button is up";
  step(10);
  EXPECT_EQ(hold(s, 0, 4), (std::vector<double>{54, 54, 54, 52}));

  s.currentValue = 150;
  step(5);
  EXPECT_EQ(hold(s, 0, 1), (std::vector<double>{100}));
}

// The stored value is applied on the first hold even where nothing moves (the last value applied
// starts at 0), and not again while the marker stands; 0 and 100 give the darkest and brightest.
TEST_F(SliderTest, ValuesAreAppliedAsTheyChangeAndOnlyThen) {
  auto& s = slider(50);
  the<obj_BrightnessShader>().pos = 0.25;
  hold(s, 78, 1);
  EXPECT_EQ(s.currentValue, 50);
  EXPECT_EQ(brightness(), 0) << "the stored value, applied once";
  the<obj_BrightnessShader>().pos = 0.25;
  hold(s, 78, 6);
  EXPECT_EQ(brightness(), 0.25) << "not applied again";

  const struct {
    double value, pos;
  } rows[] = {{0, -1}, {25, -0.5}, {50, 0}, {100, 1}, {150, 1}, {-20, -1}};
  for (const auto& r : rows) {
    scr_set_brightness(r.value);
    EXPECT_DOUBLE_EQ(brightness(), r.pos) << r.value;
  }
}

// The slider follows the view, so the pointer finds the track where it is drawn; off the track
// nothing moves.
TEST_F(SliderTest, TheTrackIsHeldWhereItIsDrawn) {
  auto& s = slider(50, 700, 900);
  EXPECT_EQ(s.x, kLeft + 700);
  EXPECT_EQ(s.y, kTop + 900);
  EXPECT_EQ(hold(s, kTrack - 1, 1), (std::vector<double>{52}));
  point_gui(kLeft + kTrack + 3, kTop + 5);
  eng::window_input::button_down(eng::mb_left);
  step(10);
  eng::window_input::button_up(eng::mb_left);
  EXPECT_EQ(s.currentValue, 52) << "beyond the track's end";
}

// With the HUD hidden nothing is drawn, yet holding still moves the value.
TEST_F(SliderTest, HiddenHudHidesTheSliderButNotItsMoves) {
  start_gui_room(0, 0, {at("obj_Controller")});
  auto& s = *eng::as<obj_Slider>(eng::instance_create<obj_Slider>(kLeft, kTop));
  s.currentValue = 50;
  step();
  the<obj_Controller>().hideGUI = 1;
  start_draw_log();
  EXPECT_TRUE(draws_of([&] { s.draw_gui(); }).empty());
  EXPECT_EQ(hold(s, kTrack - 1, 1), (std::vector<double>{52}));
}

class SliderDrawTest : public FaceTest {};

// The track at its place, the marker centred on the value's spot (beyond the end for a value
// above the bounds), and the caption centred over the track, its lower edge five pixels above.
TEST_F(SliderDrawTest, TrackMarkerAndCaption) {
  start_room({}, 1280, 720);
  auto& s = *eng::as<obj_Slider>(eng::instance_create<obj_Slider>(kLeft, kTop));
  s.displayText = "Brightness";
  eng::draw_set_valign(eng::fa_middle);
  for (const double value : {0.0, 50.0, 100.0, 150.0}) {
    SCOPED_TRACE(value);
    s.currentValue = value;
    const Log log = draws_of([&] { s.draw_gui(); });
    const auto track = sprite_draws(log, "spr_BtnSlider", 0);
    ASSERT_EQ(track.size(), 1u);
    EXPECT_EQ(track[0].left, kLeft);
    EXPECT_EQ(track[0].top, kTop);
    const auto marker = sprite_draws(log, "spr_SliderMarker", 0);
    ASSERT_EQ(marker.size(), 1u);
    EXPECT_DOUBLE_EQ((marker[0].left + marker[0].right) / 2, kLeft + value / 100 * kTrack);
    EXPECT_EQ(marker[0].top, kTop);
    eng::draw_set_font(eng::asset_get_index("fnt_Interface"));
    const double h = eng::string_height("Brightness");
    eng::draw_set_valign(eng::fa_top);
    eng::draw_set_halign(eng::fa_center);
    const Log caption = draws_of([&] {
      eng::draw_set_colour(eng::c_white);
      eng::draw_text(kLeft + 78, kTop - h - 5, "Brightness");
    });
    ASSERT_EQ(caption.size(), 1u);
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const auto& c) {
      return c.texture == caption[0].texture && draw_box(c).left == draw_box(caption[0]).left &&
             draw_box(c).top == draw_box(caption[0]).top;
    }));
  }
}

}  // namespace
}  // namespace game::test
