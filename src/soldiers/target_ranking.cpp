// The soldiers' choice of target.
#include "soldiers/target_ranking.h"

#include "construction/structure.h"
#include "enemies/enemy.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/runtime.h"

namespace game {

double scr_player_soldier_can_shoot_target(eng::InstanceId unit, eng::InstanceId target) {
  const eng::Instance* u = eng::find_active(unit);
  if (!u || target == eng::noone || !eng::instance_exists(target)) return 0;
  return u->distance_to_object(target) <= kCanShootDistance ? 1 : 0;
}

eng::InstanceId rank_targets(const eng::Instance& self, eng::DsId& queue, eng::InstanceId unit,
                             double range) {
  queue = eng::ds_priority_create();
  const auto enqueue = [&](const eng::Instance& candidate, double priority) {
    if (!(self.distance_to_object(candidate.id) > range))
      eng::ds_priority_add(queue, static_cast<double>(candidate.id), priority);
  };
  eng::each<obj_GenericEnemy>([&](const obj_GenericEnemy& e) { enqueue(e, e.targetPriority); });
  eng::each<obj_EnemyStructure>([&](const obj_EnemyStructure& s) { enqueue(s, s.targetPriority); });
  eng::InstanceId target = eng::noone;
  while (target == eng::noone && !eng::ds_priority_empty(queue)) {
    const auto id = static_cast<eng::InstanceId>(eng::ds_priority_delete_max(queue).real());
    if (eng::is_true(scr_player_soldier_can_shoot_target(unit, id))) target = id;
  }
  eng::ds_priority_destroy(queue);
  queue = -1;
  return target;
}

}  // namespace game
