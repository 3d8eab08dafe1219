// The enemy units' walking and path planning.
#include "enemies/enemy_movement.h"

#include "construction/structure.h"
#include "engine/collision.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "player/player.h"
#include "soldiers/combatant.h"

namespace game {

const eng::Instance* enemy_target_instance(eng::InstanceId target) {
  if (target == eng::noone) return nullptr;
  return eng::find_active(target >= eng::kFirstInstanceId ? target : eng::instance_find(target, 0));
}

namespace enemy_movement_detail {
namespace {
constexpr double kCell = 32;       // pixels
constexpr double kBlockReach = 8;  // pixels round the unit
constexpr double kFarAway = 1600;  // pixels from the commander
constexpr double kMidway = 800;

eng::ObjectIndex object(const char* name) {
  return eng::objects().find(name);
}

/// A grid of the enemy planner's layout over the room.
eng::MpGridId room_grid() {
  return eng::mp_grid_create(0, 0, eng::floor(eng::room_width / kCell) + 1,
                             eng::floor(eng::room_height / kCell) + 1, kCell, kCell);
}
}  // namespace

bool may_walk(const eng::Instance& self, double immobilized, double isStationary,
              double stationaryRadius) {
  if (eng::collision_circle(self.x, self.y, kBlockReach, eng::object_index_of<obj_Structure>(),
                            true, false) != eng::noone)
    return false;
  if (eng::collision_circle(self.x, self.y, kBlockReach, eng::object_index_of<obj_Player>(), true,
                            false) != eng::noone)
    return false;
  if (eng::int64(immobilized) > 0) return false;
  return !(eng::int64(isStationary) > 0 && eng::real_eq(stationaryRadius, 0));
}

double battalion_speed_bonus(eng::InstanceId battalion) {
  const auto* b = eng::as<BattalionFields>(battalion);
  return b ? b->moveSpeedBonus : 0;
}

void find_path(eng::Instance& self, eng::MpGridId grid, double considerWalls,
               eng::InstanceId target, double speed, eng::AssetIndex& path) {
  eng::mp_grid_clear_all(grid);
  for (const char* blocker : {"obj_RockWall", "obj_WallEnemy", "obj_LootCrate", "obj_DeepWater"})
    eng::mp_grid_add_instances(grid, object(blocker), false);
  if (eng::real_eq(considerWalls, 0)) eng::mp_grid_add_instances(grid, object("obj_Wall"), false);
  const eng::Instance* goal = enemy_target_instance(target);
  if (!goal) return;
  const eng::AssetIndex fresh = eng::path_add();
  if (!eng::mp_grid_path(grid, fresh, self.x, self.y, goal->x, goal->y, true)) {
    eng::path_delete(fresh);
    return;
  }
  self.path_start(fresh, speed, 0, false);
  if (eng::path_exists(path)) eng::path_delete(path);
  path = fresh;
}

bool target_reachable(const eng::Instance& self, eng::InstanceId target) {
  const eng::Instance* goal = enemy_target_instance(target);
  if (!goal) return false;
  const eng::MpGridId grid = room_grid();
  eng::mp_grid_add_instances(grid, object("obj_RockWall"), false);
  eng::mp_grid_add_instances(grid, object("obj_LootCrate"), false);
  const eng::AssetIndex scratch = eng::path_add();
  const bool found = eng::mp_grid_path(grid, scratch, self.x, self.y, goal->x, goal->y, true);
  eng::path_delete(scratch);
  eng::mp_grid_destroy(grid);
  return found;
}

double replan_delay(const eng::Instance& self) {
  const double d = self.distance_to_object(eng::object_index_of<obj_Player>());
  if (d > kFarAway) return eng::room_speed * 3;
  if (d > kMidway) return eng::room_speed;
  return eng::room_speed / 2.0;
}

}  // namespace enemy_movement_detail
}  // namespace game
