// The towers mounted on walls and the town hall's corner pulsers.
#pragma once

#include "construction/structure.h"
#include "engine/ids.h"
#include "engine/object.h"

namespace game {

/// A tower mounted on a wall cell; placement allows one per cell. It acts every four seconds
/// while an enemy is within 64 pixels of it, and removes itself in the first step it finds no
/// wall under it. Its hit points running out do not destroy it: its wall's fall does.
class obj_TowerParent : public obj_Structure {
 public:
  eng::InstanceId wall = eng::noone;  ///< the wall it stands on
  double xx = 0, yy = 0;              ///< its middle, where the flash goes
  /// Snapped to the cell it was made in, 8 pixels in, and bound to the nearest wall.
  void create() override;
  void step() override;
  static void events(eng::EventTable<obj_TowerParent>& t);
  /// The wall's level, or 1 when the wall is gone.
  double wall_level() const;

 private:
  virtual void cycle() {}  ///< what the kind does when an enemy is near
  void run_cycle();
};

/// The pulser: a pulse whose damage is its wall's level.
class obj_Tower : public obj_TowerParent {
 public:
  void create() override;

 private:
  void cycle() override;
};

/// The healing pulser: heals the commander and the friendly units around it, farther and more at
/// each of its wall's levels.
class obj_HealingTower : public obj_TowerParent {
 public:
  double healStrength = 2;  ///< hit points per cycle on a level-1 wall
  double healRate = 0;      ///< steps to the first cycle
  double healRange = 96;    ///< pixels on a level-1 wall
  int healEmit = -1;        ///< the emitter of the heal particles
  void create() override;
  void destroy() override;

 private:
  void cycle() override;
};

/// The town hall's corner pulser: a pulse of 5 every four seconds while an enemy is near; it
/// keeps the place its town hall gives it.
class obj_ShelterTower : public obj_Structure {
 public:
  double xx = 0, yy = 0;
  void create() override;
  static void events(eng::EventTable<obj_ShelterTower>& t);

 private:
  void cycle();
};

}  // namespace game
