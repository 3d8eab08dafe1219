// Shared set-up for the particle and tile drawing tests: the null drawing backend with its draw
// log, and the world's draws of one frame.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "core/test_support.h"
#include "engine/display.h"
#include "engine/gfx.h"
#include "particles/particles_module.h"

namespace eng::test {

/// Draws a 1-pixel rectangle at its position: an untextured draw in the log.
struct Marker : Instance {
  void draw() override { draw_rectangle(x, y, x + 1, y + 1, false); }
};

class DrawLogTest : public EngineTest {
 protected:
  void SetUp() override {
    detail::reset_particles();
    EngineTest::SetUp();
    GfxOptions o;
    o.draw_log = true;
    ASSERT_TRUE(gfx_start(BackendKind::Null, o));
    detail::forget_particle_textures();
  }
  void TearDown() override {
    gfx_stop();
    detail::reset_particles();
    EngineTest::TearDown();
  }
  /// Runs one step and gives what it drew into the world (the application surface, not the
  /// screen it is shown on).
  static std::vector<LoggedDrawCall> world_frame() {
    gfx_clear_draw_log();
    run_step();
    gfx_flush();
    std::vector<LoggedDrawCall> world;
    for (LoggedDrawCall& c : gfx_draw_log())
      if (c.target != -1 && !c.vertices.empty()) world.push_back(std::move(c));
    return world;
  }
};

}  // namespace eng::test
