// The work cycle: look for a home, seek a target, walk to it, gather, carry the load home.
#include <string>

#include "engine/collision.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "game/instance_helpers.h"
#include "game/stock.h"
#include "hud/text_emitter.h"
#include "settlers/experience.h"
#include "settlers/homes.h"
#include "settlers/orders.h"
#include "settlers/paths.h"
#include "settlers/player_npc.h"
#include "settlers/states.h"
#include "settlers/target_search.h"
#include "settlers/thresk.h"
#include "settlers/trades.h"
#include "world/node_flags.h"

namespace game {
namespace {

constexpr double kWalkAnimation = 0.5;
/// Seconds a settler that found no work waits before it searches again.
constexpr double kIdleSearchSeconds = 5;
/// The walk to a target aims at its first cell's middle.
constexpr double kTargetOffset = 16;
/// Pixels from the settler within which some part of its target must lie for it to strike.
constexpr double kStrikeReach = 32;
/// The walk home aims below the hub's front; the delivery counts from the hub's middle.
constexpr double kHomeOffsetX = 48, kHomeOffsetY = 96;
constexpr double kHomeMiddle = 48;
constexpr double kDeliveryReach = 64;
constexpr double kSecondTextDy = 16;

bool has_home(const obj_PlayerNPC& s) {
  return eng::is_true(s.hasHome) && eng::instance_exists(s.home);
}

/// The target while it exists and is not used up, else nullptr.
eng::Instance* usable_target(const obj_PlayerNPC& s) {
  eng::Instance* t = s.target == eng::noone ? nullptr : eng::find_active(s.target);
  if (!t) return nullptr;
  if (const auto* flags = dynamic_cast<const NodeFlags*>(t);
      flags && eng::is_true(flags->isThresked))
    return nullptr;
  return t;
}

/// The settler stops and shows its walking look, still.
void stand_still(obj_PlayerNPC& s) {
  s.path_end();
  s.sprite_index = s.spriteWalk;
  s.image_speed = 0;
}

/// The trade's search, chosen by the settler's object; other kinds search for nothing.
void run_trade_search(obj_PlayerNPC& s) {
  using Finder = double (*)(obj_PlayerNPC&);
  const struct {
    eng::ObjectIndex kind;
    Finder find;
  } searches[] = {
      {eng::object_index_of<obj_Lumberjack>(), find_next_tree},
      {eng::object_index_of<obj_Fisherman>(), find_next_fish},
      {eng::object_index_of<obj_Miner>(), find_next_mineableBlock},
      {eng::object_index_of<obj_Farmer>(), find_next_farm},
      {eng::object_index_of<obj_Builder>(), find_next_building},
  };
  for (const auto& search : searches)
    if (s.object_index == search.kind) search.find(s);
}

}  // namespace

// ---- look for a home ----

void obj_StatePlayerNPCLookForHome::events(eng::EventTable<obj_StatePlayerNPCLookForHome>& t) {
  t.alarm(1, &obj_StatePlayerNPCLookForHome::stand);
  t.alarm(0, &obj_StatePlayerNPCLookForHome::look);
}

void obj_StatePlayerNPCLookForHome::create() {
  obj_State::create();
  refreshTime = eng::room_speed;
}

void obj_StatePlayerNPCLookForHome::stand() {
  if (obj_PlayerNPC* s = settler()) stand_still(*s);
}

void obj_StatePlayerNPCLookForHome::look() {
  tick();
  obj_PlayerNPC* s = settler();
  if (!s) return;
  if (!has_home(*s) && s->homeObjectIndex >= 0 && eng::instance_exists(s->homeObjectIndex)) {
    // Every hub is offered the settler in turn; the last that takes it keeps it.
    homeList = scr_obj_to_list(s->homeObjectIndex);
    for (i = 0; i < eng::ds_list_size(homeList); ++i) {
      const auto hub = static_cast<eng::InstanceId>(eng::ds_list_find_value(homeList, i).real());
      scr_attempt_to_add_to_hub(s->id, hub);
    }
    eng::ds_list_destroy(homeList);
    homeList = -1;
  }
  if (has_home(*s)) change_state_to<obj_StatePlayerNPCSeekResource>(s->id, id);
}

// ---- seek a resource ----

void obj_StatePlayerNPCSeekResource::events(eng::EventTable<obj_StatePlayerNPCSeekResource>& t) {
  t.alarm(1, &obj_StatePlayerNPCSeekResource::stand);
  t.alarm(0, &obj_StatePlayerNPCSeekResource::seek);
}

void obj_StatePlayerNPCSeekResource::create() {
  obj_State::create();
  refreshTime = eng::room_speed / 2;
}

void obj_StatePlayerNPCSeekResource::stand() {
  if (obj_PlayerNPC* s = settler()) stand_still(*s);
}

void obj_StatePlayerNPCSeekResource::seek() {
  tick();
  obj_PlayerNPC* s = settler();
  if (!s) return;
  // Its hub gone, it would search from nowhere for ever: it finds another first.
  if (!has_home(*s)) {
    change_state_to<obj_StatePlayerNPCLookForHome>(s->id, id);
    return;
  }
  // A target that still stands (an order's) is taken as it is; the walk tests whether it is spent.
  if (!eng::instance_exists(s->target)) run_trade_search(*s);
  if (auto* t = eng::find_active(s->target)) {
    if (auto* claim = dynamic_cast<NodeClaim*>(t)) claim->isTargeted = s->id;
    change_state_to<obj_StatePlayerNPCGoToResource>(s->id, id);
    return;
  }
  alarm[0] = eng::room_speed * kIdleSearchSeconds;
}

// ---- go to the resource ----

void obj_StatePlayerNPCGoToResource::events(eng::EventTable<obj_StatePlayerNPCGoToResource>& t) {
  t.alarm(2, &obj_StatePlayerNPCGoToResource::replan);
  t.alarm(1, &obj_StatePlayerNPCGoToResource::plan_walk);
  t.alarm(0, &obj_StatePlayerNPCGoToResource::walk);
}

void obj_StatePlayerNPCGoToResource::create() {
  obj_State::create();
  refreshTime = 1;
  pathRefreshTime = eng::room_speed;
  alarm[2] = pathRefreshTime;
}

void obj_StatePlayerNPCGoToResource::plan_walk() {
  obj_PlayerNPC* s = settler();
  if (!s || !eng::instance_exists(s->target)) return;
  scr_find_path(*s, s->target, kTargetOffset, kTargetOffset);
  s->sprite_index = s->spriteWalk;
  s->image_speed = kWalkAnimation;
}

void obj_StatePlayerNPCGoToResource::replan() {
  if (obj_PlayerNPC* s = settler(); s && eng::instance_exists(s->target))
    scr_find_path(*s, s->target, kTargetOffset, kTargetOffset);
  alarm[2] = pathRefreshTime;
}

void obj_StatePlayerNPCGoToResource::walk() {
  tick();
  obj_PlayerNPC* s = settler();
  if (!s) return;
  const eng::Instance* t = usable_target(*s);
  if (!t) {
    // The claim stays: the node's own events release it.
    s->target = eng::noone;
    s->path_end();
    change_state_to<obj_StatePlayerNPCSeekResource>(s->id, id);
    return;
  }
  const double cx = t->x + t->sprite_width() / 2, cy = t->y + t->sprite_height() / 2;
  if (eng::point_distance(s->x, s->y, cx, cy) < s->gatheringRange ||
      eng::collision_point(s->x, s->y, t->id, false, false) != eng::noone) {
    s->path_end();
    change_state_to<obj_StatePlayerNPCGather>(s->id, id);
  }
}

// ---- gather ----

void obj_StatePlayerNPCGather::events(eng::EventTable<obj_StatePlayerNPCGather>& t) {
  t.alarm(1, &obj_StatePlayerNPCGather::begin);
  t.alarm(0, &obj_StatePlayerNPCGather::work);
}

void obj_StatePlayerNPCGather::create() {
  obj_State::create();
  refreshTime = 1;
}

void obj_StatePlayerNPCGather::begin() {
  obj_PlayerNPC* s = settler();
  if (!s) return;
  s->path_end();
  s->sprite_index = s->spriteGather;
  s->image_index = 0;
  s->image_speed = kWalkAnimation;
  s->gathering = 1;
  if (auto* flags = dynamic_cast<NodeFlags*>(eng::find_active(s->target))) flags->beingThresked = 1;
}

void obj_StatePlayerNPCGather::work() {
  tick();
  obj_PlayerNPC* s = settler();
  if (!s) return;
  if (s->resCount > s->resMax) {
    s->gathering = 0;
    scr_deselect_target(*s);
    change_state_to<obj_StatePlayerNPCReturnHome>(s->id, id);
    return;
  }
  const eng::Instance* t = usable_target(*s);
  if (!t) {
    s->target = eng::noone;
    s->gathering = 0;
    change_state_to<obj_StatePlayerNPCSeekResource>(s->id, id);
    return;
  }
  if (eng::collision_circle(s->x, s->y, kStrikeReach, t->id, false, false) == eng::noone) {
    change_state_to<obj_StatePlayerNPCGoToResource>(s->id, id);
    return;
  }
  if (eng::is_true(s->canGather)) scr_thresk_node(s->id, t->id, 0);
}

// ---- return home ----

void obj_StatePlayerNPCReturnHome::events(eng::EventTable<obj_StatePlayerNPCReturnHome>& t) {
  t.alarm(1, &obj_StatePlayerNPCReturnHome::set_off);
  t.alarm(0, &obj_StatePlayerNPCReturnHome::deliver);
}

void obj_StatePlayerNPCReturnHome::create() {
  obj_State::create();
  refreshTime = eng::room_speed / 4;
}

void obj_StatePlayerNPCReturnHome::set_off() {
  obj_PlayerNPC* s = settler();
  if (!s) return;
  s->sprite_index = s->spriteWalk;
  s->image_speed = kWalkAnimation;
  scr_find_path(*s, s->home, kHomeOffsetX, kHomeOffsetY);
  s->gathering = 0;
}

void obj_StatePlayerNPCReturnHome::deliver() {
  tick();
  obj_PlayerNPC* s = settler();
  if (!s) return;
  const eng::Instance* home = s->home == eng::noone ? nullptr : eng::find_active(s->home);
  if (!home) {
    change_state_to<obj_StatePlayerNPCLookForHome>(s->id, id);
    return;
  }
  if (s->distance_to_point(home->x + kHomeMiddle, home->y + kHomeMiddle) >= kDeliveryReach) return;
  s->path_end();
  scr_npc_award_xp(s->id, s->resCount);
  add_to_stock(s->resType, s->resCount);
  add_to_stock(s->resType2, s->resCount2);
  s->textEmitter = floating_resource_text(s->x, s->y, s->resType, s->resCount);
  if (s->resCount2 > 0)
    s->textEmitter = floating_resource_text(s->x, s->y + kSecondTextDy, s->resType2, s->resCount2);
  s->resCount = 0;
  s->resCount2 = 0;
  change_state_to<obj_StatePlayerNPCSeekResource>(s->id, id);
}

}  // namespace game
