// The root of every object class of the game. It holds the few variables the game may set on any
// instance (the frozen alarms that pausing keeps) and what each family does to pause.
#pragma once

#include "engine/instance.h"
#include "engine/value.h"

namespace game {

class GameObject : public eng::Instance {
 public:
  /// The twelve alarms saved by pausing, as an array value; undefined until an instance is frozen
  /// or declares it.
  eng::Value alarmCnt;

  /// Pausing, after every active instance's alarms are frozen: stops what the engine would keep
  /// moving on its own (a path, a shot's speed, an animation). A family that stops something
  /// overrides it; the state it keeps to resume from is its own.
  virtual void pause_freeze() {}
  /// Resuming, after every active instance's alarms came back: gives back what pause_freeze
  /// stopped.
  virtual void pause_thaw() {}
};

}  // namespace game
