// The demons' buildings on their walls and in their ship: the oxygen collector, the steam vent
// and the demon tower.
#pragma once

#include "construction/structure.h"
#include "enemy_command/zezeru_buildings.h"  // the oxygen collector's parent
#include "engine/ids.h"
#include "engine/object.h"
#include "engine/particles.h"
#include "game/game_object.h"

namespace game {

class obj_Projectile;

/// An oxygen collector of the demons' ship: it closes its cell to every battalion and shines
/// while it stands; shots of any side but the demons' and the commander's sword wear it down.
/// The objective panel counts the ones destroyed, and the first to fall is announced.
class obj_DemonOxygenTower : public obj_ZezeruStructure {
 public:
  obj_DemonOxygenTower() { faction = 1; }
  eng::InstanceId light = eng::noone;

  void create() override;
  /// The sword's wear, then the fall.
  void step() override;
  void destroy() override;
  static void events(eng::EventTable<obj_DemonOxygenTower>& t);

 private:
  /// Takes the place of the Zezeru buildings' alert: a shot here alerts no one.
  void hit_by_shot(obj_Projectile& shot);
};

/// A vent of the demons' ship that streams steam for as long as it stands; it cannot be hurt.
class obj_DemonVent : public GameObject {
 public:
  eng::PartEmitterId smokeEmitter = -1;

  void create() override;
  void destroy() override;
  /// Leaving the room removes the vent without its Destroy: the emitter goes here then.
  void room_end() override;
};

/// A demon tower on a demon wall: every four seconds, when one of the player's structures or
/// units or the commander is within 64 pixels, it releases a pulse. Shots pass it by; it falls
/// with its wall.
class obj_TowerEnemy : public obj_EnemyStructure {
 public:
  double xx = 0, yy = 0;  ///< where the pulse's flash shows

  void create() override;
  /// Without a wall under it, or at 0 hit points, it goes.
  void step() override;
  static void events(eng::EventTable<obj_TowerEnemy>& t);

 private:
  void pulse_check();  ///< alarm 0
};

}  // namespace game
