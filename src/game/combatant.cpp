// Hit points, side and origin of whatever a skill touches: each family answers for its own kinds.
#include "game/combatant.h"

#include "game/game_object.h"

namespace game {

double* hp_of(eng::Instance& inst) {
  auto* o = dynamic_cast<GameObject*>(&inst);
  return o ? o->hit_points() : nullptr;
}

double start_health_of(const eng::Instance& inst) {
  const auto* o = dynamic_cast<const GameObject*>(&inst);
  return o ? o->full_health() : 0;
}

double faction_of(const eng::Instance& inst) {
  const auto* o = dynamic_cast<const GameObject*>(&inst);
  return o ? o->side() : -1;
}

double origin_at_center_of(const eng::Instance& inst) {
  const auto* o = dynamic_cast<const GameObject*>(&inst);
  return o ? o->centred_origin() : 0;
}

}  // namespace game
