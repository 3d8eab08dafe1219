// The daylight controller: the ambient colour and the sun's shadows follow the top bar's clock
// from the room's start and in every step.
#include <gtest/gtest.h>

#include "engine/colour.h"
#include "engine/runtime.h"
#include "game/game_test_support.h"
#include "hud_panels/top_panel.h"
#include "lighting/glr_state.h"

namespace game {
namespace {

class AmbientDaytimeControllerTest : public test::GameTest {
 protected:
  static void set_clock(double hour) {
    obj_TopPanel& clock = *eng::first<obj_TopPanel>();
    clock.cntMinutes = hour;
    clock.cntTens = 0;
    clock.cntSeconds = 0;
  }
};

TEST_F(AmbientDaytimeControllerTest, TheLightFollowsTheClock) {
  start_room(play_room());
  const GlrState& s = glr_state();
  // The play room starts at 06:00, the key colour N, before its first step.
  EXPECT_EQ(s.GLR_AMBIENT_COLOR, eng::make_colour_rgb(93, 88, 103));
  EXPECT_NEAR(s.GLR_DIRECTIONAL_STRENGTH, 0.3, 1e-9);

  const struct {
    double hour;
    double red, strength, angle;
  } cases[] = {{12, 243, 0.6, 265}, {23, 32, 0, 155}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hour);
    set_clock(c.hour);
    step();
    EXPECT_NEAR(s.GLR_AMBIENT_R * 255, c.red, 1e-9);
    EXPECT_NEAR(s.GLR_DIRECTIONAL_STRENGTH, c.strength, 1e-9);
    EXPECT_NEAR(s.GLR_DIRECTIONAL_ANGLE, c.angle, 1e-9);
  }
}

}  // namespace
}  // namespace game
