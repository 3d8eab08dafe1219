// Tests of the chunk layers: rooms with them, casters registered by hand, and what the layers'
// lists and the draw log hold.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/display.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/surfaces.h"
#include "game/draw_log_test_support.h"
#include "game/game_test_support.h"
#include "render/shadow_layers.h"

namespace game::test {

/// A chunk of a layer's grids, (column, row).
using Cell = std::pair<int, int>;

/// The play room's layers finish their start-up in their fifth step.
inline constexpr int kStartUpSteps = 5;

/// Every chunk of the layer whose list holds `id`, column by column.
template <class Layer>
std::vector<Cell> cells_listing(eng::InstanceId id) {
  std::vector<Cell> out;
  const Layer* layer = eng::first<Layer>();
  if (!layer) return out;
  for (int i = 0; i <= layer->wchunks; ++i)
    for (int j = 0; j <= layer->hchunks; ++j)
      if (eng::ds_list_find_index(layer->chunk(i, j), id) >= 0) out.emplace_back(i, j);
  return out;
}

/// An instance of `object` at (x, y) at `depth` that registers nowhere by itself: its alarm 11 is
/// off, so a test calls the scripts.
inline eng::InstanceId quiet_caster(const std::string& object, double x, double y,
                                    double depth = -25) {
  const eng::InstanceId id = eng::instance_create(x, y, eng::objects().find(object));
  eng::Instance* inst = eng::find_active(id);
  inst->alarm[11] = -1;
  inst->depth = depth;
  return id;
}

/// The shadow copies in a draw log that a layer drawing `alpha` a copy made (the log keeps a
/// vertex's alpha as a byte).
inline std::vector<eng::LoggedDrawCall> shadow_copies(const std::vector<eng::LoggedDrawCall>& log,
                                                      double alpha) {
  std::vector<eng::LoggedDrawCall> out;
  for (const auto& c : log)
    if (c.blend_src == eng::bm_one && c.blend_dest == eng::bm_inv_src_alpha &&
        !c.vertices.empty() && std::lround(c.vertices[0].alpha * 255) == std::lround(alpha * 255))
      out.push_back(c);
  return out;
}

/// How many surfaces `f` creates: surface ids rise by one a surface and are never reused.
template <class F>
int surfaces_made_by(F&& f) {
  auto next_id = [] {
    const int id = eng::surface_create(1, 1);
    eng::surface_free(id);
    return id;
  };
  const int before = next_id();
  f();
  return next_id() - before - 1;
}

}  // namespace game::test
