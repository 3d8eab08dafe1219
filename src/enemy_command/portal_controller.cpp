// The demon portal controller: the dusk opening pass, the night's waves and the delayed openings.
#include "enemy_command/portal_controller.h"

#include "defences/portal_disabler.h"
#include "enemies/battalion_recipes.h"
#include "enemy_command/deep_dwellers.h"
#include "enemy_command/portals.h"
#include "engine/collision.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/globals.h"
#include "game/run_record.h"
#include "player/player.h"

namespace game {
namespace {

// Runs the portals as three alarm handlers on one controller. The opening pass ranks the spots by
// priority, opens portals up to the cap and arms the other two alarms; spots it refuses go into a
// list shared with the delayed openings. The wave handler arms itself again on every run, while
// the delayed chain stops once its conditions fail and waits for the next pass. The room hooks own
// the shared list, so both handlers that use it must run between room start and room end.
constexpr double kWaveSeconds = 20;       // between waves while one portal stands
constexpr double kFirstWaveSeconds = 10;  // after the opening pass
constexpr double kPollSeconds = 5;        // while no portal stands
constexpr double kDelayedSeconds = 60;    // between delayed openings
constexpr double kDelayedFromLevel = 3;   // dawns before refused spots get a second chance

// Falls back to -1 when no controller exists, which the opening pass treats as portals switched
// off.
double max_portals() {
  return eng::get(eng::object_index_of<obj_Controller>(), &obj_Controller::maxPortals, -1.0);
}

int standing_portals() {
  return eng::instance_number(eng::object_index_of<obj_MobSpawner>());
}

eng::InstanceId queue_id(const eng::Value& v) {
  return static_cast<eng::InstanceId>(v.real());
}

/// A battalion out of the middle of the portal's bottom edge.
void send_battalion(eng::InstanceId portal) {
  eng::with(portal, [](eng::Instance& p) {
    scr_create_demon_battalion(p.x + p.sprite_width() / 2, p.y + p.sprite_height());
  });
}

}  // namespace

void obj_PortalController::events(eng::EventTable<obj_PortalController>& t) {
  t.alarm(0, &obj_PortalController::open_portals);
  t.alarm(1, &obj_PortalController::send_wave);
  t.alarm(2, &obj_PortalController::open_delayed);
}

void obj_PortalController::room_start() {
  portalDelayList = eng::ds_list_create();
  spawnRandomness = 2;
  spawnRate = eng::room_speed * kWaveSeconds;
}

void obj_PortalController::room_end() {
  eng::ds_list_destroy(portalDelayList);
}

bool portal_spot_free(const obj_PortalNode& node) {
  if (portal_spot_shut(node.x, node.y)) return false;
  return eng::collision_point(node.x, node.y, eng::object_index_of<obj_Barrier>(), false, false) ==
         eng::noone;
}

eng::InstanceId open_portal(obj_PortalNode& node) {
  const eng::InstanceId portal = eng::instance_create<obj_MobSpawner>(node.x, node.y);
  node.port = portal;
  eng::set(portal, &obj_MobSpawner::master, node.id);
  // One that found no room for an anchor is gone already and never opened.
  if (eng::instance_exists(portal)) note_portal_opened();
  return portal;
}

void obj_PortalController::open_portals() {
  const eng::ObjectIndex nodes = eng::object_index_of<obj_PortalNode>();
  // When this fails, the old delay list and the wave alarm stay untouched; only the delayed timer
  // is armed.
  if (eng::instance_number(nodes) > 0 && !eng::real_eq(max_portals(), -1)) {
    portalQueue = eng::ds_priority_create();
    eng::ds_list_clear(portalDelayList);
    eng::each<obj_PortalNode>([&](obj_PortalNode& node) {
      eng::ds_priority_add(portalQueue, node.id, node.portalPriority);
    });
    // The draw runs from 0 to k inclusive and only 0 opens: with k at 2 the chance is 1 in 3,
    // after one opening 1 in 4.
    double k = spawnRandomness;
    // The cap is read afresh each time: a mission may change it while portals open.
    while (!eng::ds_priority_empty(portalQueue) && eng::real_lt(standing_portals(), max_portals())) {
      indPort = queue_id(eng::ds_priority_delete_max(portalQueue));
      obj_PortalNode* node = eng::as<obj_PortalNode>(indPort);
      if (!node) continue;
      // A blocked spot is refused before the draw, so it uses up no random number. Spots still
      // queued when the cap is reached are dropped, not delayed.
      if (!portal_spot_free(*node) || !eng::real_eq(eng::irandom(k), 0)) {
        eng::ds_list_add(portalDelayList, indPort);
        continue;
      }
      open_portal(*node);
      k += 1;
    }
    eng::ds_priority_destroy(portalQueue);
    portalQueue = -1;
    alarm[1] = eng::room_speed * kFirstWaveSeconds;
  }
  alarm[2] = eng::room_speed * kDelayedSeconds;
}

void obj_PortalController::send_wave() {
  const int n = standing_portals();
  // Leaving here also keeps the division by n below from meeting zero.
  if (n == 0) {
    alarm[1] = eng::room_speed * kPollSeconds;
    return;
  }
  // More portals shorten the wait: a spawnRate of 600 steps gives 150 with four standing.
  const double period = spawnRate / n;
  const eng::ObjectIndex commander = eng::object_index_of<obj_Player>();
  portalSpawnQueue = eng::ds_priority_create();
  eng::each<obj_MobSpawner>([&](obj_MobSpawner& portal) {
    eng::ds_priority_add(portalSpawnQueue, portal.id, portal.distance_to_object(commander));
  });
  send_battalion(queue_id(eng::ds_priority_delete_max(portalSpawnQueue)));
  // A second battalion from the nearest portals, less likely the more portals stand.
  while (!eng::ds_priority_empty(portalSpawnQueue)) {
    if (eng::real_eq(eng::irandom(eng::round(n * 0.5)), 0)) {
      send_battalion(queue_id(eng::ds_priority_delete_min(portalSpawnQueue)));
      break;
    }
    // After a miss a coin toss discards the farthest or nearest remaining portal, so the loop ends
    // after at most n - 1 tries. A lone portal leaves the queue empty and sends one battalion.
    if (eng::real_eq(eng::irandom(1), 1)) {
      eng::ds_priority_delete_max(portalSpawnQueue);
    } else {
      eng::ds_priority_delete_min(portalSpawnQueue);
    }
  }
  eng::ds_priority_destroy(portalSpawnQueue);
  portalSpawnQueue = -1;
  alarm[1] = period;
}

// Returning early leaves alarm 2 unset. The cap is not consulted here, so these openings may
// exceed it.
void obj_PortalController::open_delayed() {
  if (!eng::real_eq(global.Day, 0) || eng::ds_list_size(portalDelayList) == 0 ||
      eng::real_lt(global.Level, kDelayedFromLevel))
    return;
  const int pick = static_cast<int>(eng::irandom(eng::ds_list_size(portalDelayList) - 1));
  const eng::InstanceId spot = queue_id(eng::ds_list_find_value(portalDelayList, pick));
  // Removed before the spot is tested, so one that is still blocked gets no further try this
  // night.
  eng::ds_list_delete(portalDelayList, pick);
  if (obj_PortalNode* node = eng::as<obj_PortalNode>(spot); node && portal_spot_free(*node))
    open_portal(*node);
  alarm[2] = eng::room_speed * kDelayedSeconds;
}

void scr_remove_anchor_from_portal(eng::InstanceId anchor, eng::InstanceId portal) {
  obj_MobSpawner* p = eng::as<obj_MobSpawner>(portal);
  if (!p) return;
  const int at = eng::ds_list_find_index(p->anchorList, anchor);
  if (at >= 0) eng::ds_list_delete(p->anchorList, at);
  // Recomputed from the list, even if the anchor was not on it, overwriting the current hp: two of
  // three anchors left give 300 * 2 / 3 = 200. anchorCount is a double, which keeps the fraction.
  p->hp = p->startHealth * (eng::ds_list_size(p->anchorList) / p->anchorCount);
}

}  // namespace game
