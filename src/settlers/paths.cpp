// Routes of friendly units.
#include "settlers/paths.h"

#include <cmath>

#include "engine/math.h"
#include "engine/motion.h"
#include "engine/runtime.h"
#include "settlers/player_npc.h"
#include "world/barrier.h"
#include "world/psoldier_grid.h"

namespace game {
namespace {

constexpr double kCell = 32;  ///< pixels
constexpr double kStopAtEnd = 0;

double cell(double px) {
  return std::floor(px / kCell);
}

bool is_friendly(const obj_Barrier& b) {
  return dynamic_cast<const obj_PlayerNPC*>(&b) != nullptr;
}

void free_path(eng::AssetIndex path) {
  if (path != eng::noone && eng::path_exists(path)) eng::path_delete(path);
}

/// Frees `old`, the route a new plan has just replaced in `path`, unless the unit still walks it
/// for want of a new route: it then waits in `formerPath` until the unit has left it.
void retire_path(obj_PlayerNPC& self, eng::AssetIndex old) {
  if (self.formerPath != eng::noone && self.path_index != self.formerPath) {
    free_path(self.formerPath);
    self.formerPath = eng::noone;
  }
  if (old == eng::noone || !eng::path_exists(old)) return;
  if (self.path_index == old)
    self.formerPath = old;
  else
    eng::path_delete(old);
}

/// A new route in a new `path`: planned by `plan`, which says whether one was found, and then
/// started; the route it replaces is freed once the unit no longer follows it.
template <class Plan>
void replan(obj_PlayerNPC& self, Plan&& plan) {
  const eng::AssetIndex old = self.path;
  self.path = eng::path_add();
  if (plan(self.path)) self.path_start(self.path, self.moveSpeed, kStopAtEnd, false);
  retire_path(self, old);
}

}  // namespace

double scr_find_path(obj_PlayerNPC& self, eng::InstanceId target, double dx, double dy) {
  const eng::Instance* t = eng::find_active(target);
  if (!t) return -1;
  const double gx = t->x + dx, gy = t->y + dy;
  eng::mp_grid_clear_all(self.blockGrid);
  eng::each<obj_Barrier>([&](obj_Barrier& b) {
    if (!is_friendly(b)) eng::mp_grid_add_instances(self.blockGrid, b.id, false);
  });
  eng::mp_grid_clear_cell(self.blockGrid, cell(gx), cell(gy));
  eng::mp_grid_clear_cell(self.blockGrid, cell(self.x), cell(self.y));
  replan(self, [&](eng::AssetIndex path) {
    return eng::mp_grid_path(self.blockGrid, path, self.x, self.y, gx, gy, true);
  });
  return 0;
}

double scr_check_for_path_to_obj(obj_PlayerNPC& self, eng::InstanceId target,
                                 double freeTargetCell) {
  const eng::Instance* t = eng::find_active(target);
  if (!t) return 0;
  eng::mp_grid_clear_all(self.blockGrid);
  eng::mp_grid_add_instances(self.blockGrid, eng::object_index_of<obj_Barrier>(), false);
  eng::each<obj_PlayerNPC>(
      [&](obj_PlayerNPC& u) { eng::mp_grid_clear_cell(self.blockGrid, cell(u.x), cell(u.y)); });
  if (eng::real_eq(freeTargetCell, 1))
    eng::mp_grid_clear_cell(self.blockGrid, cell(t->x), cell(t->y));
  if (self.path != eng::noone && eng::path_exists(self.path))
    eng::path_clear_points(self.path);
  else
    self.path = eng::path_add();
  return eng::mp_grid_path(self.blockGrid, self.path, self.x, self.y, t->x, t->y, true) ? 1 : 0;
}

eng::AssetIndex scr_find_path_coords(obj_PlayerNPC& self, double gx, double gy) {
  const auto* ai = eng::first<obj_PSoldierAIController>();
  bool found = false;
  replan(self, [&](eng::AssetIndex path) {
    found = ai && eng::mp_grid_path(ai->blockgridWalls, path, self.x, self.y, gx, gy, true);
    return found;
  });
  if (found && eng::path_get_length(self.path) > 0) self.sprite_index = self.spriteWalk;
  return self.path;
}

}  // namespace game
