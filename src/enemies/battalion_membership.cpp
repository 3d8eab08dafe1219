// Battalion membership of either side.
#include "enemies/battalion_membership.h"

#include <algorithm>
#include <vector>

#include "engine/ds.h"
#include "engine/runtime.h"
#include "hud/recruitment_slots.h"
#include "settlers/player_npc.h"
#include "soldiers/combatant.h"

namespace game {

void scr_add_to_battalion(eng::InstanceId unit, eng::InstanceId battalion) {
  auto* b = eng::as<BattalionFields>(battalion);
  if (!b || !eng::ds_exists(b->unitList, eng::ds_type_list)) return;
  eng::ds_list_add(b->unitList, static_cast<double>(unit));
  if (auto* u = eng::as<Combatant>(unit)) u->battalion = battalion;
  if (auto* friendly = eng::as<obj_PlayerNPC>(unit)) {
    friendly->hasHome = 1;
    friendly->home = b->barracks;
  }
  scr_sort_battalion(battalion);
  if (eng::instance_exists(b->barracks)) scr_refresh_recruitment_slots(b->barracks);
}

void scr_sort_battalion(eng::InstanceId battalion) {
  auto* b = eng::as<BattalionFields>(battalion);
  if (!b || !eng::ds_exists(b->unitList, eng::ds_type_list)) return;
  std::vector<eng::Value> units;
  for (int i = 0; i < eng::ds_list_size(b->unitList); ++i)
    units.push_back(eng::ds_list_find_value(b->unitList, i));
  const auto class_of = [](const eng::Value& id) {
    return eng::get(static_cast<eng::InstanceId>(id.real()), &Combatant::class_);
  };
  std::stable_sort(units.begin(), units.end(), [&](const eng::Value& a, const eng::Value& c) {
    return class_of(a) < class_of(c);
  });
  eng::ds_list_clear(b->unitList);
  for (const eng::Value& u : units) eng::ds_list_add(b->unitList, u);
}

// Stand-in: the enemy's own membership rules (merging, the nearest battalion) come with the
// enemy battalions; until then a unit leaves its list and joins none.
void scr_remove_from_battalion(eng::InstanceId unit, eng::InstanceId battalion) {
  auto* b = eng::as<BattalionFields>(battalion);
  if (!b) return;
  const int at = eng::ds_list_find_index(b->unitList, static_cast<double>(unit));
  if (at >= 0) eng::ds_list_delete(b->unitList, at);
}

void scr_add_to_nearest_battalion(eng::InstanceId /*unit*/) {}

}  // namespace game
