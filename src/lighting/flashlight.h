// The torch a unit carries: it follows its owner and ends with it.
#pragma once

#include "engine/ids.h"
#include "lighting/lights.h"

namespace game {

class obj_Flashlight : public obj_Light {
 public:
  eng::InstanceId owner = eng::noone;  ///< set by the creator right after creating it
  /// The beam and the glow around the carrier: lighting-library lights, made active. The library
  /// keeps no lights yet, so both stay -1.
  double light = -1;
  double circleLight = -1;
  /// Follows the owner's position and facing; gone when the owner is.
  void step() override;
};

}  // namespace game
