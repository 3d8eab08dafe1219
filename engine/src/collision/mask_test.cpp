#include "collision/mask.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "collision/collision_test_support.h"

namespace eng::test {
namespace {

class MaskTest : public CollisionTest {
 protected:
  void SetUp() override {
    CollisionTest::SetUp();
    thing = reg<Thing>("obj_Thing", 0);
  }
  ObjectIndex thing = -1;
};

// Pixel edges round down (floor) or up (ceil) on both sides of zero, keep whole values, and clamp
// what no room reaches (NaN to the low end).
TEST(PixelRounding, FloorAndCeilOnBothSidesOfZeroAndAtTheLimits) {
  const double limit = 1 << 29;
  const double cases[] = {0.0,   -0.0,         0.25,           -0.25,         7.0,
                          -7.0,  7.999999999,  -7.000000001,   1e-300,        -1e-300,
                          limit, -limit,       limit - 0.5,    -limit + 0.5,  limit + 0.5,
                          -limit - 0.5,        1e300,          -1e300,        std::nan("")};
  for (double v : cases) {
    SCOPED_TRACE(v);
    const auto clamp = [&](double r) {
      if (!(r > -limit)) return -(1 << 29);
      return r > limit ? 1 << 29 : static_cast<int>(r);
    };
    EXPECT_EQ(collision::floor_pixel(v), clamp(std::floor(v)));
    EXPECT_EQ(collision::ceil_pixel(v), clamp(std::ceil(v)));
  }
}

// A mask's box at a position has the edges of the position plus the mask's extent, each rounded
// down and clamped as above, the right and bottom edges one pixel in from their ends (and never
// left of or above the left and top): for positions either side of zero, fractions, whole values
// and what no room reaches.
TEST(PixelRounding, BoxEdgesAtAnyPosition) {
  const double limit = 1 << 29;
  const auto edge = [&](double v) {
    const double r = std::floor(v);
    if (!(r > -limit)) return -(1 << 29);
    return r > limit ? 1 << 29 : static_cast<int>(r);
  };
  const collision::MaskExtent extents[] = {
      {-8, 8, -8, 8, false, true},           // a 16 x 16 enemy about its centre
      {0, 32, 0, 32, false, true},           // a wall from its corner
      {-0.5, 0.25, 3.75, 4.0, false, true},  // edges inside one pixel
      {5, 5, -2, -2, false, true},           // no width: the right edge stays on the left
  };
  const double positions[] = {0.0,          -0.0,        0.5,     -0.5,   7.999999999,
                              -7.000000001, 100.25,      -100.25, limit,  -limit,
                              limit + 10,   -limit - 10, 1e300,   -1e300, std::nan("")};
  for (const collision::MaskExtent& e : extents) {
    for (double x : positions) {
      for (double y : {3.5, -2.25, x}) {
        SCOPED_TRACE(testing::Message() << e.minx << " " << e.miny << " at " << x << ", " << y);
        const collision::Box b = collision::box_at(e, x, y);
        EXPECT_EQ(b.l, edge(x + e.minx));
        EXPECT_EQ(b.t, edge(y + e.miny));
        EXPECT_EQ(b.r, std::max(b.l, edge(x + e.maxx) - 1));
        EXPECT_EQ(b.b, std::max(b.t, edge(y + e.maxy) - 1));
      }
    }
  }
}

struct BoxCase {
  const char* what;
  int w, h;
  double xorig, yorig;
  int left, top, right, bottom;  // sprite box; right -1 for the whole image
  double x, y, xscale, yscale, angle;
  int l, t, r, b;  // expected bbox_left, top, right, bottom
};

TEST_F(MaskTest, BoundingBoxEdges) {
  const BoxCase cases[] = {
      {"32 x 32 from the top-left corner", 32, 32, 0, 0, 0, 0, -1, -1, 0, 0, 1, 1, 0, 0, 0, 31, 31},
      {"a fractional position is cut", 32, 32, 0, 0, 0, 0, -1, -1, 10.7, 3.2, 1, 1, 0, 10, 3, 41,
       34},
      {"centred origin: 64 left and above, 63 right and below", 128, 128, 64, 64, 0, 0, -1, -1, 200,
       200, 1, 1, 0, 136, 136, 263, 263},
      {"scaled 1.25 about the centre", 128, 128, 64, 64, 0, 0, -1, -1, 200, 200, 1.25, 1.25, 0, 120,
       120, 279, 279},
      {"fractional scale of a trigger zone (132.13 pixels)", 32, 32, 0, 0, 0, 0, -1, -1, 736, 1600,
       4.129032, 2, 0, 736, 1600, 867, 1663},
      {"mirrored: the box lies left of the origin", 32, 32, 0, 0, 0, 0, -1, -1, 100, 0, -1, 1, 0,
       68, 0, 99, 31},
      {"partial box: the fence bars x+12..x+19", 32, 32, 0, 0, 12, 0, 19, 31, 64, 0, 1, 1, 0, 76, 0,
       83, 31},
      {"origin (6, 6) moves the box", 32, 32, 6, 6, 0, 0, -1, -1, 100, 100, 1, 1, 0, 94, 94, 125,
       125},
      {"turned 90 degrees anticlockwise", 32, 32, 0, 0, 0, 0, -1, -1, 100, 100, 1, 1, 90, 100, 68,
       131, 99},
      {"turned -90 degrees", 96, 53, 48, 26, 0, 0, -1, -1, 500, 500, 1, 1, -90, 473, 452, 525, 547},
      {"turned 45 degrees: the box of the turned square", 32, 32, 0, 0, 0, 0, -1, -1, 100, 100, 1,
       1, 45, 100, 77, 144, 121},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.what);
    const AssetIndex spr =
        sprite(c.what, c.w, c.h, c.xorig, c.yorig, "rectangle", c.left, c.top, c.right, c.bottom);
    Instance& inst = make(thing, c.x, c.y, spr);
    inst.image_xscale = c.xscale;
    inst.image_yscale = c.yscale;
    inst.image_angle = c.angle;
    EXPECT_EQ(inst.bbox_left(), c.l);
    EXPECT_EQ(inst.bbox_top(), c.t);
    EXPECT_EQ(inst.bbox_right(), c.r);
    EXPECT_EQ(inst.bbox_bottom(), c.b);
  }
}

TEST_F(MaskTest, MaskSpriteAndPointMasks) {
  const AssetIndex body = sprite("spr_Body", 64, 64);
  const AssetIndex box = sprite("spr_BoundingBox", 20, 20, 10, 10);
  Instance& inst = make(thing, 100, 100, body);
  EXPECT_EQ(inst.bbox_right(), 163);
  inst.mask_index = box;  // the mask sprite wins over the sprite
  EXPECT_EQ(inst.bbox_left(), 90);
  EXPECT_EQ(inst.bbox_right(), 109);

  // Neither sprite nor mask: one pixel at the position cut to whole pixels.
  Instance& point = make(thing, 10.7, 3.2);
  EXPECT_EQ(point.bbox_left(), 10);
  EXPECT_EQ(point.bbox_right(), 10);
  EXPECT_EQ(point.bbox_top(), 3);
  EXPECT_EQ(point.bbox_bottom(), 3);
}

// A disc mask of radius 64 (the 128 x 128 circle sprite) covers the pixels whose centres lie
// within 64 of the origin; its box corners are outside it.
TEST_F(MaskTest, EllipseMaskCoversADisc) {
  const AssetIndex circle = sprite("spr_LargeCircle", 128, 128, 64, 64, "ellipse");
  Instance& inst = make(thing, 0, 0, circle);
  const collision::Mask m = collision::mask_at(inst, 0, 0);
  EXPECT_FALSE(m.exact);
  struct Row {
    int row, lo, hi;
  };
  for (const Row& r : {Row{0, -64, 63}, Row{-1, -64, 63}, Row{63, -8, 7}, Row{-64, -8, 7}}) {
    SCOPED_TRACE(r.row);
    const collision::Span s = m.span(r.row);
    EXPECT_EQ(s.lo, r.lo);
    EXPECT_EQ(s.hi, r.hi);
  }
  EXPECT_FALSE(m.covers(60, 60));
  EXPECT_TRUE(m.covers(44, 44));
  EXPECT_TRUE(m.span(64).empty());

  // Scaled by 0.5 it is a disc of radius 32.
  inst.image_xscale = 0.5;
  inst.image_yscale = 0.5;
  const collision::Mask half = collision::mask_at(inst, 0, 0);
  EXPECT_EQ(half.box.r, 31);
  EXPECT_EQ(half.span(0).hi, 31);
  EXPECT_EQ(half.span(31).hi, 5);
}

// A turned rectangle is tested by its shape, not its (larger) box; a diamond is the box's
// inscribed rhombus.
TEST_F(MaskTest, TurnedAndDiamondShapes) {
  Instance& turned = make(thing, 100, 100, sprite("spr_Square", 32, 32, 16, 16));
  turned.image_angle = 45;
  const collision::Mask t = collision::mask_at(turned, 100, 100);
  EXPECT_FALSE(t.exact);
  EXPECT_TRUE(t.covers(100, 100));
  EXPECT_TRUE(t.covers(121, 100));  // along the diagonal the square reaches 22.6 pixels
  EXPECT_FALSE(t.covers(t.box.l, t.box.t));

  Instance& diamond = make(thing, 0, 0, sprite("spr_Diamond", 33, 33, 16.5, 16.5, "diamond"));
  const collision::Mask d = collision::mask_at(diamond, 0, 0);
  EXPECT_TRUE(d.covers(0, 0));
  EXPECT_TRUE(d.covers(15, 0));
  EXPECT_FALSE(d.covers(10, 10));
  EXPECT_TRUE(d.covers(7, 7));
}

TEST_F(MaskTest, MasksMeetByShape) {
  const AssetIndex circle = sprite("spr_Circle", 128, 128, 64, 64, "ellipse");
  const AssetIndex small = sprite("spr_Small", 8, 8);
  Instance& disc = make(thing, 0, 0, circle);
  Instance& near_edge = make(thing, 56, -4, small);  // pixels 56..63 on the middle rows
  Instance& in_corner = make(thing, 50, 50, small);  // inside the box, outside the disc
  const collision::Mask m = collision::mask_at(disc, 0, 0);
  EXPECT_TRUE(masks_meet(m, collision::mask_at(near_edge, 56, -4)));
  EXPECT_FALSE(masks_meet(m, collision::mask_at(in_corner, 50, 50)));
  EXPECT_TRUE(boxes_overlap(m.box, collision::mask_at(in_corner, 50, 50).box));
}

// Masks meet exactly when some pixel lies in both, for shapes turned, scaled and mirrored at
// random near one another: against a pixel-by-pixel look, so that no pair whose outlines look
// apart, or nearly touch, is misjudged.
TEST_F(MaskTest, MasksMeetAsTheirPixelsDo) {
  const AssetIndex sprites[] = {sprite("spr_Box", 20, 12, 10, 6),
                                sprite("spr_Oval", 18, 26, 9, 13, "ellipse"),
                                sprite("spr_Rhomb", 24, 16, 3, 8, "diamond"),
                                sprite("spr_Thin", 1, 9, 0, 4)};
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> offset(-24, 24), angle(0, 360), scale(-2, 2);
  std::uniform_int_distribution<int> pick(0, 3), whole(0, 3);
  int met = 0, apart = 0;
  for (int trial = 0; trial < 4000; ++trial) {
    Instance& a = make(thing, 0, 0, sprites[pick(rng)]);
    Instance& b = make(thing, 0, 0, sprites[pick(rng)]);
    for (Instance* i : {&a, &b}) {
      // Some turns and positions on whole numbers, where edges fall on pixel centres.
      i->image_angle = whole(rng) == 0 ? 90.0 * whole(rng) : angle(rng);
      i->image_xscale = scale(rng);
      i->image_yscale = scale(rng);
    }
    const double bx = whole(rng) == 0 ? std::round(offset(rng)) : offset(rng);
    const double by = whole(rng) == 0 ? std::round(offset(rng)) + 0.5 : offset(rng);
    const collision::Mask ma = collision::mask_at(a, 0.25, 0), mb = collision::mask_at(b, bx, by);
    bool shared = false;
    for (int row = ma.box.t; row <= ma.box.b && !shared; ++row)
      for (int col = ma.box.l; col <= ma.box.r && !shared; ++col)
        shared = ma.covers(col, row) && mb.covers(col, row);
    SCOPED_TRACE(trial);
    ASSERT_EQ(masks_meet(ma, mb), shared);
    ASSERT_EQ(masks_meet(mb, ma), shared);
    (shared ? met : apart) += 1;
    instance_destroy(a.id);
    instance_destroy(b.id);
  }
  EXPECT_GT(met, 400);
  EXPECT_GT(apart, 400);
}

// A turned mask's extent follows its angle, asked in any order over more angles than are kept
// at once, and again for ones asked before.
TEST_F(MaskTest, TurnedExtentsFollowTheAngle) {
  Instance& box = make(thing, 0, 0, sprite("spr_Box", 20, 12, 10, 6));
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> any(-720, 720);
  std::vector<double> angles(6000);
  for (double& a : angles) a = any(rng);
  std::uniform_int_distribution<std::size_t> pick(0, angles.size() - 1);
  constexpr double kRad = 3.14159265358979323846 / 180.0;
  for (int i = 0; i < 20000; ++i) {
    const double a = angles[pick(rng)];
    box.image_angle = a;
    const collision::MaskExtent e = collision::mask_extent(box);
    const double c = std::cos(a * kRad), s = std::sin(a * kRad);
    const double half_x = std::abs(10 * c) + std::abs(6 * s);
    const double half_y = std::abs(10 * s) + std::abs(6 * c);
    SCOPED_TRACE(a);
    ASSERT_NEAR(e.maxx, half_x, 1e-9);
    ASSERT_NEAR(e.minx, -half_x, 1e-9);
    ASSERT_NEAR(e.maxy, half_y, 1e-9);
    ASSERT_NEAR(e.miny, -half_y, 1e-9);
  }
}

}  // namespace
}  // namespace eng::test
