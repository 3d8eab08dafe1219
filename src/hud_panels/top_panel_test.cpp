// The top bar: the clock's minute, its turn of the day at 06:00 and 20:00, its stop and its hold
// through a pause; and what the bar draws of the clock and the commander, read from the null
// backend's draw log.
#include "hud_panels/top_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/pause.h"
#include "gui/face_test_support.h"
#include "player/player_test_support.h"
#include "render/shadow_layers.h"

namespace game::test {
namespace {

// On the 1920-pixel view of a test room: the clock's middle, the centre box's edges and the
// widths of the bars on either side of it.
constexpr double kClockX = 960, kTopLeft = 656, kTopRight = 1264, kRightWidth = 1920 - 1264;

class TopPanelTest : public FaceTest {
 protected:
  void SetUp() override {
    FaceTest::SetUp();
    start_commander(600, 600);
  }
  static obj_TopPanel& bar() { return *eng::first<obj_TopPanel>(); }
  static double lighting() { return eng::first<obj_ShadowLayer>()->lighting; }
  static void set_clock(double hour, double tens, double units) {
    bar().cntMinutes = hour;
    bar().cntTens = tens;
    bar().cntSeconds = units;
  }
  static std::string reading() {
    return clock_text(bar().cntMinutes, bar().cntTens, bar().cntSeconds);
  }
  static Log drawn() {
    return draws_of([] { bar().draw_gui(); });
  }
  /// The one draw of a sprite's frame 0, by where it lands.
  static Box only(const Log& log, const char* sprite) {
    const auto boxes = sprite_draws(log, sprite, 0);
    EXPECT_EQ(boxes.size(), 1u) << sprite;
    return boxes.empty() ? Box{} : boxes[0];
  }
  static void expect_box(const Box& b, double x, double y, double w, double h) {
    // The backend keeps vertices in single precision.
    EXPECT_NEAR(b.left, x, 1e-3);
    EXPECT_NEAR(b.top, y, 1e-3);
    EXPECT_NEAR(b.right - b.left, w, 1e-3);
    EXPECT_NEAR(b.bottom - b.top, h, 1e-3);
  }
  static bool drew_clock(const Log& log, const std::string& text) {
    return drew_text(log, "fnt_Interface", eng::fa_center, eng::c_white, kClockX, 14, text);
  }
  /// The untextured filled draws of the log (the clock's black box).
  static std::vector<Box> plain_draws(const Log& log) {
    std::vector<Box> out;
    for (const auto& c : log)
      if (c.texture < 0 && !c.vertices.empty()) out.push_back(box(c));
    return out;
  }
};

TEST_F(TopPanelTest, TheClockReadsItsHourOnATwelveHourDial) {
  const struct {
    double hour, tens, units;
    const char* text;
  } cases[] = {
      {6, 0, 0, "6:00 AM"},   {13, 4, 5, "1:45 PM"},  {12, 0, 1, "12:01 PM"},
      {24, 0, 1, "12:01 AM"}, {1, 0, 0, "1:00 AM"},   {11, 5, 9, "11:59 AM"},
      {20, 0, 0, "8:00 PM"},  {23, 0, 7, "11:07 PM"}, {12, 3, 0, "12:30 PM"},
      {24, 5, 9, "12:59 AM"}, {25, 0, 0, "1:00 AM"},
  };
  for (const auto& c : cases) EXPECT_EQ(clock_text(c.hour, c.tens, c.units), c.text);
}

// Each tick is one clock minute and nudges the shadows' light; only a tick that lands on 06:00
// or 20:00 asks the controller for the day switch, one step later.
TEST_F(TopPanelTest, ATickAdvancesTheMinuteAndLandingOnSixOrTwentyFiresTheSwitch) {
  const struct {
    double hour, tens, units;
    double to_hour, to_tens, to_units;
    bool fires;
  } cases[] = {
      {6, 0, 0, 6, 0, 1, false},    {6, 0, 9, 6, 1, 0, false},   {6, 5, 9, 7, 0, 0, false},
      {5, 5, 9, 6, 0, 0, true},     {19, 5, 9, 20, 0, 0, true},  {24, 5, 9, 1, 0, 0, false},
      {11, 5, 9, 12, 0, 0, false},  {20, 0, 0, 20, 0, 1, false}, {6, 5, 8, 6, 5, 9, false},
      {12, 4, 9, 12, 5, 0, false},  {25, 3, 0, 1, 0, 1, false},  // an hour set past the dial
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(clock_text(c.hour, c.tens, c.units));
    set_clock(c.hour, c.tens, c.units);
    controller().alarm[1] = -1;
    bar().alarm[0] = 3;
    const double light = lighting();
    bar().tick_minute();
    EXPECT_EQ(bar().cntMinutes, c.to_hour);
    EXPECT_EQ(bar().cntTens, c.to_tens);
    EXPECT_EQ(bar().cntSeconds, c.to_units);
    EXPECT_DOUBLE_EQ(lighting(), light + 0.0007);
    EXPECT_EQ(bar().alarm[0], 8) << "5400 / 720 = 7.5 steps, rounded to 8";
    EXPECT_EQ(controller().alarm[1], c.fires ? 1 : -1);
  }
}

// A new room's clock reads 6:00 AM, a minute is 8 steps and an hour 480; the first tick fires
// nothing.
TEST_F(TopPanelTest, TheClockRunsAMinuteEveryEightStepsFromSixInTheMorning) {
  ASSERT_EQ(reading(), "6:00 AM");  // the room's first step has run
  step(6);
  EXPECT_EQ(reading(), "6:00 AM");
  step(1);
  EXPECT_EQ(reading(), "6:01 AM");
  EXPECT_EQ(controller().alarm[1], -1);
  step(8 * 59 - 1);
  EXPECT_EQ(reading(), "6:59 AM");
  step(1);
  EXPECT_EQ(reading(), "7:00 AM");
}

// An hour set from outside keeps the minutes and runs on; the tick that reaches 20:00 arms the
// controller's switch, whose alarm pass comes after the clock's in the same step, and the
// switch's own reset of the clock to 20:00 fires nothing more.
TEST_F(TopPanelTest, NightFallsInTheStepOfTheTickThatReachesTwenty) {
  set_clock(19, 5, 8);
  bar().alarm[0] = 1;
  step();
  ASSERT_EQ(reading(), "7:59 PM");
  bar().alarm[0] = 1;
  step();
  EXPECT_EQ(reading(), "8:00 PM");
  EXPECT_EQ(global.Day, 0);
  EXPECT_EQ(lighting(), 0.983);
  EXPECT_EQ(controller().alarm[1], -1);
  step(7);
  EXPECT_EQ(reading(), "8:00 PM");
  EXPECT_EQ(global.Day, 0);
  step(1);
  EXPECT_EQ(reading(), "8:01 PM");
  EXPECT_EQ(global.Day, 0);
}

TEST_F(TopPanelTest, AStoppedClockNeverMovesAgainAndItsLightStaysPut) {
  step(3);
  EXPECT_EQ(scr_disable_clock(), 0);
  const double light = lighting();
  step(8 * 200);
  EXPECT_EQ(reading(), "6:00 AM");
  EXPECT_EQ(lighting(), light);
  EXPECT_EQ(bar().alarm[0], -1) << "the last tick came and was not armed again";
  bar().active = 1;
  step(8 * 10);
  EXPECT_EQ(reading(), "6:00 AM") << "switching it on again does not restart the tick";
}

// Paused, the clock and the light stand still however the pause is made; resumed, the countdown
// goes on from where it stood.
TEST_F(TopPanelTest, APauseHoldsTheClockAndTheCountdownGoesOnAfterIt) {
  for (const bool by_the_pause_routine : {true, false}) {
    SCOPED_TRACE(by_the_pause_routine ? "pause_game" : "Paused alone");
    set_clock(19, 5, 9);
    bar().alarm[0] = 5;
    const double light = lighting();
    if (by_the_pause_routine)
      pause_game();
    else
      global.Paused = 1;
    step(100);
    EXPECT_EQ(reading(), "7:59 PM");
    EXPECT_EQ(lighting(), light);
    EXPECT_EQ(controller().alarm[1], -1);
    if (by_the_pause_routine)
      pause_game();
    else
      global.Paused = 0;
    step(4);
    EXPECT_EQ(reading(), "7:59 PM");
    step(1);
    EXPECT_EQ(reading(), "8:00 PM");
    step(1);
    EXPECT_EQ(global.Day, 0);
    global.Day = 1;
  }
}

TEST_F(TopPanelTest, TheBarsFollowTheCommandersHealthStaminaAndCharge) {
  const struct {
    double health, stamina, charge;
    double health_w, armour_w;  ///< armour_w < 0: no armour bar
    double stamina_w, charge_w;
  } cases[] = {
      {100, 50, 0, kTopLeft, -1, kRightWidth, 0},
      {150, 25, 2700, kTopLeft, kTopLeft * 0.375, kRightWidth / 2, kRightWidth * 0.375},
      {50, 0, 5400, kTopLeft / 2, -1, 0, kRightWidth * 0.75},
      {250, 50, 5400, kTopLeft, kTopLeft * 1.125, kRightWidth, kRightWidth * 0.75},  // unclamped
      {100.5, 50, 0, kTopLeft, kTopLeft * 0.75 * 0.005, kRightWidth, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.health);
    global.Health = c.health;
    me().stamina = c.stamina;
    me().charge = c.charge;
    bar().step();
    EXPECT_EQ(bar().visibleHealth, c.health);
    const Log log = drawn();
    expect_box(only(log, "spr_healthbar"), 0, 2, c.health_w, 10);
    if (c.armour_w < 0)
      EXPECT_EQ(sprite_draw_count(log, "spr_shieldBar"), 0);
    else
      expect_box(only(log, "spr_shieldBar"), kTopLeft * 0.25, 18, c.armour_w, 10);
    expect_box(only(log, "spr_staminabar"), kTopRight, 2, c.stamina_w, 10);
    expect_box(only(log, "spr_xpbar"), kTopRight, 18, c.charge_w, 10);
  }
}

// The bar, the centre box, the clock's black box, the four tracks, the fills and the time, in
// that order, and the drawing state left white, left and top.
TEST_F(TopPanelTest, TheBarDrawsItsPanelTracksAndTimeInOrder) {
  global.Health = 150;
  set_clock(13, 4, 5);
  bar().step();
  const Log log = drawn();
  EXPECT_EQ(eng::draw_get_colour(), eng::c_white);
  EXPECT_EQ(eng::draw_get_halign(), eng::fa_left);
  EXPECT_EQ(eng::draw_get_valign(), eng::fa_top);
  expect_box(only(log, "spr_TopPanel"), 0, 0, 1920, 28);
  expect_box(only(log, "spr_ObjectiveBox"), kTopLeft, 0, kTopRight - kTopLeft, 28);
  const auto tracks = sprite_draws(log, "spr_HealthEmpty", 0);
  ASSERT_EQ(tracks.size(), 4u);
  expect_box(tracks[0], 0, 0, kTopLeft, 16);
  expect_box(tracks[1], kTopLeft * 0.25, 14, kTopLeft * 0.75, 16);
  expect_box(tracks[2], kTopRight, 0, kRightWidth, 16);
  expect_box(tracks[3], kTopRight, 14, kRightWidth * 0.75, 16);
  const auto black = plain_draws(log);
  ASSERT_EQ(black.size(), 1u);
  EXPECT_EQ(black[0].left, kClockX - 48);
  EXPECT_EQ(black[0].top, 0);
  EXPECT_NEAR(black[0].right, kClockX + 48, 1);
  EXPECT_NEAR(black[0].bottom, 28, 1);
  EXPECT_TRUE(drew_clock(log, "1:45 PM"));

  // The order of the draws, by what each is.
  const auto texture = [](const char* s) {
    return eng::sprite_get_texture(eng::asset_get_index(s), 0);
  };
  const std::vector<int> order = {
      texture("spr_TopPanel"),   texture("spr_ObjectiveBox"), -1,
      texture("spr_HealthEmpty"), texture("spr_HealthEmpty"), texture("spr_HealthEmpty"),
      texture("spr_HealthEmpty"), texture("spr_healthbar"),   texture("spr_shieldBar"),
      texture("spr_staminabar"),  texture("spr_xpbar")};
  ASSERT_GT(log.size(), order.size());
  for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(log[i].texture, order[i]) << "draw " << i;
  EXPECT_EQ(text_draw_count(log, "fnt_Interface"), static_cast<int>(log.size() - order.size()))
      << "the time comes last";
}

// Stopped, the clock's box and time go with the next draw; the bars stay. Hidden, nothing is
// drawn, but the clock keeps time.
TEST_F(TopPanelTest, AStoppedClockLosesItsBoxAndTimeAndAHiddenBarDrawsNothing) {
  ASSERT_TRUE(drew_clock(drawn(), "6:00 AM"));
  scr_disable_clock();
  const Log stopped = drawn();
  EXPECT_TRUE(plain_draws(stopped).empty());
  EXPECT_EQ(text_draw_count(stopped, "fnt_Interface"), 0);
  EXPECT_EQ(sprite_draw_count(stopped, "spr_TopPanel"), 1);
  EXPECT_EQ(sprite_draw_count(stopped, "spr_HealthEmpty"), 4);
  EXPECT_EQ(sprite_draw_count(stopped, "spr_healthbar"), 1);

  bar().active = 1;
  bar().alarm[0] = 8;
  controller().hideGUI = 1;
  const double light = lighting();
  EXPECT_TRUE(drawn().empty());
  step(8);
  EXPECT_EQ(reading(), "6:01 AM");
  EXPECT_GT(lighting(), light);
  controller().hideGUI = 0;
  EXPECT_TRUE(drew_clock(drawn(), "6:01 AM"));
}

}  // namespace
}  // namespace game::test
