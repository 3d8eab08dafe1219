// The button tooltip: its panel, texts and price icons by hover kind, its place against the
// button in each quarter of the screen, and when a button asks for it, read from the draw log.
#include "gui/mouse_hover.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/rooms.h"
#include "gui/square_button_test_support.h"
#include "text/outlined_text.h"

namespace game::test {
namespace {

constexpr double kSide = 56;  // the square button's size at scale 1

class MouseHoverTest : public SquareFaceTest {
 protected:
  void SetUp() override {
    SquareFaceTest::SetUp();
    start_play();
  }
  static obj_BtnSquare& hovered(double x, double y, double kind, const std::string& title,
                                const std::string& description, double gold = 0, double wood = 0) {
    obj_BtnSquare& b = make<obj_BtnSquare>("null", x, y);
    scr_setup_button_hover(b.id, title, description, gold, wood, kind);
    b.image_index = 1;
    return b;
  }
  static DrawLog tooltip(obj_Btn& b) {
    return drawn([&] { scr_draw_mouse_hover(b); });
  }
  static void use_interface_font() {
    eng::draw_set_font(asset("fnt_Interface"));
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_valign(eng::fa_top);
  }
  /// White text with a teal outline, its top-left corner at (x, y).
  static DrawLog outlined(const std::string& words, double x, double y) {
    return drawn([&] {
      use_interface_font();
      draw_text_outline(x, y, words, eng::c_white, eng::c_teal);
    });
  }
  static DrawLog panel(double left, double top, double right, double bottom) {
    return stretched("spr_ObjectiveBox", 0, left, top, right - left, bottom - top);
  }
  /// The size of a description in the tooltip's font.
  static double width_of(const std::string& words) {
    use_interface_font();
    return eng::string_width(words);
  }
  static double height_of(const std::string& words) {
    use_interface_font();
    return eng::string_height(words);
  }
  /// Where the tooltip's panel lies.
  static DrawBox panel_box(const DrawLog& log) {
    const int texture = eng::sprite_get_texture(eng::asset_get_index("spr_ObjectiveBox"), 0);
    for (const auto& c : log)
      if (c.texture == texture && !c.vertices.empty()) return draw_box(c);
    ADD_FAILURE() << "no panel";
    return {};
  }
};

// A button in the top-left quarter: every tooltip starts at its left edge, just under it.
TEST_F(MouseHoverTest, EachHoverKindDrawsItsPanelTextsAndPrices) {
  const std::string desc = "Gathers wood from the trees around it";
  const std::string title = "Lumber camp";
  const double x = 100, y = 200, l = x, t = y + kSide;
  const double sw = width_of(desc), sh = height_of(desc);
  const struct {
    double kind;
    DrawLog want;
  } cases[] = {
      {0, joined({panel(l, t, l + sw + 4, t + 2 * sh + 8), outlined(title, l + 2, t + 2),
                  outlined(desc, l + 2, t + sh + 4)})},
      {1, joined({panel(l, t, l + sw + 4, t + sh + 4), outlined(desc, l + 2, t + 2)})},
      {2, joined({panel(l, t, l + sw + 4, t + 5 * sh + 20), drawn([&] {
                    eng::draw_set_colour(eng::c_white);
                    eng::draw_set_alpha(0.25);
                    eng::draw_rectangle(l, t, l + sw + 4, t + sh + 2, false);
                    eng::draw_set_alpha(1);
                  }),
                  outlined(title, l + 2, t + 2), sprite("spr_resourceIcons", 1, l + 2, t + sh + 6),
                  outlined("150", l + 20, t + sh + 4),
                  sprite("spr_resourceIcons", 2, l + 2, t + 2 * sh + 10),
                  outlined("75", l + 20, t + 2 * sh + 8), outlined(desc, l + 2, t + 4 * sh + 12)})},
      {3, {}},  // a kind it does not know draws nothing
      {-1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    obj_BtnSquare& b = hovered(x, y, c.kind, title, desc, 150, 75);
    EXPECT_TRUE(draws(tooltip(b), c.want));
    eng::instance_destroy(b.id);
  }
}

// The panel is as wide as the description: a longer title runs past its right edge.
TEST_F(MouseHoverTest, TheTitleDoesNotWidenThePanel) {
  const std::string desc = "Short", title = "A far longer title than the description";
  obj_BtnSquare& b = hovered(100, 200, 0, title, desc);
  const DrawLog log = tooltip(b);
  EXPECT_EQ(panel_box(log).right - panel_box(log).left, width_of(desc) + 4);
  EXPECT_TRUE(holds(log, outlined(title, 100 + 2, 200 + kSide + 2)));
  EXPECT_GT(width_of(title), width_of(desc));
}

// In the left half the tooltip starts at the button's left edge, in the right half it ends at its
// right edge; in the top half it hangs under the button, in the bottom half it stands on it. The
// middle of the screen belongs to the right and bottom halves.
TEST_F(MouseHoverTest, TheTooltipLiesAgainstTheButtonByTheHalfOfTheScreen) {
  const double w = eng::view_wview[0], h = eng::view_hview[0];
  const std::string desc = "Costs 60 food per population point daily to maintain";
  const double sw = width_of(desc), sh = height_of(desc);
  const struct {
    const char* where;
    double x, y;
    bool right, bottom;
  } places[] = {
      {"top-left corner", 0, 0, false, false},
      {"top-right corner", w - kSide, 0, true, false},
      {"bottom-left corner", 0, h - kSide, false, true},
      {"bottom-right corner", w - kSide, h - kSide, true, true},
      {"just left of the middle", w / 2 - 1, h / 2 - 1, false, false},
      {"on the middle", w / 2, h / 2, true, true},
  };
  for (const auto& p : places) {
    for (double kind : {0.0, 1.0, 2.0}) {
      SCOPED_TRACE(std::string(p.where) + ", kind " + std::to_string(kind));
      obj_BtnSquare& b = hovered(p.x, p.y, kind, "Title", desc, 10, 20);
      const DrawBox box = panel_box(tooltip(b));
      const double rows = kind == 0 ? 2 : kind == 2 ? 5 : 1;
      EXPECT_EQ(box.right - box.left, sw + 4);
      EXPECT_EQ(box.bottom - box.top, rows * (sh + 4));
      if (p.right)
        EXPECT_EQ(box.right, p.x + kSide);
      else
        EXPECT_EQ(box.left, p.x);
      if (p.bottom)
        EXPECT_EQ(box.bottom, p.y);
      else
        EXPECT_EQ(box.top, p.y + kSide);
      eng::instance_destroy(b.id);
    }
  }
}

// The button's own GUI drawing shows the tooltip only while it is unlocked, highlighted and has a
// description.
TEST_F(MouseHoverTest, AButtonShowsItsTooltipOnlyHighlightedUnlockedAndDescribed) {
  const struct {
    const char* why;
    double frame, locked;
    const char* description;
    bool shown;
  } cases[] = {
      {"highlighted", 1, 0, "Wall", true}, {"idle", 0, 0, "Wall", false},
      {"held down", 2, 0, "Wall", false},  {"locked", 1, 1, "Wall", false},
      {"no description", 1, 0, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    obj_BtnSquare& b = hovered(300, 300, 1, "", c.description);
    b.image_index = c.frame;
    b.isLocked = c.locked;
    const bool drawn_panel =
        holds(face(b), panel(300, 300 + kSide, 300 + width_of(c.description) + 4,
                             300 + kSide + height_of(c.description) + 4));
    EXPECT_EQ(drawn_panel, c.shown);
    eng::instance_destroy(b.id);
  }
}

}  // namespace
}  // namespace game::test
