// Tests that read what the game draws from the null backend's draw log.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/display.h"
#include "engine/gfx.h"

namespace game::test {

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

}  // namespace game::test
