// Tests that read what the game draws from the null backend's draw log.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/display.h"
#include "engine/gfx.h"
#include "engine/text.h"
#include "game/game_test_support.h"

namespace game::test {

/// Writes what the screen shows to the file the environment variable `env_var` names, to be looked
/// at, or else to a temporary file that is removed again; either way a picture must be written.
inline void expect_screen_picture(const char* env_var, const char* temp_name) {
  const char* env = std::getenv(env_var);
  const std::string path =
      env ? env : (std::filesystem::temp_directory_path() / temp_name).string();
  ASSERT_TRUE(eng::save_screenshot(path));
  EXPECT_GT(std::filesystem::file_size(path), 1000u);
  if (!env) std::filesystem::remove(path);
}

/// Starts the null backend keeping a log of every draw it is handed.
inline void start_draw_log() {
  eng::GfxOptions o;
  o.draw_log = true;
  eng::gfx_start(eng::BackendKind::Null, o);
}

/// What `draw` sends to the backend, and nothing drawn before it.
template <class F>
std::vector<eng::LoggedDrawCall> draws_of(F&& draw) {
  eng::gfx_flush();
  eng::gfx_clear_draw_log();
  draw();
  eng::gfx_flush();
  std::vector<eng::LoggedDrawCall> log = eng::gfx_draw_log();
  eng::gfx_clear_draw_log();
  return log;
}

/// The draws of one step.
inline std::vector<eng::LoggedDrawCall> draws_of_a_step() {
  return draws_of([] { GameTest::step(); });
}

/// Where a draw lands: its vertices' extent, and the alpha of its first vertex.
struct DrawBox {
  double left, top, right, bottom, alpha;
};
inline DrawBox draw_box(const eng::LoggedDrawCall& c) {
  DrawBox b{1e9, 1e9, -1e9, -1e9, c.vertices.empty() ? 0 : c.vertices[0].alpha};
  for (const auto& v : c.vertices) {
    b.left = std::min(b.left, v.x);
    b.top = std::min(b.top, v.y);
    b.right = std::max(b.right, v.x);
    b.bottom = std::max(b.bottom, v.y);
  }
  return b;
}

/// The draw of `text` at (x, y) in this font, alignments and colour, drawn alone.
inline eng::LoggedDrawCall text_draw(std::string_view font, int halign, int valign, double colour,
                                     double x, double y, std::string_view text) {
  const std::vector<eng::LoggedDrawCall> drawn = draws_of([&] {
    eng::draw_set_font(eng::asset_get_index(font));
    eng::draw_set_halign(halign);
    eng::draw_set_valign(valign);
    eng::draw_set_colour(colour);
    eng::draw_text(x, y, text);
  });
  return drawn.empty() ? eng::LoggedDrawCall{} : drawn.back();
}

/// Whether two draws put the same texture's vertices at the same places in the same colour.
inline bool same_vertices(const eng::LoggedDrawCall& a, const eng::LoggedDrawCall& b) {
  if (a.texture != b.texture || a.vertices.size() != b.vertices.size() || a.vertices.empty())
    return false;
  for (size_t i = 0; i < a.vertices.size(); ++i) {
    const auto &p = a.vertices[i], &q = b.vertices[i];
    if (p.x != q.x || p.y != q.y || p.u != q.u || p.v != q.v || p.colour != q.colour) return false;
  }
  return true;
}

/// Whether the log holds `text` drawn at (x, y) in this font, alignments and colour: it is
/// compared with the same text drawn so, glyph by glyph.
inline bool drew_text(const std::vector<eng::LoggedDrawCall>& log, std::string_view font,
                      int halign, int valign, double colour, double x, double y,
                      std::string_view text) {
  const eng::LoggedDrawCall want = text_draw(font, halign, valign, colour, x, y, text);
  return std::any_of(log.begin(), log.end(),
                     [&](const eng::LoggedDrawCall& c) { return same_vertices(c, want); });
}

/// Whether the log holds `text` drawn as draw_text_ext draws it at (x, y), `sep` from line to line
/// and wrapped to `w`, in this font, alignments and colour, compared glyph by glyph.
inline bool drew_text_ext(const std::vector<eng::LoggedDrawCall>& log, std::string_view font,
                          int halign, int valign, double colour, double x, double y,
                          std::string_view text, double sep, double w) {
  const std::vector<eng::LoggedDrawCall> drawn = draws_of([&] {
    eng::draw_set_font(eng::asset_get_index(font));
    eng::draw_set_halign(halign);
    eng::draw_set_valign(valign);
    eng::draw_set_colour(colour);
    eng::draw_text_ext(x, y, text, sep, w);
  });
  if (drawn.empty()) return false;
  return std::any_of(log.begin(), log.end(),
                     [&](const eng::LoggedDrawCall& c) { return same_vertices(c, drawn.back()); });
}

}  // namespace game::test
