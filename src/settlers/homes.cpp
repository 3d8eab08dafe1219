// Hub membership.
#include "settlers/homes.h"

#include "economy/hubs.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "settlers/player_npc.h"

namespace game {
namespace {

// Membership is recorded twice, in the hub's worker list and in the member's home and hasHome. A
// move checks the new hub first, then takes the member off its old list and appends it to the new
// one. Each change to a list is followed by a refresh of that hub's recruitment slots.
bool has_place(const obj_PlayerResourceHub& hub) {
  return eng::ds_list_size(hub.workerList) < hub.maxWorkers;
}

/// Takes the member out of the list of the home it has, when that home still stands.
void leave_home(obj_PlayerNPC& member) {
  if (!eng::is_true(member.hasHome)) return;
  auto* old = eng::as<obj_PlayerResourceHub>(member.home);
  if (!old) return;
  eng::ds_list_delete(old->workerList, eng::ds_list_find_index(old->workerList, member.id));
  scr_refresh_recruitment_slots(old->id);
}

}  // namespace

double scr_add_worker_to_hub(eng::InstanceId hub, eng::InstanceId worker) {
  auto* h = eng::as<obj_PlayerResourceHub>(hub);
  auto* w = eng::as<obj_PlayerNPC>(worker);
  if (!h || !w || !has_place(*h)) return 0;
  eng::ds_list_add(h->workerList, worker);
  if (const auto* barracks = eng::as<obj_Barracks>(hub)) w->battalion = barracks->battalion;
  w->hasHome = 1;
  w->home = hub;
  scr_refresh_recruitment_slots(hub);
  return 1;
}

double scr_attempt_to_add_to_hub(eng::InstanceId member, eng::InstanceId hub) {
  auto* h = eng::as<obj_PlayerResourceHub>(hub);
  auto* m = eng::as<obj_PlayerNPC>(member);
  // These checks come before the old home is left, so a refused member keeps its place there. A
  // full hub refuses even its own member.
  if (!h || !m || !has_place(*h) || eng::is_true(h->sleeping)) return 0;
  leave_home(*m);
  m->home = hub;
  m->hasHome = 1;
  scr_add_worker_to_hub(hub, member);
  return 0;
}

double scr_remove_from_hub(eng::InstanceId member) {
  if (auto* m = eng::as<obj_PlayerNPC>(member)) leave_home(*m);
  return 0;
}

}  // namespace game
