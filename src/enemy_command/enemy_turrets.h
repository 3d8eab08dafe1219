// The enemy's turrets: the demons' exploding gun and the Zezeru camps' short-range orb gun. Each
// looks for the nearer of the commander and the player's nearest structure on its own timer and
// fires when that target is in range and nothing blocks the line of fire.
#pragma once

#include "construction/structure.h"
#include "enemy_command/zezeru_buildings.h"  // obj_ZezeruStructure, the Zezeru turret's parent

namespace game {

class obj_Projectile;

/// The demon turret: every `fireRate` steps it fires an exploding, lit shot at the commander when
/// he or the player's nearest structure is in range with no rock between. Its gun turns after
/// the commander while he is within 350 pixels, and the shots leave from its muzzle. Its position
/// is its centre.
class obj_AutoTurretEnemy : public obj_EnemyStructure {
 public:
  obj_AutoTurretEnemy() { targetPriority = 10; }
  double towerDir = 0;  ///< the gun's facing, degrees
  double range = 300;   ///< pixels between boxes
  double fireRate = 60;  ///< steps between firing checks

  void create() override;
  /// Falls in the first step at 0 hit points or below.
  void step() override;
  /// Turns the gun after a near commander, then draws the base and the gun.
  void draw() override;
  static void events(eng::EventTable<obj_AutoTurretEnemy>& t);

 private:
  void firing_check();  ///< alarm 0
  /// A shot of another side takes its damage and brings the next check within half a second.
  void hit(obj_Projectile& shot);
};

/// The Zezeru turret: twice a second it fires an orb of 2 to 6 damage at the nearer
/// of the commander and the player's nearest structure within 275 pixels, unless rock or a Zezeru
/// hut stands in the line of fire. Its cell is closed to battalions while it stands; it falls only
/// at a shot's touch.
class obj_ZezeruTurret : public obj_ZezeruStructure {
 public:
  obj_ZezeruTurret() { targetPriority = 10; }
  double fireRate = 15;                  ///< steps between firing checks
  double range = 275;                    ///< pixels between boxes
  eng::InstanceId nearest = eng::noone;  ///< the candidate of the last check
  eng::InstanceId target = eng::noone;   ///< the target of the last shot
  eng::InstanceId light = eng::noone;    ///< its obj_ZezeruLight

  void create() override;
  void destroy() override;
  static void events(eng::EventTable<obj_ZezeruTurret>& t);

 private:
  void firing_check();  ///< alarm 0
  /// The Zezeru hear it first; a shot of another side then takes its damage. Any shot's touch
  /// ends a turret at 0 hit points or below.
  void hit(obj_Projectile& shot);
};

}  // namespace game
