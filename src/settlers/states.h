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

/// A state of the work cycle, of danger or of the garrison, ticking at its own rate.
/// Stand-in: what each does on its ticks comes with the work cycle, danger and the garrison; until
/// then they only hold the settler, except dying.
/// `TicksPerSecond` 0 ticks every step.
template <int TicksPerSecond>
class obj_TimedState : public obj_State {
 public:
  void create() override {
    obj_State::create();
    refreshTime = TicksPerSecond == 0 ? 1 : eng::room_speed / TicksPerSecond;
  }
};

inline constexpr int kEveryStep = 0;

class obj_StatePlayerNPCLookForHome : public obj_TimedState<1> {};
class obj_StatePlayerNPCSeekResource : public obj_TimedState<2> {};
class obj_StatePlayerNPCGoToResource : public obj_TimedState<kEveryStep> {};
class obj_StatePlayerNPCGather : public obj_TimedState<kEveryStep> {};
class obj_StatePlayerNPCReturnHome : public obj_TimedState<4> {};
class obj_StatePlayerNPCRunAway : public obj_TimedState<kEveryStep> {};
class obj_StatePlayerNPCGoToGarrison : public obj_TimedState<4> {};

/// Stand-in: the corpse, the death sound and the fall come with danger and dying; until then the
/// settler leaves the population and is destroyed at the first tick.
class obj_StatePlayerNPCDying : public obj_TimedState<4> {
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
