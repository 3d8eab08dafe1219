// The torch a unit carries: the commander, soldiers, heroes and the scientist.
#pragma once

#include "lighting/beam.h"

namespace game {

class obj_Flashlight : public Beam {
 public:
  obj_Flashlight() : Beam(1) {}
};

}  // namespace game
