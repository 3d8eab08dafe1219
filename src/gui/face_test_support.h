// Tests of the buttons' faces: a play room with the commander whose drawing goes to the null
// backend's log, the draws of one button's face, and what sprites and texts they hold.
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
#include "gui/button.h"
#include "player/player_test_support.h"
#include "game/draw_log_test_support.h"

namespace game::test {

class FaceTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    start_draw_log();
  }

  using Log = std::vector<eng::LoggedDrawCall>;

  /// The draws of `b`'s GUI drawing alone, as a frame draws it.
  static Log face(obj_Btn& b) {
    return draws_of([&] { b.draw_gui(); });
  }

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
  /// centred unless `valign` says otherwise) and colour: it is compared with the same text drawn
  /// so, glyph by glyph.
  static bool drew_text(const Log& log, std::string_view font, int halign, double colour, double x,
                        double y, std::string_view text, int valign = eng::fa_middle) {
    const eng::LoggedDrawCall want = text_draw(font, halign, colour, x, y, text, valign);
    return std::any_of(log.begin(), log.end(),
                       [&](const eng::LoggedDrawCall& c) { return same_vertices(c, want); });
  }
  /// Every text draw of the log (any draw from a font's glyphs), counted.
  static int text_draw_count(const Log& log, std::string_view font) {
    const int texture = text_draw(font, eng::fa_left, eng::c_white, 0, 0, "H").texture;
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const auto& c) {
      return c.texture == texture && !c.vertices.empty();
    }));
  }

 private:
  static eng::LoggedDrawCall text_draw(std::string_view font, int halign, double colour, double x,
                                       double y, std::string_view text,
                                       int valign = eng::fa_middle) {
    eng::gfx_flush();
    eng::gfx_clear_draw_log();
    eng::draw_set_font(eng::asset_get_index(font));
    eng::draw_set_halign(halign);
    eng::draw_set_valign(valign);
    eng::draw_set_colour(colour);
    eng::draw_text(x, y, text);
    eng::gfx_flush();
    const Log drawn = eng::gfx_draw_log();
    eng::gfx_clear_draw_log();
    return drawn.empty() ? eng::LoggedDrawCall{} : drawn.back();
  }
  static bool same_vertices(const eng::LoggedDrawCall& a, const eng::LoggedDrawCall& b) {
    if (a.texture != b.texture || a.vertices.size() != b.vertices.size() || a.vertices.empty())
      return false;
    for (size_t i = 0; i < a.vertices.size(); ++i) {
      const auto &p = a.vertices[i], &q = b.vertices[i];
      if (p.x != q.x || p.y != q.y || p.u != q.u || p.v != q.v || p.colour != q.colour)
        return false;
    }
    return true;
  }
};

}  // namespace game::test
