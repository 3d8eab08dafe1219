// The enemy units' choice of target.
#include "enemies/target_ranking_en.h"

#include "construction/structure.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "player/player.h"

namespace game {
namespace {
constexpr double kDistanceWeight = 3;
constexpr double kCrowdingWeight = 64;       // per enemy already on the target
constexpr double kCommanderDivisor = 80;     // the commander's fixed attractiveness
constexpr double kLowestStructureScore = 1;  // a structure scores no better than this

eng::InstanceId take_commander(eng::ObjectIndex commander) {
  eng::each<obj_Player>([](obj_Player& p) { p.targetedBy += 1; });
  return commander;
}
}  // namespace

eng::InstanceId rank_targets_en(const eng::Instance& self, double distMod, double& playerDistance,
                                eng::DsId& queue) {
  const eng::ObjectIndex commander = eng::object_index_of<obj_Player>();
  if (eng::instance_number(eng::object_index_of<obj_Structure>()) == 0 ||
      self.distance_to_object(commander) < kCommanderNearReach)
    return take_commander(commander);

  // The lowest score wins and, as the queue takes them, a later candidate only when it scores
  // lower by more than the queue's tolerance: the commander first, then the structures in order.
  // The working queue is still made and thrown away, so the lists and maps made after it keep
  // their numbers; the choice itself needs no queue.
  queue = eng::ds_priority_create();
  playerDistance = self.distance_to_object(commander);
  const double commander_crowd = eng::get(commander, &obj_Player::targetedBy, 0.0);
  eng::InstanceId chosen = commander;
  double best =
      (kDistanceWeight * playerDistance + kCrowdingWeight * commander_crowd) / kCommanderDivisor;
  eng::each<obj_Structure>([&](obj_Structure& s) {
    const double d = s.distance_to_object(self.id);
    const double score = eng::max(
        kLowestStructureScore,
        (kDistanceWeight * d * distMod + kCrowdingWeight * s.targetedBy) / s.targetPriority);
    if (best - score >= eng::kDsPriorityTolerance) {
      chosen = s.id;
      best = score;
    }
  });
  eng::ds_priority_destroy(queue);

  if (chosen == commander) return take_commander(commander);
  if (auto* s = eng::as<obj_Structure>(chosen)) s->targetedBy += 1;
  return chosen;
}

}  // namespace game
