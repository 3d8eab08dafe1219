// The soldiers' wall grid.
#include "world/psoldier_grid.h"

#include "engine/math.h"
#include "engine/motion.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/named_instance.h"

namespace game {
namespace {
constexpr double kCell = 32;  // pixels
}  // namespace

// A 1000 by 700 room gets 31 by 21 cells.
void obj_PSoldierAIController::create() {
  // Whole cells only: the strip past the last whole cell belongs to none.
  blockgridWalls = eng::mp_grid_create(0, 0, eng::floor(eng::room_width / kCell),
                                       eng::floor(eng::room_height / kCell), kCell, kCell);
}

// Resetting the id to -1 keeps a second call from destroying the same grid again.
void obj_PSoldierAIController::cleanup() {
  if (blockgridWalls >= 0) eng::mp_grid_destroy(blockgridWalls);
  blockgridWalls = -1;
}

// Matches children of the two listed objects as well. A name that resolves to no object has a
// negative index and is passed over.
bool walks_on_psoldier_grid(eng::ObjectIndex obj) {
  static const NamedObject walkers[] = {NamedObject("obj_PlayerNPC"),
                                         NamedObject("obj_PlayerSoldierProp")};
  const auto& reg = eng::objects();
  for (const NamedObject& walker : walkers) {
    const eng::ObjectIndex w = walker.index();
    if (w >= 0 && reg.is_same_or_child(obj, w)) return true;
  }
  return false;
}

void scr_add_instance_to_psoldier_grid(eng::InstanceId instance) {
  eng::each<obj_PSoldierAIController>([&](obj_PSoldierAIController& c) {
    eng::mp_grid_add_instances(c.blockgridWalls, instance, false);
  });
}

// Starts at the cell holding (x, y) and counts cells from the sprite size alone. At (40, 40) with
// a 48 by 48 sprite the start is cell (1, 1), and 48 / 32 = 1.5 lets i and j take 0 and 1, so
// cells 1 to 2 change each way. A zero or negative size changes nothing.
void scr_modify_psoldier_grid(const eng::Instance& self, double x, double y, double add) {
  const double h = eng::floor(x / kCell), v = eng::floor(y / kCell);
  eng::each<obj_PSoldierAIController>([&](obj_PSoldierAIController& c) {
    for (double i = 0; eng::real_lt(i, self.sprite_width() / kCell); ++i) {
      for (double j = 0; eng::real_lt(j, self.sprite_height() / kCell); ++j) {
        if (eng::is_true(add))
          eng::mp_grid_add_cell(c.blockgridWalls, h + i, v + j);
        else
          eng::mp_grid_clear_cell(c.blockgridWalls, h + i, v + j);
      }
    }
  });
}

}  // namespace game
