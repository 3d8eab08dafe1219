// Boxes, panels and grids, read from the null backend's draw log and compared with the engine's
// own rectangles, sprites, lines and texts drawn where each should be.
#include "text/draw_box.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/rooms.h"
#include "engine/text.h"
#include "game/draw_log_test_support.h"
#include "game/game_test_support.h"
#include "text/outlined_text.h"

namespace game::test {
namespace {

using Log = std::vector<eng::LoggedDrawCall>;

constexpr double kTeal = 8421376;

::testing::AssertionResult same_draws(const Log& got, const Log& want) {
  if (got.size() != want.size())
    return ::testing::AssertionFailure() << got.size() << " draws, not " << want.size();
  for (std::size_t i = 0; i < got.size(); ++i)
    if (!same_vertices(got[i], want[i])) return ::testing::AssertionFailure() << "draw " << i;
  return ::testing::AssertionSuccess();
}

/// The dark box as the engine draws it: the fill in dark grey, then the frame in black.
Log dark_box(double x1, double y1, double x2, double y2) {
  return draws_of([&] {
    eng::draw_set_colour(eng::c_dkgray);
    eng::draw_rectangle(x1, y1, x2, y2, false);
    eng::draw_set_colour(eng::c_black);
    eng::draw_rectangle(x1, y1, x2, y2, true);
  });
}

Log joined(Log a, const Log& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class DrawBoxTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_draw_log();
    eng::draw_set_font(eng::asset_get_index("fnt_Interface"));
  }
  /// The caller's state before each draw: a colour, alpha and alignment the scripts must not keep.
  static void callers_state(double alpha = 0.3) {
    eng::draw_set_colour(eng::c_lime);
    eng::draw_set_alpha(alpha);
    eng::draw_set_halign(eng::fa_right);
    eng::draw_set_valign(eng::fa_bottom);
  }
};

// The dark box: a dark grey fill at alpha 0.66 and a black frame at alpha 1; the colour is left
// black and the alpha 1 whatever the caller had.
TEST_F(DrawBoxTest, TheDarkBoxFillsAtTwoThirdsFramesInBlackAndLeavesBlackAtFullAlpha) {
  callers_state();
  const Log drawn = draws_of([] { game::draw_box(10, 10, 110, 40); });
  EXPECT_EQ(eng::draw_get_colour(), eng::c_black);
  EXPECT_EQ(eng::draw_get_alpha(), 1);
  EXPECT_EQ(eng::draw_get_halign(), eng::fa_right);
  EXPECT_EQ(eng::draw_get_valign(), eng::fa_bottom);
  ASSERT_TRUE(same_draws(drawn, dark_box(10, 10, 110, 40)));
  EXPECT_NEAR(drawn[0].vertices[0].alpha, 0.66, 0.5 / 255);
  EXPECT_EQ(drawn[1].vertices[0].alpha, 1);
}

// A fitted box starts at (x, y) and is the text's size plus 4; the text is white at the top, 2
// pixels in from the side its alignment names, or in the middle; another alignment draws the box
// alone and keeps the caller's horizontal alignment. The outlined form does the same on the
// objective-box panel with the text outlined in teal.
TEST_F(DrawBoxTest, AFittedBoxStartsAtItsCornerAndPlacesItsTextByTheAlignment) {
  const std::string text = "Lumber Camp";
  const double w = eng::string_width(text) + 4, h = eng::string_height(text) + 4;
  const double x = 40, y = 60;
  const eng::AssetIndex panel = eng::asset_get_index("spr_ObjectiveBox");
  const struct {
    double halign;
    bool drawn;
    double text_x;
    int halign_after;
  } cases[] = {{0, true, x + 2, eng::fa_left},         {1, true, x + w / 2, eng::fa_center},
               {1.7, true, x + w / 2, eng::fa_center}, {2, true, x + w - 2, eng::fa_right},
               {3, false, 0, eng::fa_right},           {-1, false, 0, eng::fa_right}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.halign);
    for (const bool on_panel : {false, true}) {
      SCOPED_TRACE(on_panel ? "panel" : "dark box");
      callers_state();
      const Log drawn = draws_of([&] {
        if (on_panel)
          draw_box_text_bgd(x, y, text, c.halign);
        else
          draw_box_text(x, y, text, c.halign);
      });
      EXPECT_EQ(eng::draw_get_colour(), eng::c_white);
      EXPECT_EQ(eng::draw_get_alpha(), 1);
      EXPECT_EQ(eng::draw_get_valign(), eng::fa_top);
      EXPECT_EQ(eng::draw_get_halign(), c.halign_after);
      Log want = on_panel ? draws_of([&] { eng::draw_sprite_stretched(panel, 0, x, y, w, h); })
                          : dark_box(x, y, x + w, y + h);
      if (c.drawn)
        want = joined(want, draws_of([&] {
                        eng::draw_set_halign(c.halign_after);
                        eng::draw_set_valign(eng::fa_top);
                        if (on_panel) {
                          draw_text_outline(c.text_x, y + 2, text, eng::c_white, kTeal);
                        } else {
                          eng::draw_set_colour(eng::c_white);
                          eng::draw_text(c.text_x, y + 2, text);
                        }
                      }));
      EXPECT_TRUE(same_draws(drawn, want));
      if (on_panel) {
        EXPECT_EQ(drawn[0].vertices[0].alpha, 1) << "the panel at alpha 1";
      }
    }
  }
}

