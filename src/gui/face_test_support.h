// Tests of the buttons' faces: the drawing goes to the null backend's log, and the draws of one
// button's face are read for what sprites and texts they hold.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/display.h"
#include "engine/gfx.h"
#include "engine/text.h"
#include "game/draw_log_test_support.h"
#include "game/game_test_support.h"
#include "gui/button.h"

namespace game::test {

/// The draws of `b`'s GUI drawing alone, as a frame draws it.
inline std::vector<eng::LoggedDrawCall> face(obj_Btn& b) {
  return draws_of([&] { b.draw_gui(); });
}

class FaceTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_draw_log();
  }

  using Log = std::vector<eng::LoggedDrawCall>;

  using Box = DrawBox;
  static Box box(const eng::LoggedDrawCall& c) { return draw_box(c); }

  /// The draws of one frame of a sprite, by where they land.
  static std::vector<Box> sprite_draws(const Log& log, std::string_view sprite, double frame) {
    const int texture = eng::sprite_get_texture(eng::asset_get_index(sprite), frame);
    std::vector<Box> out;
    for (const auto& c : log)
      if (c.texture == texture && !c.vertices.empty()) out.push_back(box(c));
    return out;
  }
  /// The draws of any frame of a sprite.
  static int sprite_draw_count(const Log& log, std::string_view sprite) {
    int n = 0;
    const eng::AssetIndex s = eng::asset_get_index(sprite);
    for (double f = 0; f < eng::sprite_get_number(s); ++f)
      n += static_cast<int>(sprite_draws(log, sprite, f).size());
    return n;
  }

  /// Whether the log holds `text` drawn at (x, y) in this font, horizontal alignment (vertically
  /// centred unless told) and colour: it is compared with the same text drawn so, glyph by glyph.
  static bool drew_text(const Log& log, std::string_view font, int halign, double colour, double x,
                        double y, std::string_view text, int valign = eng::fa_middle) {
    return game::test::drew_text(log, font, halign, valign, colour, x, y, text);
  }
  /// Every text draw of the log (any draw from a font's glyphs), counted.
  static int text_draw_count(const Log& log, std::string_view font) {
    const int texture =
        text_draw(font, eng::fa_left, eng::fa_middle, eng::c_white, 0, 0, "H").texture;
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const auto& c) {
      return c.texture == texture && !c.vertices.empty();
    }));
  }
};

}  // namespace game::test
