// The soldiers' choice of target.
#include "soldiers/target_ranking.h"

#include "construction/structure.h"
#include "enemies/enemy.h"
#include "engine/collision.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/runtime.h"

namespace game {
namespace {

// Queues the T within range of self by their priority. Only those near self are looked at, in
// creation order as a pass over every T would queue them, so ties go the same way.
template <class T>
void queue_within(eng::DsId queue, const eng::Instance& self, double range) {
  for (eng::Instance* i : eng::instances_within(self, range, eng::object_index_of<T>()))
    if (const auto* candidate = dynamic_cast<const T*>(i))
      eng::ds_priority_add(queue, static_cast<double>(candidate->id), candidate->targetPriority);
}

}  // namespace

double scr_player_soldier_can_shoot_target(eng::InstanceId unit, eng::InstanceId target) {
  const eng::Instance* u = eng::find_active(unit);
  if (!u || target == eng::noone || !eng::instance_exists(target)) return 0;
  return u->distance_to_object(target) <= kCanShootDistance ? 1 : 0;
}

eng::InstanceId rank_targets(const eng::Instance& self, eng::DsId& queue, eng::InstanceId unit,
                             double range) {
  queue = eng::ds_priority_create();
  queue_within<obj_GenericEnemy>(queue, self, range);
  queue_within<obj_EnemyStructure>(queue, self, range);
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
