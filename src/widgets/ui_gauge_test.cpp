/*
 * Checks the gauge by stepping a room and reading back either its fields or the logged draw calls.
 * Untextured shapes are told apart by colour alone: silver is the background, white the outline,
 * and anything else counts as the fill. The helpers that read a step also take one, so each call
 * moves the animation and the blink count on by a draw, and the expected numbers below depend on
 * how many calls came before.
 */
#include "widgets/ui_gauge.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/assets.h"
#include "engine/gfx.h"
#include "game/draw_log_test_support.h"
#include "widgets/widget_test_support.h"

namespace game::test {
namespace {

// Silver and the three zone colours repeat what create() sets. A fill in silver or white would be
// missed by fill_of_a_step().
constexpr double kSilver = 12632256, kGreen = 32768, kYellow = 65535, kRed = 255;
constexpr double kWhite = 16777215;

/// One untextured shape of a draw: its colour and its box.
struct Shape {
  double colour;
  DrawBox box;
};

class GaugeTest : public WidgetTest {
 protected:
  /// A gauge 200 by 20 at (100, 100) with no sprites.
  static ui_gauge& make_gauge() {
    ui_gauge& g = make<ui_gauge>(100, 100);
    // At 200 wide one percent is two pixels, so a value v ends its fill at 100 + 2 * v.
    g.uiSetWidth = 200;
    g.uiSetHeight = 20;
    return g;
  }
  static std::vector<Shape> shapes_of_a_step() {
    std::vector<Shape> out;
    for (const auto& d : draws_of_a_step()) {
      // Sprite draws carry a texture and are left out; the check for vertices guards the read of
      // the first one, whose colour stands for the shape.
      if (d.texture < 0 && !d.vertices.empty()) out.push_back({d.vertices[0].colour, draw_box(d)});
    }
    return out;
  }
  /// The fill drawn in a step, between the silver background and the white border; colour -1
  /// when none.
  static Shape fill_of_a_step() {
    // Takes a step of its own, so two calls describe two different draws.
    for (const Shape& s : shapes_of_a_step())
      if (s.colour != kSilver && s.colour != kWhite) return s;
    return {-1, {}};
  }
};

TEST_F(GaugeTest, AFullGaugeIsASilverBarFilledGreenInAWhiteOutline) {
  start_draw_log();
  start_widget_room();
  make_gauge();
  const std::vector<Shape> shapes = shapes_of_a_step();
  // At the default value of 100 the fill is as wide as the bar, so background, fill and outline
  // share one box.
  ASSERT_EQ(shapes.size(), 3u);
  const double colours[] = {kSilver, kGreen, kWhite};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(shapes[i].colour, colours[i]) << i;
    EXPECT_NEAR(shapes[i].box.left, 100, 1) << i;
    EXPECT_NEAR(shapes[i].box.right, 300, 1) << i;
    EXPECT_NEAR(shapes[i].box.top, 100, 1) << i;
    EXPECT_NEAR(shapes[i].box.bottom, 120, 1) << i;
  }
}

TEST_F(GaugeTest, ANewValueIsReachedOneUnitADrawThroughTheZones) {
  start_draw_log();
  start_widget_room();
  ui_gauge& g = make_gauge();
  // The first draw shows the default 100. Without it the request below would be the first value
  // and appear at once instead of moving.
  step();
  g.uiSetValue = 20;
  // The draw that takes the request already moves, so the first value seen is 99, and 80 draws
  // reach 20.
  for (double shown = 99; shown >= 20; --shown) {
    const Shape fill = fill_of_a_step();
    EXPECT_EQ(g.uiValue, 20) << "the request is taken at once";
    EXPECT_EQ(g.uiSetValue, -1);
    ASSERT_DOUBLE_EQ(g.curValue, shown);
    EXPECT_NEAR(fill.box.right, 100 + 2 * shown, 1) << shown;
    EXPECT_EQ(fill.colour, shown >= 35 ? kGreen : kYellow) << shown;
  }
  step();
  EXPECT_DOUBLE_EQ(g.curValue, 20) << "it lands on the value and stays";

  // A new request in the middle of a move starts again from where the bar stands.
  g.uiSetValue = 30;
  step();
  step();
  // Two draws have brought the bar from 20 to 22. The distance is now 21 - 22 = -1, so one draw
  // lands on 21 and the old target of 30 is forgotten.
  g.uiSetValue = 21;
  step();
  EXPECT_DOUBLE_EQ(g.curValue, 21);
  step();
  EXPECT_DOUBLE_EQ(g.curValue, 21);

  // A faster bar moves whole steps and the last one short, landing on the value.
  g.uiAniSpeed = 4;
  g.uiSetValue = 31;
  // From 21 the distance is 10: two moves of 4, then the 2 that are left, then none.
  const double steps[] = {25, 29, 31, 31};
  for (double at : steps) {
    step();
    EXPECT_DOUBLE_EQ(g.curValue, at);
  }
  g.uiAniSpeed = 1;

  g.uiAniDraw = 0;
  g.uiSetValue = 90;
  EXPECT_EQ(fill_of_a_step().colour, kGreen);
  EXPECT_DOUBLE_EQ(g.curValue, 90) << "without the move at once";

  // Written straight, the value changes nothing once the gauge has been drawn.
  g.uiValue = 5;
  step();
  EXPECT_DOUBLE_EQ(g.curValue, 90);
}

TEST_F(GaugeTest, ARequestBeforeTheFirstDrawShowsAtOnce) {
  start_widget_room();
  ui_gauge& g = make_gauge();
  // curValue is still -1 here, so the request is copied straight into it and no distance is set,
  // although uiAniDraw is on.
  g.uiSetValue = 40;
  step();
  EXPECT_DOUBLE_EQ(g.curValue, 40);
  EXPECT_DOUBLE_EQ(g.uiValue, 40);
  EXPECT_DOUBLE_EQ(g.curValueMove, 0);
}

TEST_F(GaugeTest, EachZoneHasItsColourFromItsLowerBoundUp) {
  start_draw_log();
  start_widget_room();
  ui_gauge& g = make_gauge();
  g.uiAniDraw = 0;
  // With the default period the second red case would meet a count of 1 and draw no fill.
  g.uiBarFlash = 0;
  // The values sit on each bound and just below it, since a bound belongs to the zone above.
  const struct {
    double value, colour;
  } zones[] = {{100, kGreen}, {35, kGreen}, {34.9, kYellow}, {10, kYellow}, {9.9, kRed}, {1, kRed}};
  for (const auto& z : zones) {
    g.uiSetValue = z.value;
    EXPECT_EQ(fill_of_a_step().colour, z.colour) << z.value;
  }
}

TEST_F(GaugeTest, ACriticalBarBlinksOffOnceInEveryPeriodButKeepsItsFrame) {
  start_draw_log();
  start_widget_room();
  ui_gauge& g = make_gauge();
  // This works only because nothing has been drawn yet: the first draw takes its start from
  // uiValue.
  g.uiValue = 5;
  std::vector<int> hidden;
  for (int draw = 1; draw <= 40; ++draw) {
    const std::vector<Shape> shapes = shapes_of_a_step();
    // Two shapes are the background and the outline, with the fill blinked off.
    if (shapes.size() == 2)
      hidden.push_back(draw);
    else
      EXPECT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes.front().colour, kSilver);
    EXPECT_EQ(shapes.back().colour, kWhite);
  }
  // Draw n sees a count of n - 1, and 1, 16 and 31 each leave 1 when divided by 15.
  EXPECT_EQ(hidden, std::vector<int>({2, 17, 32}));
  EXPECT_EQ(g.curAniCounter, 40);

