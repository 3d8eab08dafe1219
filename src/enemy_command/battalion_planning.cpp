// The enemy battalions' paths: leaders to their goals, the others in formation around them.
#include "enemy_command/battalion_planning.h"

#include <cmath>

#include "enemies/battalion.h"
#include "enemies/enemy.h"
#include "enemies/enemy_movement.h"
#include "enemies/target_ranking_en.h"
#include "enemy_command/controllers.h"
#include "engine/collision.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/motion.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "game/instance_helpers.h"
#include "world/barrier.h"

namespace game {
namespace {

constexpr double kCell = 32;          // pixels of a wander step
constexpr double kWanderChance = 10;  // irandom(10) = 0: one run in eleven
constexpr double kScoutWanderChance = 5;
constexpr double kWanderReach = 3;  // cells either way
constexpr double kScoutWanderReach = 5;
constexpr double kFormationRadius = 72;  // pixels from the anchor
constexpr double kFormationSide = 45;    // degrees either side of the heading
constexpr double kFormationFallback = 16;
constexpr double kPathKind = 1;  // smooth
constexpr double kPathPrecision = 6;

eng::InstanceId member_at(eng::DsId list, int i) {
  return static_cast<eng::InstanceId>(eng::ds_list_find_value(list, i).real());
}

/// Plans a fresh smooth path on `grid` from the unit to the goal. When it is started (on a route
/// found, or always with `start_anyway`) it takes the place of the unit's path in `slot`, which
/// is freed; otherwise the fresh path is freed and the unit keeps following what it had.
bool walk(obj_GenericEnemy& unit, eng::AssetIndex& slot, eng::MpGridId grid, double gx, double gy,
          double speed, bool start_anyway = false) {
  // The path in the slot was last read a step ago and is freed below: its record arrives while
  // the route is planned.
  eng::path_prefetch(slot);
  const eng::AssetIndex fresh = eng::path_add();
  eng::path_set_kind(fresh, kPathKind);
  eng::path_set_precision(fresh, kPathPrecision);
  // The grids keep the routes they found while the cells searched stay as they were: most
  // searches repeat one made before (a battalion's members stand in a few cells and aim at the
  // same formation point, leaders sent from one portal spot march on one target).
  const bool found = eng::mp_grid_path(grid, fresh, unit.x, unit.y, gx, gy, true);
  if (!found && !start_anyway) {
    eng::path_delete(fresh);
    return false;
  }
  unit.path_start(fresh, speed, 0, false);
  if (eng::path_exists(slot)) eng::path_delete(slot);
  slot = fresh;
  return found;
}

void plan_idle_leader(obj_Battalion& b, obj_GenericEnemy& leader, double speed) {
  const bool scout = b.isScout;
  if (eng::irandom(scout ? kScoutWanderChance : kWanderChance) == 0) {
    const double reach = scout ? kScoutWanderReach : kWanderReach;
    const double cx = leader.x + kCell * (eng::irandom(2 * reach) - reach);
    const double cy = leader.y + kCell * (eng::irandom(2 * reach) - reach);
    if (eng::point_distance(b.startX, b.startY, cx, cy) > 0.5) {
      b.xx = b.startX;
      b.yy = b.startY;
    }
    if (eng::collision_point(cx, cy, eng::object_index_of<obj_Barrier>(), false, false) ==
        eng::noone) {
      b.xx = cx;
      b.yy = cy;
    }
  }
  walk(leader, leader.path, b.usegrid, b.xx, b.yy, speed);
}

/// Whether the leader still follows the route last planned to this goal on grids as they were.
bool keeps_route(const obj_Battalion& b, const obj_GenericEnemy& leader, const eng::Instance& goal,
                 double gridVersion) {
  return leader.routePath >= 0 && leader.path_index == leader.routePath &&
         eng::real_eq(leader.routeGoalX, goal.x) && eng::real_eq(leader.routeGoalY, goal.y) &&
         eng::real_eq(leader.routeGridVersion, gridVersion) &&
         leader.routeSparesWalls == b.dontAttackWalls;
}

void remember_route(const obj_Battalion& b, obj_GenericEnemy& leader, const eng::Instance& goal,
                    double gridVersion) {
  leader.routePath = leader.path_index;
  leader.routeGoalX = goal.x;
  leader.routeGoalY = goal.y;
  leader.routeGridVersion = gridVersion;
  leader.routeSparesWalls = b.dontAttackWalls;
}

void plan_attacking_leader(obj_Battalion& b, obj_GenericEnemy& leader, double speed,
                           double gridVersion) {
  if (!eng::instance_exists(leader.target)) leader.target = scr_rank_targets_en(leader);
  const eng::Instance* target = eng::find_target(leader.target);
  if (!target) return;
  if (eng::is_true(leader.isStationary)) {
    const double r = leader.stationaryRadius;
    const bool within = leader.distance_to_object(target->id) <= r &&
                        leader.distance_to_point(leader.stationaryX, leader.stationaryY) <= r;
    if (!within) {
      walk(leader, leader.path, b.usegrid, leader.stationaryX, leader.stationaryY, speed, true);
      return;
    }
  }
  if (!eng::is_true(leader.canShoot) || keeps_route(b, leader, *target, gridVersion)) return;
  if ((b.dontAttackWalls && walk(leader, leader.pathDontAttackWalls, b.usegridDontAttackWalls,
                                 target->x, target->y, speed)) ||
      walk(leader, leader.path, b.usegrid, target->x, target->y, speed))
    remember_route(b, leader, *target, gridVersion);
}

void plan_leader(obj_Battalion& b, obj_GenericEnemy& leader, double speed, double gridVersion) {
  b.dir = -leader.direction;
  if (eng::real_eq(b.state, 0))
    plan_idle_leader(b, leader, speed);
  else if (eng::real_eq(b.state, 1))
    plan_attacking_leader(b, leader, speed, gridVersion);
}

/// The path the leader follows once it is planned, measured once for all its followers.
struct LeaderPath {
  eng::AssetIndex path = -1;  ///< -1 for a leader gone
  double position = 0;
  double length = -1;
};

LeaderPath leader_path(const eng::Instance* leader) {
  if (!leader) return {};
  return {leader->path_index, leader->path_position, eng::path_get_length(leader->path_index)};
}

void plan_follower(obj_Battalion& b, obj_GenericEnemy& unit, int i, const LeaderPath& leader,
                   double speed) {
  unit.dirMod = eng::is_true(is_odd(i)) ? -kFormationSide : kFormationSide;
  unit.leaderPath = leader.path;
  if (!(leader.length > 0)) return;
  unit.pathPos = leader.position + speed / leader.length;
  const double ax = eng::path_get_x(unit.leaderPath, unit.pathPos);
  const double ay = eng::path_get_y(unit.leaderPath, unit.pathPos);
  unit.pathX = ax + eng::lengthdir_x(kFormationRadius, b.dir + unit.dirMod);
  unit.pathY = ay + eng::lengthdir_y(kFormationRadius, b.dir + unit.dirMod);
  if (eng::collision_point(unit.pathX, unit.pathY, eng::object_index_of<obj_Block>(), false,
                           false) != eng::noone) {
    unit.pathX = ax + eng::lengthdir_x(kFormationFallback, b.dir);
    unit.pathY = ay + eng::lengthdir_y(kFormationFallback, b.dir);
  }
  if (eng::is_true(unit.canShoot)) walk(unit, unit.path, b.usegrid, unit.pathX, unit.pathY, speed);
}

void plan_battalion(const obj_EnemyAIController& controller, obj_Battalion& b) {
  b.usegrid = controller.blockgridWalls;
  b.usegridDontAttackWalls = controller.blockgridDontAttackWalls;
  b.dir = 0;
  const eng::DsId list = b.unitList;
  if (!eng::ds_exists(list, eng::ds_type_list) || eng::ds_list_size(list) == 0) {
    b.instance_destroy();
    return;
  }
  // A leader posted where it stands holds the whole battalion.
  if (const auto* first = eng::as<obj_GenericEnemy>(member_at(list, 0));
      first && eng::is_true(first->isStationary) && eng::real_eq(first->stationaryRadius, 0))
    return;
  // The members lie scattered over memory and each is planned after the one before: asking
  // for all of them first lets their reads overlap.
  for (int i = 0; i < eng::ds_list_size(list); ++i)
    if (const auto* unit = eng::as<obj_GenericEnemy>(member_at(list, i))) {
      const void* fields[] = {
          &unit->x,    &unit->path_index, &unit->moveSpeed, &unit->canShoot,
          &unit->path, &unit->dirMod,     &unit->pathY,     &unit->routeGridVersion};
      for (const void* field : fields) __builtin_prefetch(field);
    }
  LeaderPath leader;
  bool measured = false;
  for (int i = 0; i < eng::ds_list_size(list); ++i) {
    auto* unit = eng::as<obj_GenericEnemy>(member_at(list, i));
    if (!unit) continue;
    const double speed = unit->moveSpeed + b.moveSpeedBonus;
    if (i == 0) {
      plan_leader(b, *unit, speed, controller.gridVersion);
      continue;
    }
    if (!measured) {
      leader = leader_path(eng::find_active(member_at(list, 0)));
      measured = true;
    }
    plan_follower(b, *unit, i, leader, speed);
  }
}

}  // namespace

void scr_plan_battalions(obj_EnemyAIController& controller) {
  eng::each<obj_Battalion>([&](obj_Battalion& b) { plan_battalion(controller, b); });
}

}  // namespace game
