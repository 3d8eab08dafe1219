// Enemy battalions: a group of units that moves and attacks together.
#pragma once

#include "engine/ids.h"
#include "engine/motion.h"
#include "engine/object.h"
#include "game/combatant.h"
#include "game/game_object.h"

namespace game {

/// An enemy group: its members move and fight together. It stands on its leader, merges a lone
/// survivor into a neighbour, wakes when the player's side comes near and goes when it is empty;
/// the enemy planner plans its members' paths from its fields. It lives while it has members:
/// the membership scripts, its own alarms and the planner destroy it once it is empty.
class obj_Battalion : public GameObject, public BattalionFields {
 public:
  bool soloUnit = false;        ///< never merges with another battalion
  bool dontAttackWalls = true;  ///< its members path around the player's walls
  bool isScout = false;         ///< alerting it turns every battalion to attack
  double state = 1;             ///< 0 idle, 1 attacking
  double startX = 0, startY = 0;  ///< the point an idle battalion stays near
  double xx = 0, yy = 0;        ///< the idle goal
  eng::InstanceId nearest = eng::noone;  ///< the merge candidate
  // Left by the enemy planner at each run.
  eng::MpGridId usegrid = -1;                 ///< its grid with the player's walls open
  eng::MpGridId usegridDontAttackWalls = -1;  ///< its grid with the player's walls closed
  double dir = 0;                             ///< the formation's heading, degrees

  void create() override;
  void destroy() override;
  static void events(eng::EventTable<obj_Battalion>& t);

 private:
  /// Alarm 0, every second: stands on its leader; an empty battalion destroys itself.
  void follow_leader();
  /// Alarm 1, every second: a lone unit of a battalion that is not solo joins the nearest other
  /// battalion within 320 pixels that is not solo either, and this one goes.
  void merge_lone_unit();
  /// Alarm 2, every second while idle: the commander or a friendly unit within 320 pixels turns
  /// it to attack, and an alerted scout turns every battalion to attack.
  void watch_for_colony();
};

}  // namespace game
