// Shared set-up for the input tests: a clean runtime with the input module installed and reset,
// debug lines captured, and a box sprite so instances have a mask to point at.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/test_support.h"
#include "engine/debug.h"
#include "engine/ds.h"
#include "engine/input.h"
#include "engine/runtime.h"
#include "input/input_module.h"

namespace eng::test {

class InputTest : public EngineTest {
 protected:
  PointerTransform transform;

  void SetUp() override {
    EngineTest::SetUp();
    ds_reset_all();
    detail::install_input();
    detail::reset_input();
    set_debug_sink([this](const std::string& line) { m_lines.push_back(line); });
  }
  void TearDown() override {
    set_debug_sink(nullptr);
    detail::reset_input();
    ds_reset_all();
    EngineTest::TearDown();
  }

  /// A w x h sprite with its origin at the top-left and its whole area as the mask.
  static AssetIndex box_sprite(const char* name, int w, int h) {
    SpriteInfo s;
    s.name = name;
    s.width = w;
    s.height = h;
    s.bbox_right = w - 1;
    s.bbox_bottom = h - 1;
    return assets().add_sprite(s);
  }

  /// Runs one step with `transform` as the pointer transform. (The drawing module, once another
  /// test has started it, sets its own transform in every frame.)
  void play_step() {
    set_pointer_transform(transform);
    run_step();
  }

  /// Debug lines since the last call, then forgets them.
  std::vector<std::string> take_lines() { return std::exchange(m_lines, {}); }
  /// True when some debug line since the last take_lines() contains `part`.
  bool logged(std::string_view part) const {
    for (const std::string& l : m_lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

 private:
  std::vector<std::string> m_lines;
};

}  // namespace eng::test
