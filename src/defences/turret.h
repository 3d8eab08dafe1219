// What the player's turrets share: a base that stands in the middle of its cell with a head
// turned over it, the range disc shown while selected, the lamp and the guns' aim.
#pragma once

#include "construction/structure.h"
#include "defences/line_of_fire.h"
#include "engine/ids.h"

namespace game {

/// A turret: its base (frame 0 of its sprite) with its head (frame 1) turned to `towerDir`.
class Turret : public obj_PlayerBuilding {
 public:
  double towerDir = 0;    ///< the head's facing, degrees; never wrapped
  double towerSpeed = 2;  ///< degrees the idle head turns per drawn frame

  /// The muzzle: 16 pixels out from the middle along the head.
  double muzzle_x() const;
  double muzzle_y() const;

 protected:
  /// The settings every turret takes after the parent's create: its shadow, a random facing, a
  /// still sprite, the middle of the cell it was made in (when `onCell`), its health bar over it
  /// and its picture centred in the info box.
  void set_up(double health, double priority, bool onCell = true);
  /// The disc of radius `range` while the info box shows, the base, then the turned head.
  void draw_turret(double range);
  /// Ten muzzle particles at the muzzle.
  void muzzle_particles() const;
  /// The particles and a flash at the muzzle.
  void muzzle_burst() const;
};

/// A gun turret: its barrel points straight at the nearest data-driven enemy whose box is within
/// 350 pixels, shootable or not, and otherwise turns on by `towerSpeed` per drawn frame.
class GunTurret : public Turret, public AimingTurret {
 public:
  void draw() override;
};

/// The translucent blue disc of radius `range` round a structure's position, outlined in black,
/// while its info box shows (it is selected); the drawing colour is left black.
void draw_range_disc(const obj_Structure& self, double range);

/// The lamp of a turret or a portal disabler at (x, y), switched off; only the auto-turret's
/// upgrade lights it.
eng::InstanceId make_turret_lamp(double x, double y);

}  // namespace game