  // The count goes on from where it stood after a visit to a safer zone.
  g.uiAniDraw = 0;
  g.uiSetValue = 50;
  step();
  g.uiSetValue = 5;
  // The step at 50 was not counted, so draw 41 sees a count of 40 and draw 47 sees 46, which again
  // leaves 1.
  for (int draw = 41; draw <= 47; ++draw) {
    if (fill_of_a_step().colour < 0) hidden.push_back(draw);
  }
  EXPECT_EQ(hidden, std::vector<int>({2, 17, 32, 47}));

  // A period of 1 never blinks; a hidden gauge stops its count.
  g.uiBarFlash = 1;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(fill_of_a_step().colour, kRed);
  // draw() returns before it takes the request or counts, so both fields must come through the
  // step unchanged.
  g.uiVisible = 0;
  const double counted = g.curAniCounter;
  g.uiSetValue = 60;
  step();
  EXPECT_EQ(g.curAniCounter, counted);
  EXPECT_EQ(g.uiSetValue, 60) << "the request waits for the gauge to show";
}

TEST_F(GaugeTest, ValuesOutsideTheScaleAreDrawnAsTheyAre) {
  start_draw_log();
  start_widget_room();
  ui_gauge& g = make_gauge();
  g.uiAniDraw = 0;
  // The fill is 150 / 100 * 200 = 300 pixels wide and runs past the outline at 300 to 400.
  g.uiSetValue = 150;
  EXPECT_NEAR(fill_of_a_step().box.right, 400, 1) << "half as wide again as the bar";
  for (double v : {0.0, -30.0}) {
    g.uiSetValue = v;
    EXPECT_EQ(fill_of_a_step().colour, -1) << v;
  }
  // Values no bar can show still draw and move one unit at a time, never hanging.
  g.uiAniDraw = 1;
  // The distance is infinite but each draw moves by at most uiAniSpeed, so two draws take the bar
  // from -30 to -28.
  g.uiSetValue = std::numeric_limits<double>::infinity();
  step();
  step();
  EXPECT_DOUBLE_EQ(g.curValue, -28);
  // A distance of NaN is neither above nor below 0, so neither moving branch changes the shown
  // value.
  g.uiSetValue = std::numeric_limits<double>::quiet_NaN();
  step();
  g.uiAniDraw = 0;
  g.uiSetValue = 1e300;
  step();
  // A speed that would never arrive shows the value at once.
  g.uiAniDraw = 1;
  g.uiAniSpeed = 0;
  g.uiSetValue = 40;
  step();
  EXPECT_DOUBLE_EQ(g.curValue, 40);
  g.uiAniSpeed = -3;
  g.uiSetValue = 60;
  step();
  EXPECT_DOUBLE_EQ(g.curValue, 60);
}

