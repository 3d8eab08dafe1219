// Enemy spawning.
#include "enemies/spawning.h"

#include "enemies/battalion_membership.h"
#include "enemies/enemy.h"
#include "enemies/enemy_kinds.h"
#include "engine/runtime.h"

namespace game {

// Creates a generic enemy first, since both later calls need its id, then specifies its kind
// before adding it to the battalion.
eng::InstanceId scr_spawn_enemy(double x, double y, eng::InstanceId battalion, double unitType) {
  const eng::InstanceId unit = eng::instance_create<obj_GenericEnemy>(x, y);
  scr_specify_enemy(unit, unitType);
  scr_add_to_battalion(unit, battalion);
  return unit;
}

}  // namespace game
