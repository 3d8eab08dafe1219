// A fixture for the tests of the lighting library's entity records: a room with the library
// started, and helpers to read records by position and to make sprites of a given shape.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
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
  /// One setter of a record table: the call, and the fields (position, value) it should change.
  struct SetterCase {
    const char* what;
    std::function<void(double)> set;
    std::vector<std::pair<int, double>> changes;
  };
  /// Each case on a fresh record from `make`, which reads `base`: afterwards the record reads
  /// `base` with the case's changes and no other, and a list of another shape is left alone.
  static void expect_setters(const std::function<double()>& make, const std::vector<double>& base,
                             const std::vector<SetterCase>& cases) {
    for (const SetterCase& c : cases) {
      SCOPED_TRACE(c.what);
      const double id = make();
      ASSERT_EQ(ids(static_cast<eng::DsId>(id)), base);
      std::vector<double> expected = base;
      for (const auto& [pos, value] : c.changes) expected[pos] = value;
      c.set(id);
      EXPECT_EQ(ids(static_cast<eng::DsId>(id)), expected);
      const eng::DsId other = eng::ds_list_create();
      eng::ds_list_add(other, 7, 7, 7);
      c.set(other);
      EXPECT_EQ(ids(other), (std::vector<double>{7, 7, 7})) << "a list of another shape";
      eng::ds_list_destroy(other);
    }
  }
  /// The destroy calls of a kind whose records `make` appends to `registry`: one record goes with
  /// its place; an id the registry does not hold, even a copy of a record, is left alone; destroy
  /// all frees every record and empties the registry, which stays, also when it is empty already.
  static void expect_destroys(const std::function<double()>& make,
                              const std::function<void(double)>& destroy,
                              const std::function<void()>& destroy_all, eng::DsId registry) {
    const double a = make(), b = make(), c = make();
    destroy(b);
    EXPECT_FALSE(eng::ds_exists(b, eng::ds_type_list));
    EXPECT_EQ(ids(registry), (std::vector<double>{a, c}));
    const eng::DsId copy = eng::ds_list_create();
    eng::ds_list_copy(copy, static_cast<eng::DsId>(a));
    destroy(copy);
    EXPECT_TRUE(eng::ds_exists(copy, eng::ds_type_list)) << "not a registered record";
    EXPECT_EQ(ids(registry), (std::vector<double>{a, c}));
    destroy_all();
    EXPECT_FALSE(eng::ds_exists(a, eng::ds_type_list));
    EXPECT_FALSE(eng::ds_exists(c, eng::ds_type_list));
    EXPECT_TRUE(eng::ds_exists(copy, eng::ds_type_list));
    ASSERT_TRUE(eng::ds_exists(registry, eng::ds_type_list));
    EXPECT_EQ(eng::ds_list_size(registry), 0);
    destroy_all();
    EXPECT_EQ(eng::ds_list_size(registry), 0);
    eng::ds_list_destroy(copy);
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
