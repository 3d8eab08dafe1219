// Grid texts made in tests, to stand for what a save file might hold.
#pragma once

#include <string>

#include "engine/ds.h"
#include "engine/value.h"

namespace game::test {

/// The grid text of w x h cells, all `fill` but cell (i, j), which holds `cell` when it is given.
inline std::string grid_text(int w, int h, double fill, int i = 0, int j = 0,
                             const eng::Value& cell = {}) {
  const eng::DsId g = eng::ds_grid_create(w, h);
  eng::ds_grid_clear(g, fill);
  if (!cell.is_undefined()) eng::ds_grid_set(g, i, j, cell);
  std::string text = eng::ds_grid_write(g);
  eng::ds_grid_destroy(g);
  return text;
}

}  // namespace game::test
