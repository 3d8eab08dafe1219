// The settler state machine: the state parent, the change of state, the watcher and the walk out.
#include "settlers/states.h"

#include <cmath>

#include "engine/collision.h"
#include "engine/debug.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "settlers/danger.h"
#include "settlers/player_npc.h"

namespace game {
namespace {

// Steps from a state's creation to its entry action and to its first tick.
constexpr double kEntryDelay = 1;
// One step later than the entry action, so a state has been entered before it first ticks, and its
// creator has time to set the master.
constexpr double kFirstTickDelay = 2;
constexpr double kCellCentre = 16;

// Compares the exact object, so a state derived from `kind` does not match; a state that no longer
// exists gives false.
bool is_state(eng::InstanceId state, eng::ObjectIndex kind) {
  const eng::Instance* s = eng::find_active(state);
  return s && s->object_index == kind;
}

}  // namespace

void obj_State::events(eng::EventTable<obj_State>& t) {
  t.alarm(0, &obj_State::tick);
}

void obj_State::create() {
  master = eng::noone;
  // At 30 steps a second this is 7.5, which the alarm rounds to 8.
  refreshTime = eng::room_speed / 4;
  alarm[0] = kFirstTickDelay;
  alarm[1] = kEntryDelay;
}

void obj_State::tick() {
  if (master == eng::noone || !eng::instance_exists(master)) {
    eng::show_debug_message("Destroying state because master does not exist");
    instance_destroy();
  }
  alarm[0] = refreshTime;
}

obj_PlayerNPC* obj_State::settler() const {
  return eng::as<obj_PlayerNPC>(master);
}

double scr_change_state(eng::InstanceId npc, eng::InstanceId callerState,
                        eng::InstanceId newState) {
  auto* settler = eng::as<obj_PlayerNPC>(npc);
  // Remembered before the field is overwritten, since the old state is destroyed only after the
  // new one is installed.
  const eng::InstanceId old = settler ? settler->state : eng::noone;
  if (settler) settler->state = newState;
  if (auto* fresh = eng::as<obj_State>(newState)) fresh->master = npc;
  if (eng::is_true(callerState) && eng::instance_exists(callerState))
    eng::instance_destroy(callerState);
  // When the caller was the old state it is already gone here, so it is not destroyed twice; a
  // state installed over itself is kept.
  if (old != newState && eng::instance_exists(old)) eng::instance_destroy(old);
  return 0;
}

void obj_StatePlayerNPCAnyState::events(eng::EventTable<obj_StatePlayerNPCAnyState>& t) {
  t.alarm(0, &obj_StatePlayerNPCAnyState::watch);
}

void obj_StatePlayerNPCAnyState::create() {
  obj_State::create();
  // Replaces the parent's value, so it must follow the parent's create(): 30 / 5 gives a tick
  // every 6 steps.
  refreshTime = eng::room_speed / 5;
  dyingObjectIndex = eng::object_index_of<obj_StatePlayerNPCDying>();
  garrisonNPCsObjectIndex = eng::object_index_of<obj_StatePlayerNPCGoToGarrison>();
  runAwayObjectIndex = eng::object_index_of<obj_StatePlayerNPCRunAway>();
  hasHomeObjectIndex = eng::object_index_of<obj_StatePlayerNPCLookForHome>();
}

void obj_StatePlayerNPCAnyState::watch() {
  // This may destroy the watcher when its master is gone; settler() is then null and the next
  // check ends the tick.
  tick();
  obj_PlayerNPC* s = settler();
  if (!s || !eng::is_true(s->live)) return;
  const auto* controller = eng::first<obj_Controller>();
  const eng::ObjectIndex enemy = eng::objects().find("obj_GenericEnemy");
  // The order is the priority. A rule whose state is already installed is passed over rather than
  // ending the search, so a settler in the garrison state with an enemy near still gets the
  // run-away state.
  const struct {
    bool holds;
    eng::ObjectIndex kind;
  } rules[] = {
      {eng::real_le(s->hp, 0), dyingObjectIndex},
      {controller && std::trunc(controller->garrisonNPCs) > 0, garrisonNPCsObjectIndex},
      {enemy >= 0 && eng::collision_circle(s->x + kCellCentre, s->y + kCellCentre, kFleeRadius,
                                           enemy, false, false) != eng::noone,
       runAwayObjectIndex},
      {!eng::is_true(s->hasHome), hasHomeObjectIndex},
  };
  for (const auto& rule : rules) {
    if (!rule.holds || is_state(s->state, rule.kind)) continue;
    // Passes noone as the caller, because naming the watcher there would destroy it.
    scr_change_state(s->id, eng::noone, eng::instance_create(0, 0, rule.kind));
    return;
  }
}

void obj_StatePlayerNPCWalkout::events(eng::EventTable<obj_StatePlayerNPCWalkout>& t) {
  t.alarm(0, &obj_StatePlayerNPCWalkout::wait_for_live);
}

void obj_StatePlayerNPCWalkout::create() {
  obj_State::create();
  // Ticks every step, so the hand-over comes at most one step after the settler turns live.
  refreshTime = 1;
}

void obj_StatePlayerNPCWalkout::wait_for_live() {
  tick();
  if (const obj_PlayerNPC* s = settler(); s && eng::is_true(s->live))
    change_state_to<obj_StatePlayerNPCLookForHome>(s->id, id);
}

}  // namespace game
