// Wall-plot pattern test.
#include "render/wall_plot.h"

#include <cstdint>

#include "engine/collision.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/runtime.h"

namespace game {

namespace {
// Both cell tests query the live room through one shared centre probe, so no result is kept
// between calls. A pattern check combines those two tests for each cell and counts the matches.
// Clearing takes a separate path that probes cell corners, so on a plot off the wall grid it can
// remove walls other than those the tests see.
constexpr double kCell = 32;  // pixels
constexpr std::int64_t kCells = 9, kColumns = 3;

/// Whether an instance of the named object covers the centre of the plot's cell.
bool at_centre(const eng::Instance& self, double cell, const char* object) {
  // Truncating before the range check lets -0.9 count as cell 0, while -1 and 9 are rejected.
  const std::int64_t c = eng::int64(cell);
  const eng::ObjectIndex obj = eng::objects().find(object);
  if (c < 0 || c >= kCells || obj < 0) return false;
  // Cell 5 is column 2, row 1, so its probe lies at (x + 80, y + 48).
  const double x = self.x + kCell / 2 + kCell * static_cast<double>(c % kColumns);
  const double y = self.y + kCell / 2 + kCell * static_cast<double>(c / kColumns);
  return eng::collision_point(x, y, obj, false, false) != eng::noone;
}

bool matches(const eng::Instance& self, double cell, std::int64_t code) {
  switch (code) {
    case kPlotEmpty:
      // Towers are not consulted here, so a tower without a wall matches both code 0 and code 2.
      return activate_plot(self, cell) == 0;
    case kPlotWall:
      return activate_plot(self, cell) == 1 && activate_plot_tower(self, cell) == 0;
    case kPlotTower:
      return activate_plot_tower(self, cell) == 1;
    default:
      return false;
  }
}
}  // namespace

double activate_plot(const eng::Instance& self, double cell) {
  return at_centre(self, cell, "obj_Wall") ? 1 : 0;
}

double activate_plot_tower(const eng::Instance& self, double cell) {
  return at_centre(self, cell, "obj_Tower") ? 1 : 0;
}

double activate_plot_prim(const eng::Instance& self, const std::array<double, 9>& codes) {
  int count = 0;
  for (std::int64_t cell = 0; cell < kCells; ++cell) {
    if (matches(self, static_cast<double>(cell), eng::int64(codes[cell]))) ++count;
  }
  return count == kCells ? 1 : 0;
}

double clear_grid(const eng::Instance& self) {
  const eng::ObjectIndex wall = eng::objects().find("obj_Wall");
  if (wall < 0) return 0;
  // Read before anything falls: the caller may be one of the walls.
  const double left = self.x, top = self.y;
  for (std::int64_t cell = 0; cell < kCells; ++cell) {
    // Unlike at_centre this adds no half cell: cell 4 is probed at (left + 32, top + 32), and a
    // wall covering only a cell's centre stays.
    const eng::InstanceId found =
        eng::instance_position(left + kCell * static_cast<double>(cell % kColumns),
                               top + kCell * static_cast<double>(cell / kColumns), wall);
    if (found != eng::noone) eng::instance_destroy(found);
  }
  return 0;
}

}  // namespace game
