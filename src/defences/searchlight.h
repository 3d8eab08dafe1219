// The searchlight, whose beam follows the nearest data-driven enemy.
#pragma once

#include "construction/structure.h"
#include "construction/structure_light.h"
#include "engine/object.h"

namespace game {

/// The searchlight: its head sweeps 2 degrees a step and points at the nearest data-driven enemy
/// whose box is within `range`; its beam follows the head.
class obj_Searchlight : public obj_PlayerBuilding {
 public:
  double towerDir = 0;  ///< the head's facing, degrees; it grows past 360 while sweeping
  double towerSpeed = 2;
  double range = 500;  ///< pixels between boxes
  void create() override;
  void step() override;
  /// The range disc while its info box shows, the base, then the turned head.
  void draw() override;
  void destroy() override;
  void room_end() override { remove_structure_light(light); }
  static void events(eng::EventTable<obj_Searchlight>& t);

 private:
  void make_beam();  ///< alarm 0
};

}  // namespace game
