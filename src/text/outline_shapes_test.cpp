// Rings, frames and sprite panels, read vertex by vertex from the null backend's draw log.
#include "text/outline_shapes.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "game/draw_log_test_support.h"
#include "game/game_test_support.h"

namespace game::test {
namespace {

using Log = std::vector<eng::LoggedDrawCall>;

struct Point {
  double x, y;
};

void expect_vertices(const eng::LoggedDrawCall& drawn, const std::vector<Point>& want) {
  ASSERT_EQ(drawn.vertices.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(drawn.vertices[i].x, want[i].x, 1e-4) << "vertex " << i;
    EXPECT_NEAR(drawn.vertices[i].y, want[i].y, 1e-4) << "vertex " << i;
  }
}

class OutlineShapesTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_draw_log();
    eng::draw_set_colour(eng::c_red);
    eng::draw_set_alpha(0.6);
  }
  /// The draw state every shape must leave as it found it.
  static void expect_state_kept() {
    EXPECT_EQ(eng::draw_get_colour(), eng::c_red);
    EXPECT_EQ(eng::draw_get_alpha(), 0.6);
  }
};

// The ring is one strip: the inner point at 0 degrees, then for every segment the outer point at
// its angle and the inner one at the next, then the outer point at 0 again, in the current colour
// and alpha; the alignment's sign puts the line inside, across or outside the radius.
TEST_F(OutlineShapesTest, ARingOfFourSegmentsAlternatesOuterAndInnerPointsRoundTheCircle) {
  const struct {
    double align, inner, outer;
  } cases[] = {{1, 10, 12}, {3, 10, 12}, {0, 9, 11}, {-1, 8, 10}, {-0.5, 8, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.align);
    const Log drawn = draws_of([&] { draw_circle_width(100, 50, 10, 2, 4, c.align); });
    expect_state_kept();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].prim, eng::pr_trianglestrip);
    const double i = c.inner, o = c.outer;
    // Angles count counter-clockwise on screen: 90 degrees is up, y - r.
    expect_vertices(drawn[0], {{100 + i, 50},
                               {100 + o, 50},
                               {100, 50 - i},
                               {100, 50 - o},
                               {100 - i, 50},
                               {100 - o, 50},
                               {100, 50 + i},
                               {100, 50 + o},
                               {100 + i, 50},
                               {100 + o, 50}});
    for (const auto& v : drawn[0].vertices) {
      EXPECT_EQ(v.colour, eng::c_red);
      EXPECT_NEAR(v.alpha, 0.6, 0.5 / 255);
    }
  }
}

// n segments give 2n + 2 vertices, a fraction rounding up; a count that is not positive and
// finite draws nothing, and a huge one is held to 4096 segments.
TEST_F(OutlineShapesTest, ARingHasTwoVerticesPerSegmentPlusTwoAndABoundedCount) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double segments;
    std::size_t vertices;  ///< 0: nothing drawn
  } cases[] = {{1, 4}, {3, 8},  {7, 16},  {2.5, 8}, {4096, 8194}, {1e9, 8194},
               {0, 0}, {-3, 0}, {nan, 0}, {inf, 0}, {-inf, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.segments);
    const Log drawn = draws_of([&] { draw_circle_width(0, 0, 30, 4, c.segments, 0); });
    expect_state_kept();
    if (c.vertices == 0) {
      EXPECT_TRUE(drawn.empty());
      continue;
    }
    ASSERT_EQ(drawn.size(), 1u);
    ASSERT_EQ(drawn[0].vertices.size(), c.vertices);
    // The ring closes where it began.
    EXPECT_NEAR(drawn[0].vertices.back().x, 32, 1e-4);
    EXPECT_NEAR(drawn[0].vertices.back().y, 0, 1e-4);
    for (std::size_t k = 0; k < c.vertices; ++k) {
      const auto& v = drawn[0].vertices[k];
      EXPECT_NEAR(std::hypot(v.x, v.y), k % 2 ? 32 : 28, 1e-3) << "vertex " << k;
    }
  }
}

// The frame's ten vertices run outer and inner corner in turn round the rectangle and back,
// centred on its edges, whichever way round the corners are given.
TEST_F(OutlineShapesTest, TheRectangleFrameIsTenVerticesCentredOnTheEdges) {
  const std::vector<Point> frame = {{-1, -1}, {1, 1},   {11, -1}, {9, 1},   {11, 11},
                                    {9, 9},   {-1, 11}, {1, 9},   {-1, -1}, {1, 1}};
  for (const auto& corners :
       {std::array<double, 4>{0, 0, 10, 10}, {10, 10, 0, 0}, {0, 10, 10, 0}}) {
    const Log drawn =
        draws_of([&] { draw_rectangle_width(corners[0], corners[1], corners[2], corners[3], 2); });
    expect_state_kept();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].prim, eng::pr_trianglestrip);
    expect_vertices(drawn[0], frame);
    EXPECT_EQ(drawn[0].vertices[0].colour, eng::c_red);
  }
}

// The panel's pieces in order: the four corners unscaled, then the fill as a tall and a wide
// strip between them, each in the colour and alpha given.
TEST_F(OutlineShapesTest, ASpritePanelIsFourCornersThenAFillCross) {
  const eng::AssetIndex sprite = eng::asset_get_index("spr_ActionPanelIcons");
  const double sw = eng::sprite_get_width(sprite), sh = eng::sprite_get_height(sprite);
  ASSERT_EQ(eng::sprite_get_xoffset(sprite), 0);
  const double x = 40, y = 30, w = 300, h = 200;
  const Log drawn = draws_of([&] { draw_rectangle_sprite(x, y, w, h, sprite, eng::c_aqua, 0.25); });
  expect_state_kept();
  const struct {
    double subimage, left, top, right, bottom;
  } pieces[] = {{0, x, y, x + sw, y + sh},         {1, x + w - sw, y, x + w, y + sh},
                {2, x, y + h - sh, x + sw, y + h}, {3, x + w - sw, y + h - sh, x + w, y + h},
                {4, x, y + sh, x + w, y + h - sh}, {4, x + sw, y, x + w - sw, y + h}};
  ASSERT_EQ(drawn.size(), std::size(pieces));
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    SCOPED_TRACE(i);
    const DrawBox b = draw_box(drawn[i]);
    EXPECT_EQ(drawn[i].texture, eng::sprite_get_texture(sprite, pieces[i].subimage));
    EXPECT_NEAR(b.left, pieces[i].left, 1e-6);
    EXPECT_NEAR(b.top, pieces[i].top, 1e-6);
    EXPECT_NEAR(b.right, pieces[i].right, 1e-6);
    EXPECT_NEAR(b.bottom, pieces[i].bottom, 1e-6);
    EXPECT_NEAR(b.alpha, 0.25, 0.5 / 255);
    EXPECT_EQ(drawn[i].vertices[0].colour, eng::c_aqua);
  }
}

}  // namespace
}  // namespace game::test
