// The circular bar: the strip's vertices, read from the null backend's draw log, at the bar's
// start, half way, full and past a full turn, and the draw colour it leaves.
#include "render/circular_bar.h"

#include <cmath>
#include <vector>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/display.h"
#include "engine/gfx.h"
#include "game/draw_log_test_support.h"
#include "game/game_test_support.h"

namespace game::test {
namespace {

constexpr double kX = 200, kY = 150, kRadius = 40, kStart = 30;  // degrees
constexpr double kInner = 32, kOuter = 48;  // the ring's edges with spr_Tower, 16 pixels high
constexpr double kRed = 255;

/// A vertex of the ring as the bar meant it: its direction from the centre, in degrees past the
/// start, and its edge (0 inner, 1 outer), which is also its u and v.
struct RingVertex {
  double past_start;
  int edge;
};

class CircularBarTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_draw_log();
    eng::draw_set_colour(kRed);
  }
  static double tower() { return eng::asset_get_index("spr_Tower"); }
  static std::vector<eng::LoggedDrawCall> bar(double percent) {
    return draws_of([&] { draw_healthbar_circular(kX, kY, kRadius, kStart, percent, tower()); });
  }
  /// Checks the one draw against the vertices wanted, from the first or, with `from_end`, the
  /// last of them.
  static void expect_vertices(const std::vector<eng::LoggedDrawCall>& log,
                              const std::vector<RingVertex>& want, bool from_end = false) {
    ASSERT_EQ(log.size(), 1u);
    const eng::LoggedDrawCall& strip = log[0];
    EXPECT_EQ(strip.prim, eng::pr_trianglestrip);
    EXPECT_EQ(strip.texture, eng::sprite_get_texture(tower(), 0));
    ASSERT_GE(strip.vertices.size(), want.size());
    const std::size_t first = from_end ? strip.vertices.size() - want.size() : 0;
    for (std::size_t i = 0; i < want.size(); ++i) {
      const eng::LoggedDrawVertex& v = strip.vertices[first + i];
      const double dx = v.x - kX, dy = kY - v.y;  // y grows down the screen
      const double angle = std::atan2(dy, dx) * 180 / M_PI;
      const double off = std::remainder(angle - (kStart + want[i].past_start), 360);
      EXPECT_NEAR(off, 0, 1e-3) << "vertex " << first + i;
      EXPECT_NEAR(std::hypot(dx, dy), want[i].edge ? kOuter : kInner, 1e-3) << first + i;
      EXPECT_EQ(v.u, want[i].edge) << first + i;
      EXPECT_EQ(v.v, want[i].edge) << first + i;
      EXPECT_EQ(v.colour, eng::c_white) << first + i;
    }
  }
};

TEST_F(CircularBarTest, NothingIsDrawnAtZeroPercentOrBelowAndTheColourStays) {
  for (double percent : {0.0, -5.0, 0.0 / 0.0}) {
    EXPECT_TRUE(bar(percent).empty()) << percent;
    EXPECT_EQ(eng::draw_get_colour(), kRed) << percent;
  }
}

TEST_F(CircularBarTest, ATenthOfAPercentIsOneSegmentClosedJustPastIt) {
  const auto log = bar(0.1);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].vertices.size(), 6u);
  expect_vertices(log, {{0, 0}, {0, 1}, {1.8, 0}, {1.8, 1}, {1.845, 0}, {1.845, 1}});
  EXPECT_EQ(eng::draw_get_colour(), kRed);
}

TEST_F(CircularBarTest, TheStripZigZagsAndHalfABarEndsJustPastHalfATurn) {
  const auto log = bar(50);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].vertices.size(), 3u + 100 + 2);  // the start, a vertex a segment, the close
  expect_vertices(log, {{0, 0}, {0, 1}, {1.8, 0}, {1.8, 1}, {3.6, 0}, {5.4, 1}});
  // The close adds 0.9 x 50 / 101 degrees: 180.45 to two places.
  constexpr double kClose = 180 + 0.9 * 50 / 101;
  expect_vertices(log, {{178.2, 1}, {180, 0}, {kClose, 1}, {kClose, 0}}, true);
}

TEST_F(CircularBarTest, AFullBarClosesOnItsStartAndALongerOneWindsOnPastIt) {
  const auto full = bar(100);
  EXPECT_EQ(full[0].vertices.size(), 3u + 200 + 2);
  expect_vertices(full, {{358.2, 1}, {360, 0}, {360, 1}, {360, 0}}, true);
  const auto longer = bar(150);
  EXPECT_EQ(longer[0].vertices.size(), 3u + 300 + 2);
  expect_vertices(longer, {{538.2, 1}, {540, 0}, {360, 1}, {360, 0}}, true);
  // However far it winds, a single draw stays bounded.
  EXPECT_EQ(bar(1e12)[0].vertices.size(), bar(10000)[0].vertices.size());
  EXPECT_EQ(eng::draw_get_colour(), kRed);
}

}  // namespace
}  // namespace game::test
