// Square button faces in a play room, read from the null backend's draw log: a face's draws are
// compared, vertex by vertex, with what the engine draws for the sprite, tile or text the face
// should show at the place it should show it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/display.h"
#include "engine/gfx.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "game/draw_log_test_support.h"
#include "gui/face_test_support.h"
#include "gui/square_button.h"
#include "menus/settings/settings_row.h"
#include "player/player_test_support.h"

namespace game::test {

using DrawLog = std::vector<eng::LoggedDrawCall>;

class SquareFaceTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_draw_log();
  }

  /// A settings row holding `current` of `max`.
  static eng::InstanceId setting_row(double current, double max) {
    const eng::InstanceId row = eng::instance_create<obj_Setting>(0, 0);
    eng::as<obj_Setting>(row)->currentValue = current;
    eng::as<obj_Setting>(row)->maxValue = max;
    return row;
  }

  /// A play room with the commander; the buttons are made afterwards, as the HUD makes them.
  void start_play() { start_commander(600, 600); }

  /// A button of kind T with `command` at GUI (x, y), drawn at `scale`.
  template <class T>
  static T& make(const std::string& command, double x = 100, double y = 200, double scale = 1) {
    T& b = *eng::as<T>(eng::instance_create<T>(x, y));
    b.uiControlName = command;
    b.image_xscale = b.image_yscale = scale;
    b.start_xscale = b.start_yscale = scale;
    b.sWidth = scale * eng::sprite_get_width(b.sprite_index);
    b.sHeight = scale * eng::sprite_get_height(b.sprite_index);
    return b;
  }

  /// What `draw` sends to the backend.
  template <class F>
  static DrawLog drawn(F&& draw) {
    return draws_of(std::forward<F>(draw));
  }

  static double asset(std::string_view name) {
    return static_cast<double>(eng::asset_get_index(name));
  }

  // What the engine draws for one thing, for the expectations.
  static DrawLog sprite(std::string_view name, double frame, double x, double y,
                        double blend = eng::c_white, double alpha = 1, double scale = 1) {
    return drawn(
        [&] { eng::draw_sprite_ext(asset(name), frame, x, y, scale, scale, 0, blend, alpha); });
  }
  static DrawLog stretched(std::string_view name, double frame, double x, double y, double w,
                           double h) {
    return drawn([&] { eng::draw_sprite_stretched(asset(name), frame, x, y, w, h); });
  }
  static DrawLog tile(std::string_view background, double left, double top, double x, double y,
                      double scale = 1) {
    return drawn([&] {
      eng::draw_background_part_ext(asset(background), left, top, 32, 32, x, y, scale, scale,
                                    eng::c_white, 1);
    });
  }
  /// Text in a font and colour with its anchor (x, y); centred on both axes unless given.
  static DrawLog text(std::string_view words, std::string_view font, double x, double y,
                      double colour = eng::c_white, int halign = eng::fa_center,
                      int valign = eng::fa_middle) {
    return drawn([&] {
      eng::draw_set_font(asset(font));
      eng::draw_set_colour(colour);
      eng::draw_set_halign(halign);
      eng::draw_set_valign(valign);
      eng::draw_text(x, y, words);
    });
  }

  /// The draws of `pieces`, one after another.
  static DrawLog joined(std::initializer_list<DrawLog> pieces) {
    DrawLog all;
    for (const DrawLog& p : pieces) all.insert(all.end(), p.begin(), p.end());
    return all;
  }

  static bool same(const eng::LoggedDrawCall& a, const eng::LoggedDrawCall& b) {
    if (a.texture != b.texture || a.prim != b.prim || a.vertices.size() != b.vertices.size())
      return false;
    for (std::size_t i = 0; i < a.vertices.size(); ++i) {
      const auto &p = a.vertices[i], &q = b.vertices[i];
      if (p.x != q.x || p.y != q.y || p.u != q.u || p.v != q.v || p.colour != q.colour ||
          p.alpha != q.alpha)
        return false;
    }
    return true;
  }
  /// The face drew exactly `want`, in order.
  static ::testing::AssertionResult draws(const DrawLog& got, const DrawLog& want) {
    if (got.size() != want.size())
      return ::testing::AssertionFailure() << got.size() << " draws, " << want.size() << " wanted";
    for (std::size_t i = 0; i < got.size(); ++i)
      if (!same(got[i], want[i]))
        return ::testing::AssertionFailure() << "draw " << i << " differs";
    return ::testing::AssertionSuccess();
  }
  /// The log holds `part` as a run of consecutive draws.
  static bool holds(const DrawLog& log, const DrawLog& part) {
    if (part.empty()) return true;
    for (std::size_t i = 0; i + part.size() <= log.size(); ++i) {
      bool all = true;
      for (std::size_t j = 0; j < part.size() && all; ++j) all = same(log[i + j], part[j]);
      if (all) return true;
    }
    return false;
  }
};

}  // namespace game::test
