// How the enemy units of both generations walk: their path speed, re-planning and the probe of
// whether their target can be reached.
#pragma once

#include "engine/ids.h"
#include "engine/instance.h"
#include "engine/math.h"
#include "engine/motion.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "player/speed.h"

namespace game {

namespace enemy_movement_detail {
/// Whether the unit may walk this step: nothing it attacks or the commander within 8 pixels,
/// not rooted, not posted where it stands.
bool may_walk(const eng::Instance& self, double immobilized, double isStationary,
              double stationaryRadius);
/// The moveSpeedBonus of the unit's battalion, 0 without one.
double battalion_speed_bonus(eng::InstanceId battalion);
/// Rebuilds `grid` from the fixed scenery (and the player's walls unless `considerWalls`) and,
/// when a route to the target exists, starts the unit on it at `speed`; the path it replaces in
/// `path` is freed.
void find_path(eng::Instance& self, eng::MpGridId grid, double considerWalls,
               eng::InstanceId target, double speed, eng::AssetIndex& path);
/// Whether the scenery leaves a route of straight and diagonal steps from the unit to its target.
bool target_reachable(const eng::Instance& self, eng::InstanceId target);
/// Steps until the next re-plan: the nearer the commander, the sooner.
double replan_delay(const eng::Instance& self);
}  // namespace enemy_movement_detail

/// Sets the unit's path speed and walking animation for this step from its own state (the pause
/// also runs it for every older enemy when the game resumes).
template <class Enemy>
void ensoldier_move(Enemy& self) {
  using namespace enemy_movement_detail;
  self.moveSpeed = self.startSpeed;
  if (!may_walk(self, self.immobilized, self.isStationary, self.stationaryRadius)) {
    self.moveSpeed = 0;
  } else {
    self.moveSpeed *= eng::random_range(0.75, 1.25);
    self.moveSpeed *= self.speedModifer;
    scr_modify_speed(self, false);
  }
  self.path_speed = self.moveSpeed;
  if (self.sprite_index == self.walkingSprite && eng::real_eq(self.x, self.lastX) &&
      eng::real_eq(self.y, self.lastY))
    self.image_speed = 0;
  else if (eng::real_ne(self.moveSpeed, 0))
    self.image_speed = self.animationImageSpeed;
  self.lastX = self.x;
  self.lastY = self.y;
}

/// Plans a path for the unit on its own grid to its target and starts it; a unit whose target is
/// gone, or that finds no route, keeps the path it follows.
template <class Enemy>
void scr_enemy_find_path(Enemy& self) {
  using namespace enemy_movement_detail;
  find_path(self, self.blockGrid, self.considerWalls, self.target,
            self.moveSpeed + battalion_speed_bonus(self.battalion), self.path);
}

/// Plans and starts a new path for the unit, then re-arms its alarm 2.
template <class Enemy>
void enemy_change_path(Enemy& self) {
  scr_enemy_find_path(self);
  self.alarm[2] = enemy_movement_detail::replan_delay(self);
}

/// True when the fixed scenery leaves a path from the unit to the position of its target (false
/// when the target is gone).
template <class Enemy>
bool scr_check_for_path_to_player(Enemy& self) {
  return enemy_movement_detail::target_reachable(self, self.target);
}

}  // namespace game
