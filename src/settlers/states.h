// The state instances that drive a settler. Each settler holds its current state (`state`) and a
// watcher (`stateAny`); a state ticks from its own alarms and acts on its `master`, and changing
// state installs a new instance and destroys the old one.
#pragma once

#include "engine/ids.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "game/game_object.h"

namespace game {

class obj_PlayerNPC;

/// The parent of the settler states: its entry action (alarm 1) runs one step after its creation,
/// its first tick (alarm 0) two steps after and then every `refreshTime` steps. A child's tick
/// runs `tick()` first; a state whose master is gone destroys itself there.
class obj_State : public GameObject {
 public:
  eng::InstanceId master = eng::noone;  ///< the settler it drives; set by its creator at once
  double refreshTime = 7.5;             ///< steps between ticks (an alarm rounds it)

  void create() override;
  static void events(eng::EventTable<obj_State>& t);
  /// The inherited tick: self-destruction without a master, then the next tick armed.
  void tick();
  /// The master while it exists, else nullptr.
  obj_PlayerNPC* settler() const;
};

/// Watches its settler six times a second and, once it is live, installs the first of dying,
/// going into the garrison, running away or looking for a home whose reason holds and which is
/// not its state already. It is never replaced itself.
class obj_StatePlayerNPCAnyState : public obj_State {
 public:
  eng::ObjectIndex dyingObjectIndex = eng::noone;
  eng::ObjectIndex garrisonNPCsObjectIndex = eng::noone;
  eng::ObjectIndex runAwayObjectIndex = eng::noone;
  eng::ObjectIndex hasHomeObjectIndex = eng::noone;

  void create() override;
  static void events(eng::EventTable<obj_StatePlayerNPCAnyState>& t);
  void watch();
};

/// Waits, ticking every step, until the walk out of the spawn point ends, then hands over to
/// looking for a home.
class obj_StatePlayerNPCWalkout : public obj_State {
 public:
  void create() override;
  static void events(eng::EventTable<obj_StatePlayerNPCWalkout>& t);
  void wait_for_live();
};

/// Finds a hub of the settler's home kind with room, offering the settler to every such hub in
/// turn (the last that takes it keeps it), and hands over to seeking work once it has a home.
class obj_StatePlayerNPCLookForHome : public obj_State {
 public:
  eng::DsId homeList = -1;  ///< the candidate hubs, made and destroyed within one tick
  double i = 0;             ///< the index into homeList

  void create() override;
  static void events(eng::EventTable<obj_StatePlayerNPCLookForHome>& t);
  void stand();
  void look();
};

/// Chooses a work target by the settler's trade (or keeps one an order gave), claims it and
/// walks to it; with nothing found it searches again five seconds later.
class obj_StatePlayerNPCSeekResource : public obj_State {
 public:
  void create() override;
  static void events(eng::EventTable<obj_StatePlayerNPCSeekResource>& t);
  void stand();
  void seek();
};

/// Walks to the target, planning the walk again every second (alarm 2), and starts work on
/// arrival; a target gone or used up sends the settler back to seeking.
class obj_StatePlayerNPCGoToResource : public obj_State {
 public:
  double pathRefreshTime = 30;  ///< steps between two plannings of the walk

  void create() override;
  static void events(eng::EventTable<obj_StatePlayerNPCGoToResource>& t);
  void plan_walk();
  void replan();
  void walk();
};

/// Stands at the target and strikes it whenever the settler may, until the load is full (then
/// home), the target is gone or used up (then seek) or out of reach (then walk to it again).
class obj_StatePlayerNPCGather : public obj_State {
 public:
  void create() override;
  static void events(eng::EventTable<obj_StatePlayerNPCGather>& t);
  void begin();
  void work();
};

/// Walks home once and, within 64 pixels of the hub's middle, delivers the loads into the stock
/// for experience, then seeks work again.
class obj_StatePlayerNPCReturnHome : public obj_State {
 public:
  void create() override;
  static void events(eng::EventTable<obj_StatePlayerNPCReturnHome>& t);
  void set_off();
  void deliver();
};

/// Steps the settler away from the nearest data-driven enemy, every step, until none is within
/// 120 pixels, then hands over to seeking work.
class obj_StatePlayerNPCRunAway : public obj_State {
 public:
  void create() override;
  static void events(eng::EventTable<obj_StatePlayerNPCRunAway>& t);
  void set_off();
  void flee();
};

/// Sends the settler to the nearest town hall, lets it in within 48 pixels while the alarm is on,
/// and once the alarm is off and it has walked clear of the building, hands it to seeking work.
class obj_StatePlayerNPCGoToGarrison : public obj_State {
 public:
  void create() override;
  static void events(eng::EventTable<obj_StatePlayerNPCGoToGarrison>& t);
  void set_off();
  void shelter();
};

/// One step after its creation the settler leaves its corpse, leaves the population and is
/// destroyed.
class obj_StatePlayerNPCDying : public obj_State {
 public:
  static void events(eng::EventTable<obj_StatePlayerNPCDying>& t);
  void die();
};

/// Installs `newState` as the settler's state (its master the settler), then destroys
/// `callerState` (unless it is noone) and the old state, each only while it still exists.
/// Returns 0.
double scr_change_state(eng::InstanceId npc, eng::InstanceId callerState, eng::InstanceId newState);

/// A new state of `State` at (0, 0) installed on the settler in place of its state; `caller` is
/// destroyed with it (noone for the watcher).
template <class State>
void change_state_to(eng::InstanceId npc, eng::InstanceId caller);

}  // namespace game

#include "engine/runtime.h"

namespace game {
template <class State>
void change_state_to(eng::InstanceId npc, eng::InstanceId caller) {
  scr_change_state(npc, caller, eng::instance_create<State>(0, 0));
}
}  // namespace game
