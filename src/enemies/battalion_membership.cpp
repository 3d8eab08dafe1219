// Battalion membership of either side.
#include "enemies/battalion_membership.h"

#include "economy/hubs.h"
#include "enemies/battalion.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "game/combatant.h"
#include "settlers/player_npc.h"

namespace game {
namespace {

/// The battalion of either side whose list still exists, or null.
BattalionFields* battalion_of(eng::InstanceId battalion) {
  auto* b = eng::as<BattalionFields>(battalion);
  return b && eng::ds_exists(b->unitList, eng::ds_type_list) ? b : nullptr;
}

void refresh_barracks(const BattalionFields& b) {
  if (b.barracks != eng::noone && eng::instance_exists(b.barracks))
    scr_refresh_recruitment_slots(b.barracks);
}

/// The place in the order of each class; a member of any other class is not listed again.
double class_priority(double unitClass) {
  if (eng::real_eq(unitClass, 0)) return 1;
  if (eng::real_eq(unitClass, 1)) return 2;
  if (eng::real_eq(unitClass, 2)) return 3;
  return -1;
}

/// A unit that moves to another battalion leaves the enemy battalion it belongs to: still listed
/// there, it would keep that battalion alive for ever once the rest are gone.
void leave_enemy_battalion(eng::InstanceId unit, eng::InstanceId joining) {
  const auto* u = eng::as<Combatant>(unit);
  if (u && u->battalion != joining && eng::as<obj_Battalion>(u->battalion))
    scr_remove_from_battalion(unit, u->battalion);
}

}  // namespace

void scr_add_to_battalion(eng::InstanceId unit, eng::InstanceId battalion) {
  BattalionFields* b = battalion_of(battalion);
  if (!b) return;
  leave_enemy_battalion(unit, battalion);
  eng::ds_list_add(b->unitList, static_cast<double>(unit));
  if (auto* u = eng::as<Combatant>(unit)) u->battalion = battalion;
  if (auto* friendly = eng::as<obj_PlayerNPC>(unit)) {
    friendly->hasHome = 1;
    friendly->home = b->barracks;
  }
  scr_sort_battalion(battalion);
  refresh_barracks(*b);
}

void scr_sort_battalion(eng::InstanceId battalion) {
  BattalionFields* b = battalion_of(battalion);
  if (!b) return;
  // The engine's queue gives the earliest of equal entries and fills a taken place with its last
  // entry: the leader keeps its place, the rest of its class may change order.
  const eng::DsId queue = eng::ds_priority_create();
  for (int i = 0; i < eng::ds_list_size(b->unitList); ++i) {
    const eng::Value unit = eng::ds_list_find_value(b->unitList, i);
    const double place =
        class_priority(eng::get(static_cast<eng::InstanceId>(unit.real()), &Combatant::class_));
    if (place > 0) eng::ds_priority_add(queue, unit, place);
  }
  eng::ds_list_clear(b->unitList);
  while (!eng::ds_priority_empty(queue))
    eng::ds_list_add(b->unitList, eng::ds_priority_delete_min(queue));
  eng::ds_priority_destroy(queue);
}

void scr_remove_from_battalion(eng::InstanceId unit, eng::InstanceId battalion) {
  BattalionFields* b = battalion_of(battalion);
  if (!b) return;
  const int at = eng::ds_list_find_index(b->unitList, static_cast<double>(unit));
  if (at >= 0) eng::ds_list_delete(b->unitList, at);
  scr_sort_battalion(battalion);
  refresh_barracks(*b);
  if (eng::ds_list_size(b->unitList) == 0) eng::instance_destroy(battalion);
}

eng::InstanceId scr_add_to_nearest_battalion(eng::InstanceId unit, const eng::Instance* caller) {
  if (!caller) caller = eng::self_instance();
  if (!caller) caller = eng::find_active(unit);
  if (!caller) return eng::noone;
  const eng::InstanceId nearest =
      eng::instance_nearest(caller->x, caller->y, eng::object_index_of<obj_Battalion>());
  BattalionFields* b = battalion_of(nearest);
  if (!b) return nearest;
  leave_enemy_battalion(unit, nearest);
  eng::ds_list_add(b->unitList, static_cast<double>(unit));
  if (auto* u = eng::as<Combatant>(unit)) u->battalion = nearest;
  scr_sort_battalion(nearest);
  return nearest;
}

}  // namespace game
