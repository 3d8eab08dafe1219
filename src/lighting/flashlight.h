// The torch a unit carries: it follows its owner and ends with it.
#pragma once

#include "engine/ids.h"
#include "lighting/lights.h"

namespace game {

class obj_Flashlight : public obj_Light {
 public:
  eng::InstanceId owner = eng::noone;  ///< set by the creator right after creating it
  /// The glow around the carrier, a lighting-library light; the beam is the inherited `light`.
  double circleLight = -1;
  /// Follows the owner's position and facing; gone when the owner is.
  void step() override;
};

}  // namespace game
