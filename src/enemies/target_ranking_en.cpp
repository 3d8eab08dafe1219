// The enemy units' choice of target.
#include "enemies/target_ranking_en.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "construction/structure.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "player/player.h"

namespace game {
namespace {
constexpr double kDistanceWeight = 3;
constexpr double kCrowdingWeight = 64;           // per enemy already on the target
constexpr double kCommanderDivisor = 80;         // the commander's fixed attractiveness
constexpr double kLowestStructureScore = 1;      // a structure scores no better than this
constexpr double kNoInstanceDistance = 1000000;  // the box distance to an instance not there

eng::InstanceId take_commander(eng::ObjectIndex commander) {
  eng::each<obj_Player>([](obj_Player& p) { p.targetedBy += 1; });
  return commander;
}

/// Whether every instance of an object is a structure: one object is always one class, so the
/// answer is asked once per object (again when the registrations change).
bool is_structure(const eng::Instance& i) {
  static std::uint64_t generation = 0;
  static std::vector<signed char> known;  // per object index: -1 unknown, 0 no, 1 yes
  if (generation != eng::objects().generation()) {
    generation = eng::objects().generation();
    known.assign(static_cast<std::size_t>(eng::objects().size()), -1);
  }
  const auto at = static_cast<std::size_t>(i.object_index);
  if (at >= known.size()) return dynamic_cast<const obj_Structure*>(&i) != nullptr;
  if (known[at] < 0) known[at] = dynamic_cast<const obj_Structure*>(&i) != nullptr;
  return known[at] != 0;
}
}  // namespace

eng::InstanceId rank_targets_en(const eng::Instance& self, double distMod, double& playerDistance,
                                eng::DsId& queue) {
  const eng::ObjectIndex commander = eng::object_index_of<obj_Player>();
  const eng::ObjectIndex structures = eng::object_index_of<obj_Structure>();
  const double commander_gap = self.distance_to_object(commander);
  if (commander_gap < kCommanderNearReach) return take_commander(commander);
  // Nothing the ranking does makes, ends or moves an instance, so the structures standing now
  // are the ones it visits, in the order they stand.
  const std::vector<eng::Instance*> standing = eng::collect(structures);
  if (standing.empty()) return take_commander(commander);

  // The lowest score wins and, as the queue takes them, a later candidate only when it scores
  // lower by more than the queue's tolerance: the commander first, then the structures in order.
  // The working queue is still made and thrown away, so the lists and maps made after it keep
  // their numbers; the choice itself needs no queue.
  queue = eng::ds_priority_create();
  playerDistance = commander_gap;
  const double commander_crowd = eng::get(commander, &obj_Player::targetedBy, 0.0);
  eng::InstanceId chosen = commander;
  double best =
      (kDistanceWeight * playerDistance + kCrowdingWeight * commander_crowd) / kCommanderDivisor;
  // A structure's box distance to a unit that is not active is that of no instance at all.
  const bool measurable = eng::find_active(self.id) == &self;
  const bool distance_adds = distMod >= 0 && std::isfinite(distMod);
  for (eng::Instance* candidate : standing) {
    eng::Instance& i = *candidate;
    if (!is_structure(i)) continue;
    auto& s = static_cast<obj_Structure&>(i);
    // Distance only adds to the crowding's score, so a structure whose crowding alone cannot
    // beat the best so far is passed without measuring it.
    if (distance_adds && s.targetPriority > 0 &&
        best - eng::max(kLowestStructureScore, kCrowdingWeight * s.targetedBy / s.targetPriority) <
            eng::kDsPriorityTolerance)
      continue;
    // The engine measures from the boxes its broad phase keeps, without reading a sprite.
    const double d = measurable ? self.distance_to_object(s.id) : kNoInstanceDistance;
    const double score = eng::max(
        kLowestStructureScore,
        (kDistanceWeight * d * distMod + kCrowdingWeight * s.targetedBy) / s.targetPriority);
    if (best - score >= eng::kDsPriorityTolerance) {
      chosen = s.id;
      best = score;
    }
  }
  eng::ds_priority_destroy(queue);

  if (chosen == commander) return take_commander(commander);
  if (auto* s = eng::as<obj_Structure>(chosen)) s->targetedBy += 1;
  return chosen;
}

}  // namespace game
