// The root of every object class of the game. It holds the few variables the game may set on any
// instance: the frozen alarms that pausing keeps.
#pragma once

#include "engine/instance.h"
#include "engine/value.h"

namespace game {

class GameObject : public eng::Instance {
 public:
  /// The twelve alarms saved by pausing, as an array value; undefined until an instance is frozen
  /// or declares it.
  eng::Value alarmCnt;
};

}  // namespace game
