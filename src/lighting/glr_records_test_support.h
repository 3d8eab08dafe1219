// A fixture for the tests of the lighting library's entity records: a room with the library
// started, and helpers to read records by position and to make sprites of a given shape.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/engine.h"
#include "engine/shaders.h"
#include "engine/surfaces.h"
#include "engine/value.h"
#include "game/game_test_support.h"
#include "lighting/glr.h"
#include "lighting/glr_state.h"

namespace game::test {

class GlrRecordsFixture : public GameTest {
 protected:
  void SetUp() override { start_library(false); }

  /// A fresh program whose engine runs in debug mode or not, with the library started in a
  /// 640 x 480 room; the debug lines are collected from then on.
  void start_library(bool debug) {
    GameTest::SetUp();
    if (debug) {
      eng::EngineOptions options = eng::engine_options();
      options.debug = true;
      eng::engine_init(options);
    }
    start_room({}, 640, 480);
    glr_init(1);
    capture_debug();
  }

  /// The message boxes shown since the debug lines were first collected, by their texts.
  std::vector<std::string> boxes() const {
    static const std::string kBox = "show_message: ";
    std::vector<std::string> out;
    for (const std::string& line : debug_lines)
      if (line.rfind(kBox, 0) == 0) out.push_back(line.substr(kBox.size()));
    return out;
  }

  static double at(double record, int pos) {
    return eng::ds_list_find_value(static_cast<eng::DsId>(record), pos).real();
  }
  static eng::Matrix matrix(double record, int pos) {
    return eng::matrix_from_value(eng::ds_list_find_value(static_cast<eng::DsId>(record), pos));
  }
  /// The whole record as text, to tell whether a call changed any field of it.
  static std::string record_text(double record) {
    const auto list = static_cast<eng::DsId>(record);
    std::string out;
    for (int i = 0; i < eng::ds_list_size(list); ++i)
      out += eng::string(eng::ds_list_find_value(list, i)) + "; ";
    return out;
  }
  /// The ids of a list, front to back.
  static std::vector<double> ids(eng::DsId list) {
    std::vector<double> out;
    for (int i = 0; i < eng::ds_list_size(list); ++i)
      out.push_back(eng::ds_list_find_value(list, i).real());
    return out;
  }
  /// A new width x height sprite with its origin at (xorigin, yorigin).
  static eng::AssetIndex sprite(double width, double height, double xorigin, double yorigin) {
    const double surface = eng::surface_create(width, height);
    const eng::AssetIndex s = eng::sprite_create_from_surface(surface, 0, 0, width, height, false,
                                                              false, xorigin, yorigin);
    eng::surface_free(surface);
    return s;
  }
};

}  // namespace game::test
