// The player's wall cells: the wall the player builds and the allied camp's wall, both
// closing their cell to battalions that go round walls.
#pragma once

#include "construction/structure.h"
#include "engine/ids.h"
#include "engine/object.h"

namespace game {

/// One cell of the player's defence: it closes its cell in the enemies' grid of every obstacle
/// (battalions that go round walls plan on it), shows its damage in four frames and destroys
/// itself at 0 hit points. Its info box offers the Destroy button.
class CellWall : public obj_Structure {
 public:
  eng::InstanceId tower = eng::noone;  ///< the tower mounted on it, written by the tower
  double isWall = 0;                   ///< 1 once it has marked its cell as a wall's
  void destroy() override;
  /// The frame for the damage taken; at 0 hit points the wall destroys itself.
  void step() override;
  /// Itself, and while a tower is being placed the green spot where it would stand.
  void draw() override;
  /// A room may start a wall damaged: "hp" is set after its creation.
  template <class T>
  static void fields(eng::FieldTable<T>& t) {
    t.field("hp", static_cast<double T::*>(&T::hp));
  }

 protected:
  /// The set-up after the structure's create: `health` hit points, the upgrade's wood price, and
  /// the upgrade button only for a wall that has an upgrade.
  void set_up(double health, double upgradeWood, bool upgradable);
};

/// The wall the player builds, the default building of a plot placed with its room; two upgrades
/// strengthen it, and its light comes on at level 3. Towers are mounted on it alone.
class obj_Wall : public CellWall {
 public:
  void create() override;
  /// Twice the strength at each level; the third also lights it and its tower.
  void upgrade() override;
};

/// The wall of the allied Zezeru camp, placed with its room: ten times a wall's strength. It has
/// no upgrade of its own, so none is offered, and no tower goes on it.
class obj_WallAlliedZezeru : public CellWall {
 public:
  void create() override;
};

}  // namespace game
