// What the game controller and the commander draw, read from the null backend's draw log: the
// low-health tint, the pause frame, the game-over box (also with the GUI hidden), and the
// commander's shadow and wound tint.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/colour.h"
#include "engine/display.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "player/player_test_support.h"
#include "game/draw_log_test_support.h"

namespace game::test {
namespace {

class DrawingTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_draw_log();
  }
  /// Draws whose first vertex has this colour and alpha (the backend keeps alpha in 8 bits).
  static int count(const std::vector<eng::LoggedDrawCall>& log, double colour, double alpha) {
    int n = 0;
    for (const auto& c : log)
      if (!c.vertices.empty() && c.vertices[0].colour == colour &&
          std::abs(c.vertices[0].alpha - alpha) < 0.5 / 255)
        ++n;
    return n;
  }
};

TEST_F(DrawingTest, TheLowHealthTintGrowsAsHealthFallsAndSkipsZeroAndThirtyFive) {
  start_commander(600, 600);
  const struct {
    double health, alpha;  // 0: no tint
  } cases[] = {{20, 0.2625}, {25, 0.21}, {35, 0}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.health);
    global.Health = c.health;
    me().lastHealth = c.health;
    const auto log = draws_of_a_step();
    if (c.alpha > 0) {
      EXPECT_EQ(count(log, 128, c.alpha), 1);
    } else {
      EXPECT_EQ(count(log, 128, 0.2625) + count(log, 128, 0.21) + count(log, 128, 1), 0);
    }
  }
  controller().hideGUI = 1;
  global.Health = 20;
  EXPECT_EQ(count(draws_of_a_step(), 128, 0.2625), 0);
}

TEST_F(DrawingTest, ThePauseFrameAndTheGameOverBoxWhichShowsEvenWithTheGuiHidden) {
  start_commander(600, 600);
  global.Paused = 1;
  EXPECT_EQ(count(draws_of_a_step(), eng::c_yellow, 1), 4);  // the frame's four edges
  controller().hideGUI = 1;
  EXPECT_EQ(count(draws_of_a_step(), eng::c_yellow, 1), 0);
  global.Paused = 0;
  controller().gameOver = 1;
  // "GAME OVER" in white: one draw of its quads.
  EXPECT_GE(count(draws_of_a_step(), eng::c_white, 1), 1);
}

TEST_F(DrawingTest, TheCommanderCastsAShadowAndTakesARedTintAsHeIsHurt) {
  obj_Player& p = start_commander(600, 600);
  global.Health = 50;
  const auto log = draws_of_a_step();
  EXPECT_EQ(count(log, eng::c_black, 0.5), 1);  // the shadow
  EXPECT_EQ(count(log, eng::c_red, 0.25), 1);   // (1 - 50 / 100) x 0.5
  global.Health = 100;
  p.lastHealth = 100;
  EXPECT_EQ(count(draws_of_a_step(), eng::c_red, 0.25), 0);
}

}  // namespace
}  // namespace game::test