// The panel is subimage 0 of the sprite stretched over the rectangle at alpha 1, untinted; the
// fitted panel draws the objective box whichever sprite its caller has in mind.
TEST_F(DrawBoxTest, APanelIsTheSpritesFirstFrameStretchedAtFullAlphaUntinted) {
  const eng::AssetIndex sprite = eng::asset_get_index("spr_ActionPanelIcons");
  callers_state(0.4);
  const Log drawn = draws_of([&] { draw_box_bgd(20, 30, 220, 90, sprite); });
  EXPECT_EQ(eng::draw_get_alpha(), 1);
  EXPECT_EQ(eng::draw_get_colour(), eng::c_lime);
  eng::draw_set_colour(eng::c_white);
  ASSERT_TRUE(
      same_draws(drawn, draws_of([&] { eng::draw_sprite_stretched(sprite, 0, 20, 30, 200, 60); })));
  EXPECT_EQ(drawn[0].vertices[0].alpha, 1);
  EXPECT_EQ(drawn[0].texture, eng::sprite_get_texture(sprite, 0));
}

// In view coordinates the box moves with view 0 and its fill takes the caller's alpha, which it
// leaves alone; the colour is left black.
TEST_F(DrawBoxTest, TheViewBoxMovesWithTheViewAndKeepsTheCallersAlpha) {
  eng::view_xview[0] = 500;
  eng::view_yview[0] = 300;
  callers_state(0.5);
  const Log drawn = draws_of([] { draw_box_view(10, 10, 110, 40); });
  EXPECT_EQ(eng::draw_get_colour(), eng::c_black);
  EXPECT_EQ(eng::draw_get_alpha(), 0.5);
  ASSERT_TRUE(same_draws(drawn, dark_box(510, 310, 610, 340)));
  EXPECT_NEAR(drawn[0].vertices[0].alpha, 0.5, 0.5 / 255);
  EXPECT_NEAR(drawn[1].vertices[0].alpha, 0.5, 0.5 / 255);
}

// The grid rules its columns, then its rows (which stop at the room's bottom edge), then the
// frame top, bottom, left, right, in the current colour, alpha and line width.
TEST_F(DrawBoxTest, TheGridRulesColumnsThenRowsThenItsFrame) {
  struct Line {
    double x1, y1, x2, y2;
  };
  const auto frame = [](double x1, double y1, double x2, double y2) {
    return std::vector<Line>{
        {x1, y1, x2, y1}, {x1, y2, x2, y2}, {x1, y1, x1, y2}, {x2, y1, x2, y2}};
  };
  const auto with_frame = [&](std::vector<Line> lines, double x1, double y1, double x2, double y2) {
    for (const Line& l : frame(x1, y1, x2, y2)) lines.push_back(l);
    return lines;
  };
  const struct {
    const char* name;
    double x1, y1, x2, y2, cw, ch, room_height;
    std::vector<Line> lines;
  } cases[] = {
      {"whole cells", 0, 0, 96, 64, 32, 32, 1000,
       with_frame(
           {{32, 0, 32, 64}, {64, 0, 64, 64}, {96, 0, 96, 64}, {0, 32, 96, 32}, {0, 64, 96, 64}}, 0,
           0, 96, 64)},
      {"part cells", 0, 0, 100, 100, 32, 32, 1000,
       with_frame({{32, 0, 32, 100},
                   {64, 0, 64, 100},
                   {96, 0, 96, 100},
                   {0, 32, 100, 32},
                   {0, 64, 100, 64},
                   {0, 96, 100, 96}},
                  0, 0, 100, 100)},
      {"rows cut by the room", 0, 0, 64, 200, 32, 32, 70,
       with_frame(
           {{32, 0, 32, 200}, {64, 0, 64, 200}, {0, 32, 64, 32}, {0, 64, 64, 64}, {0, 96, 64, 96}},
           0, 0, 64, 200)},
      {"below the room", 0, 60, 96, 120, 32, 32, 50,
       with_frame({{32, 60, 32, 120}, {64, 60, 64, 120}, {96, 60, 96, 120}}, 0, 60, 96, 120)},
      {"a cell wider than the grid", 10, 10, 30, 30, 64, 64, 1000,
       with_frame({{74, 10, 74, 30}, {10, 74, 30, 74}}, 10, 10, 30, 30)},
      {"no cells", 0, 0, 96, 64, 0, -32, 1000, frame(0, 0, 96, 64)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    eng::room_height = c.room_height;
    eng::draw_set_colour(eng::c_red);
    eng::draw_set_alpha(0.75);
    const Log drawn = draws_of([&] { draw_grid(c.x1, c.y1, c.x2, c.y2, c.cw, c.ch, 3); });
    EXPECT_EQ(eng::draw_get_colour(), eng::c_red);
    EXPECT_EQ(eng::draw_get_alpha(), 0.75);
    ASSERT_TRUE(same_draws(drawn, draws_of([&] {
                             for (const Line& l : c.lines)
                               eng::draw_line_width(l.x1, l.y1, l.x2, l.y2, 3);
                           })));
    for (const auto& d : drawn) EXPECT_NEAR(d.vertices[0].alpha, 0.75, 0.5 / 255);
  }
}

// A cell too small to move the line on from the grid's corner still ends: each way rules a
// bounded number of lines before the frame.
TEST_F(DrawBoxTest, AGridOfVanishingCellsEnds) {
  eng::room_height = 1000;
  const Log drawn = draws_of([] { draw_grid(100, 100, 200, 200, 1e-300, 50, 1); });
  EXPECT_EQ(drawn.size(), 16384u + 2 + 4);
}

}  // namespace
}  // namespace game::test
