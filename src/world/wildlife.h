// Wild animals: they bleed and lose health from shots of another faction.
#pragma once

#include "construction/structure.h"

namespace game {

class obj_AmbientBeetle : public obj_EnemyTargetable {
 public:
  obj_AmbientBeetle() { faction = 5; }  // wildlife
};

class obj_AmbientDeer : public obj_EnemyTargetable {
 public:
  obj_AmbientDeer() { faction = 5; }
};

}  // namespace game
