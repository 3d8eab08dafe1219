// Enemy spawning.
#include "enemies/spawning.h"

#include "enemies/battalion_membership.h"
#include "enemies/enemy.h"
#include "engine/runtime.h"

namespace game {

// Stand-in: the kind table, rank and difficulty scaling come with the enemy kinds; until then a
// spawned enemy keeps its Create defaults.
eng::InstanceId scr_spawn_enemy(double x, double y, eng::InstanceId battalion, double unitType) {
  const eng::InstanceId unit = eng::instance_create<obj_GenericEnemy>(x, y);
  eng::as<obj_GenericEnemy>(unit)->unitType = unitType;
  scr_add_to_battalion(unit, battalion);
  return unit;
}

}  // namespace game