TEST_F(GaugeTest, ABackingSpritePlacesTheBarInItsBoundingBox) {
  start_draw_log();
  start_widget_room();
  const double back = eng::asset_get_index("spr_ZezeruPrison");  // 64 x 64, box 4 to 59
  ui_gauge& g = make_gauge();
  g.uiBackSprite = back;
  g.uiAniDraw = 0;
  g.uiSetValue = 50;
  // The sprite's box runs from 4 to 59, so scale 2 puts its edges at 100 + 8 and 100 + 118, while
  // the sprite itself ends at 100 + 128. Stretched, 4 * 200 / 64 gives 12.5 across and 4 * 20 / 64
  // gives 1.25 down.
  const struct {
    double scale, left, top, right, bottom, back_right, back_bottom;
  } cases[] = {
      {1, 104, 104, 159, 159, 164, 164},
      {2, 108, 108, 218, 218, 228, 228},
      // Stretched over the gauge: 200 / 64 across and 20 / 64 down.
      {0, 112.5, 101.25, 284.375, 118.4375, 300, 120},
  };
  for (const auto& c : cases) {
    g.uiSpriteScale = c.scale;
    const auto drawn = draws_of_a_step();
    std::vector<DrawBox> silver, backing;
    for (const auto& d : drawn) {
      // The background spans the bar's box whatever the value is, so it shows the box where the
      // half-full fill would not.
      if (d.texture < 0 && d.vertices[0].colour == kSilver) silver.push_back(draw_box(d));
      if (d.texture == eng::sprite_get_texture(back, 0)) backing.push_back(draw_box(d));
    }
    ASSERT_EQ(silver.size(), 1u) << c.scale;
    EXPECT_NEAR(silver[0].left, c.left, 0.01) << c.scale;
    EXPECT_NEAR(silver[0].top, c.top, 0.01) << c.scale;
    EXPECT_NEAR(silver[0].right, c.right, 1) << c.scale;
    EXPECT_NEAR(silver[0].bottom, c.bottom, 1) << c.scale;
    ASSERT_EQ(backing.size(), 1u) << c.scale;
    EXPECT_DOUBLE_EQ(backing[0].left, 100);
    EXPECT_DOUBLE_EQ(backing[0].right, c.back_right) << c.scale;
    EXPECT_DOUBLE_EQ(backing[0].bottom, c.back_bottom) << c.scale;
  }
}

