// The action bar: its slide, the key Q that opens and closes it, its closing of the build panel,
// and its strip drawn under its buttons.
#include "hud_panels/action_panel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ds.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "gui/button.h"
#include "gui/face_test_support.h"
#include "hud_panels/build_panel.h"
#include "player/player_test_support.h"
#include "session/console.h"

namespace game::test {
namespace {

constexpr double kClosed = -115;  // the strip's height above the screen
constexpr double kButtonsOpenY = 48;
// Each step moves ceil(sqrt(distance left)) pixels: 17 steps from one end to the other.
const std::vector<double> kSlide = {11, 11, 10, 10, 9, 8, 8, 7, 7, 6, 6, 5, 5, 4, 3, 3, 2};

class ActionPanelTest : public FaceTest {
 protected:
  void SetUp() override {
    FaceTest::SetUp();
    start_commander(600, 600);
  }
  static obj_ActionPanel& strip() { return *eng::first<obj_ActionPanel>(); }
  static obj_BuildPanel& build_panel() { return *eng::first<obj_BuildPanel>(); }
  static bool build_panel_open() { return build_panel().leftX == 0; }
  /// Every button of the strip stands where the strip holds it.
  static void expect_buttons_with_strip() {
    const obj_ActionPanel& s = strip();
    ASSERT_EQ(eng::ds_list_size(s.btnList), 9);
    for (int i = 0; i < 9; ++i) {
      const auto* b = eng::as<obj_Btn>(
          static_cast<eng::InstanceId>(eng::ds_list_find_value(s.btnList, i).real()));
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(b->startY, s.y + kButtonsOpenY) << "button " << i;
    }
  }
  /// The distance moved in each of `n` steps.
  static std::vector<double> moves(int n) {
    std::vector<double> out;
    for (int i = 0; i < n; ++i) {
      const double before = strip().y;
      step();
      out.push_back(std::abs(strip().y - before));
    }
    return out;
  }
  void close_strip() {
    step(20);
    ASSERT_EQ(strip().y, kClosed);
  }
};

// A new room's strip starts open and slides out of sight in its first 17 steps; Q brings it
// back the same way, and the buttons ride with it.
TEST_F(ActionPanelTest, TheStripSlidesBySquareRootsAndItsButtonsWithIt) {
  EXPECT_EQ(strip().topY, kClosed);
  EXPECT_EQ(strip().y, -kSlide[0]);  // the room's first step has run
  std::vector<double> shut = {kSlide[0]};
  for (double m : moves(16)) shut.push_back(m);
  EXPECT_EQ(shut, kSlide);
  EXPECT_EQ(strip().y, kClosed);
  EXPECT_EQ(moves(1), std::vector<double>{0});
  expect_buttons_with_strip();

  hold('Q');
  step();
  let_go('Q');
  EXPECT_EQ(moves(17), kSlide);
  EXPECT_EQ(strip().topY, 0);
  EXPECT_EQ(strip().y, 0);
  expect_buttons_with_strip();
}

// Q in mid-slide turns the strip round where it stands; it still ends exactly on either end.
TEST_F(ActionPanelTest, QInMidSlideReversesItAndTheSlideEndsExactly) {
  close_strip();
  tap('Q');
  step(4);
  const double mid = strip().y;
  ASSERT_GT(mid, kClosed);
  ASSERT_LT(mid, 0);
  tap('Q');  // the key comes up, and the strip turns, in the next step
  const double turning = strip().y;
  step();
  EXPECT_LT(strip().y, turning);
  step(30);
  EXPECT_EQ(strip().y, kClosed);
  expect_buttons_with_strip();
  // Three turns: down, up, down again.
  for (int turn = 0; turn < 3; ++turn) {
    tap('Q');
    step(2);
  }
  step(30);
  EXPECT_EQ(strip().y, 0);
  expect_buttons_with_strip();
}

// Opening the strip closes an open build panel; closing it leaves the panel as it is.
TEST_F(ActionPanelTest, QNeverLeavesTheStripAndTheBuildPanelOpenTogether) {
  const struct {
    bool strip_open, panel_open;
    bool strip_after, panel_after;
  } cases[] = {
      {false, true, true, false},
      {false, false, true, false},
      {true, true, false, true},
      {true, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "strip " << c.strip_open << ", panel " << c.panel_open);
    // The panel first: opening it closes the strip.
    if (build_panel_open() != c.panel_open) toggleBuildMenu();
    strip().topY = c.strip_open ? 0 : kClosed;
    ASSERT_EQ(build_panel_open(), c.panel_open);
    tap('Q');
    step();
    EXPECT_EQ(strip().topY, c.strip_after ? 0 : kClosed);
    EXPECT_EQ(build_panel_open(), c.panel_after);
  }
}

TEST_F(ActionPanelTest, QDoesNothingWhilePausedOrWithTheConsoleOpen) {
  close_strip();
  toggleBuildMenu();
  ASSERT_TRUE(build_panel_open());
  for (const bool paused : {true, false}) {
    SCOPED_TRACE(paused ? "paused" : "console");
    global.Paused = paused;
    eng::first<obj_Console>()->console_enabled = !paused;
    tap('Q');
    step();
    EXPECT_EQ(strip().topY, kClosed);
    EXPECT_TRUE(build_panel_open());
  }
  global.Paused = 0;
  eng::first<obj_Console>()->console_enabled = 0;
  tap('Q');
  step();
  EXPECT_EQ(strip().topY, 0);
}

// The strip is drawn centred at its own y, before the buttons and the top bar; hidden, it is not
// drawn but still slides and takes Q.
TEST_F(ActionPanelTest, TheStripDrawsUnderTheHudAndHiddenItStillSlides) {
  const Log frame = draws_of([] { step(); });
  const int strip_texture = eng::sprite_get_texture(eng::asset_get_index("spr_WeaponPanel"), 0);
  const auto first = [&](int texture) {
    for (size_t i = 0; i < frame.size(); ++i)
      if (frame[i].texture == texture) return static_cast<int>(i);
    return -1;
  };
  const int at = first(strip_texture);
  ASSERT_GE(at, 0);
  EXPECT_LT(at, first(eng::sprite_get_texture(eng::asset_get_index("spr_BtnCircle"), 0)));
  EXPECT_LT(at, first(eng::sprite_get_texture(eng::asset_get_index("spr_TopPanel"), 0)));

  const Log drawn = draws_of([] { strip().draw_gui_begin(); });
  const auto boxes = sprite_draws(drawn, "spr_WeaponPanel", 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NEAR(boxes[0].left, 960 - 851 / 2.0, 0.5);  // drawn on the whole pixel
  EXPECT_EQ(boxes[0].top, strip().y);
  EXPECT_EQ(boxes[0].right - boxes[0].left, 851);

  controller().hideGUI = 1;
  EXPECT_TRUE(draws_of([] { strip().draw_gui_begin(); }).empty());
  close_strip();
  tap('Q');
  step(20);
  EXPECT_EQ(strip().y, 0);
}

}  // namespace
}  // namespace game::test
