// The ambient colour through the day: the key colours and the blends between them, the sun's
// shadows following the time, and the colours replaced.
#include "lighting/glr_ambient.h"

#include <gtest/gtest.h>

#include "engine/colour.h"
#include "game/game_test_support.h"
#include "lighting/glr_state.h"

namespace game {
namespace {

class GlrAmbientTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_room({}, 640, 480);
    glr_init(1, 640, 480, 0);
  }
  static const GlrState& s() { return glr_state(); }
  static double packed(double r, double g, double b) { return r + g * 256 + b * 65536; }
};

TEST_F(GlrAmbientTest, TheTimeOfDayBlendsTheKeyColoursAndMovesTheSun) {
  struct Case {
    double time;
    double red, green, blue;  ///< the blended channels, 0 .. 255
    double packed_red, packed_green, packed_blue;
    double strength, length, angle;  ///< length -1: the last one stays
  };
  const Case cases[] = {
      {0, 18, 14, 32, 18, 14, 32, 0, -1, 100},  // M
      {0.1, 25, 21, 39, 25, 21, 39, 0, -1, 127.5},
      {0.2, 32, 28, 46, 32, 28, 46, 0, -1, 155},  // S, still the first phase
      {0.266, 52.13, 47.8, 64.81, 52, 47, 64, 0.099, 0.1736, 173.15},
      {0.4, 93, 88, 103, 93, 88, 103, 0.3, 0.12, 210},  // N
      {0.4666, 142.95, 137.95, 136.3, 142, 137, 136, 0.3999, 0.09669, 228.315},
      {0.6666, 223.02, 201.37, 159.71, 223, 201, 159, 0.64995, 0.05999, 283.315},
      {0.8666, 128.055, 90.038, 59.347, 128, 90, 59, 0.50025, 0.11996, 338.315},
      // M again: the blend falls a hair short of it, and the whole channels absorb that.
      {1, 18, 14, 32, 18, 14, 32, 0, 0.2, 375},
      // Before the day: the first phase runs backwards past M.
      {-0.1, 11, 7, 25, 11, 7, 25, 0, -1, 72.5},
  };
  constexpr double kLastLength = 0.0123;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    glr_state().GLR_DIRECTIONAL_LENGTH = kLastLength;
    glr_set_ambient_daytime(c.time);
    EXPECT_EQ(s().GLR_AMBIENT_COLOR, packed(c.packed_red, c.packed_green, c.packed_blue));
    EXPECT_NEAR(s().GLR_AMBIENT_R, c.red / 255, 1e-9);
    EXPECT_NEAR(s().GLR_AMBIENT_G, c.green / 255, 1e-9);
    EXPECT_NEAR(s().GLR_AMBIENT_B, c.blue / 255, 1e-9);
    EXPECT_NEAR(s().GLR_DIRECTIONAL_STRENGTH, c.strength, 1e-9);
    EXPECT_NEAR(s().GLR_DIRECTIONAL_LENGTH, c.length < 0 ? kLastLength : c.length, 1e-9);
    EXPECT_NEAR(s().GLR_DIRECTIONAL_ANGLE, c.angle, 1e-9);
  }
}

TEST_F(GlrAmbientTest, AtABoundaryTheEarlierPhaseWins) {
  // Only the first phase keeps the shadows' last length, which shows which phase ran.
  const struct {
    double time;
    bool first_phase;
  } cases[] = {{0.2, true}, {0.2 + 5e-11, true}, {0.2 + 1e-9, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    glr_state().GLR_DIRECTIONAL_LENGTH = 0.5;
    glr_set_ambient_daytime(c.time);
    EXPECT_NEAR(s().GLR_DIRECTIONAL_LENGTH, c.first_phase ? 0.5 : 0.2, 1e-6);
    EXPECT_NEAR(s().GLR_AMBIENT_R, 32.0 / 255, 1e-6);
  }
}

TEST_F(GlrAmbientTest, NewKeyColoursTakeEffectAtTheNextTime) {
  glr_set_ambient_daytime(0.1);
  const double before = s().GLR_AMBIENT_COLOR;
  glr_set_ambient_daytime_colors(eng::make_colour_rgb(100, 0, 0), eng::make_colour_rgb(0, 200, 0),
                                 eng::make_colour_rgb(0, 0, 50), eng::make_colour_rgb(1, 2, 3),
                                 eng::make_colour_rgb(200, 5, 6));
  EXPECT_EQ(s().GLR_AMBIENT_COLOR, before);
  EXPECT_EQ(s().GLR_S_G, 200);
  EXPECT_EQ(s().GLR_E_B, 6);
  const struct {
    double time;
    double colour;
  } cases[] = {{0, packed(100, 0, 0)},  {0.1, packed(50, 100, 0)}, {0.2, packed(0, 200, 0)},
               {0.4, packed(0, 0, 50)}, {0.8, packed(200, 5, 6)},  {1, packed(100, 0, 0)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    glr_set_ambient_daytime(c.time);
    EXPECT_EQ(s().GLR_AMBIENT_COLOR, c.colour);
  }
}

TEST_F(GlrAmbientTest, AFixedColourKeepsItsValueAndSplitsItsWholeChannels) {
  const struct {
    double colour;
    double red, green, blue;
  } cases[] = {{255, 1, 0, 0},
               {255.7, 1, 0, 0},
               {eng::make_colour_rgb(51, 102, 204), 0.2, 0.4, 0.8},
               {eng::c_white, 1, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.colour);
    glr_set_ambient_color(c.colour);
    EXPECT_EQ(s().GLR_AMBIENT_COLOR, c.colour);
    EXPECT_DOUBLE_EQ(s().GLR_AMBIENT_R, c.red);
    EXPECT_DOUBLE_EQ(s().GLR_AMBIENT_G, c.green);
    EXPECT_DOUBLE_EQ(s().GLR_AMBIENT_B, c.blue);
  }
}

}  // namespace
}  // namespace game