TEST_F(GaugeTest, SquareCornersStaySquare) {
  start_widget_room();
  ui_gauge& g = make_gauge();
  g.uiDrawSquare = 1;
  step();
  // Turning the flag off does not bring the old radii back, as draw() overwrote them with 0.
  g.uiDrawSquare = 0;
  step();
  EXPECT_EQ(g.uiRadiusX, 0);
  EXPECT_EQ(g.uiRadiusY, 0);
}

TEST_F(GaugeTest, ASpriteBarDrawsItsGreyTrackAndAFillOfCapsAndMiddle) {
  start_draw_log();
  start_widget_room();
  const double spr = eng::asset_get_index("spr_ui");  // 32 by 32: caps of 32 pixels
  ui_gauge& g = make_gauge();
  g.uiBarSprite = spr;
  g.uiAniDraw = 0;
  // Keeps the calls in drawing order, so the parts of the track come before those of the fill.
  const auto sprite_draws = [&] {
    std::vector<eng::LoggedDrawCall> out;
    for (const auto& d : draws_of_a_step())
      for (int frame = 0; frame < 3; ++frame)
        if (d.texture == eng::sprite_get_texture(spr, frame)) out.push_back(d);
    return out;
  };
  auto drawn = sprite_draws();
  ASSERT_EQ(drawn.size(), 6u) << "three grey parts of track, three of fill";
  // Caps of 32 leave the middle from 132 to 268. The gauge is full, so the fill repeats the edges
  // of the track.
  const double lefts[] = {100, 132, 268, 100, 132, 268};
  const double rights[] = {132, 268, 300, 132, 268, 300};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(drawn[i].texture, eng::sprite_get_texture(spr, i % 3)) << i;
    EXPECT_DOUBLE_EQ(draw_box(drawn[i]).left, lefts[i]) << i;
    EXPECT_DOUBLE_EQ(draw_box(drawn[i]).right, rights[i]) << i;
    EXPECT_NEAR(draw_box(drawn[i]).alpha, i < 3 ? 0.5 : 1, 0.01) << i;
    EXPECT_EQ(drawn[i].vertices[0].colour, i < 3 ? 8421504 : kGreen) << i;
  }

  // Too short for its caps: columns 0 to 4 of the left cap, then 4 of the right one's last.
  g.uiSetValue = 5;
  drawn = sprite_draws();
  ASSERT_EQ(drawn.size(), 5u);
  EXPECT_EQ(drawn[3].texture, eng::sprite_get_texture(spr, 0));
  EXPECT_DOUBLE_EQ(draw_box(drawn[3]).left, 100);
  EXPECT_DOUBLE_EQ(draw_box(drawn[3]).right, 105);
  EXPECT_DOUBLE_EQ(draw_box(drawn[3]).bottom, 120) << "stretched to the bar's height";
  EXPECT_EQ(drawn[4].texture, eng::sprite_get_texture(spr, 2));
  EXPECT_DOUBLE_EQ(draw_box(drawn[4]).left, 105);
  EXPECT_DOUBLE_EQ(draw_box(drawn[4]).right, 109);
  // The right cap is read from column 32 - 5 = 27.
  EXPECT_NEAR(drawn[4].vertices[0].u, 27.0 / 32, 1e-6);
  EXPECT_EQ(sprite_draws().size(), 3u) << "the second critical draw blinks off all but the track";

  // This third critical draw sees a count of 2 and does not blink; it is the zero width that
  // leaves the track alone.
  g.uiSetValue = 0;
  EXPECT_EQ(sprite_draws().size(), 3u) << "only the track";

  // A sprite that does not exist draws the plain bar.
  g.uiBarSprite = 99999;
  g.uiBackSprite = 99999;
  // Scale 0 would size the box from the backing sprite; as that one is missing, the gauge's own
  // box is used and 50 ends at 200.
  g.uiSpriteScale = 0;
  g.uiSetValue = 50;
  EXPECT_TRUE(sprite_draws().empty());
  EXPECT_NEAR(fill_of_a_step().box.right, 200, 1);
}

}  // namespace
}  // namespace game::test
