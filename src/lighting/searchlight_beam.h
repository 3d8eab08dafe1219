// The beam of a searchlight tower: a torch's beam with a cone half as large again.
#pragma once

#include "lighting/beam.h"

namespace game {

class obj_SearchlightLight : public Beam {
 public:
  obj_SearchlightLight() : Beam(1.5) {}
};

}  // namespace game
