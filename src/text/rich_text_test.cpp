// Rich text as it is drawn today: plain text with the alignment, font, wrapping and character
// count asked for.
#include "text/rich_text.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets.h"
#include "engine/gfx.h"
#include "engine/text.h"
#include "game/draw_log_test_support.h"
#include "game/game_test_support.h"

namespace game::test {
namespace {

// Checks draw_text_special against the engine's own text drawing: both are captured from the draw
// log that SetUp starts, and the captures must match vertex for vertex. The expected text of each
// case is cut by hand, so the reference drawing needs no character count.
class RichTextTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_draw_log();
  }
};

/// What the engine draws for `text` so placed, wrapped at `w`.
std::vector<eng::LoggedDrawCall> plain(std::string_view text, int halign, int valign, double w) {
  return draws_of([&] {
    eng::draw_set_font(eng::asset_get_index("fnt_InterfaceLarge"));
    eng::draw_set_halign(halign);
    eng::draw_set_valign(valign);
    eng::draw_text_ext(400, 300, text, -1, w);
  });
}

bool same(const std::vector<eng::LoggedDrawCall>& a, const std::vector<eng::LoggedDrawCall>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!same_vertices(a[i], b[i])) return false;
  return true;
}

TEST_F(RichTextTest, DrawsTheCountedCharactersWithTheAlignmentFontAndWidthAsked) {
  const double font = eng::asset_get_index("fnt_InterfaceLarge");
  const std::string text = "It\u2019s the bait\r\nhiding the hook.";
  const struct {
    double halign, valign, width, count;
    std::string shown;
  } cases[] = {{0, 0, -1, -1, text},
               {0, 0, -1, 4, "It\u2019s"},
               {1, 0, -1, 100, text},
               {2, 2, 120, -1, text},
               {1, 1, 60, 12, "It\u2019s the bai"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    eng::draw_set_colour(16777215);
    const auto drawn = draws_of(
        [&] { draw_text_special(400, 300, text, c.halign, c.valign, font, c.width, c.count); });
    // Read before plain() runs below, since that sets the alignment itself and would hide what
    // draw_text_special left behind.
    EXPECT_EQ(eng::draw_get_halign(), eng::fa_left);
    EXPECT_EQ(eng::draw_get_valign(), eng::fa_top);
    EXPECT_EQ(eng::draw_get_font(), font);
    // Two empty captures would compare equal, so a case that drew nothing has to fail here.
    ASSERT_FALSE(drawn.empty());
    EXPECT_TRUE(same(
        drawn, plain(c.shown, static_cast<int>(c.halign), static_cast<int>(c.valign), c.width)));
  }
  EXPECT_TRUE(draws_of([&] { draw_text_special(400, 300, text, 0, 0, font, -1, 0); }).empty())
      << "a count of 0 draws nothing";
}

}  // namespace
}  // namespace game::test
