// The root of every object class of the game. It holds the few variables the game may set on any
// instance (the frozen alarms that pausing keeps), what each family does to pause, and the
// questions other families ask of an instance whatever its kind, which each family answers for
// its own.
#pragma once

#include "engine/instance.h"
#include "engine/value.h"

namespace game {

struct HudReadings;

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
  /// Its hit points, which skills and heals change; nullptr for a kind that has none.
  virtual double* hit_points() { return nullptr; }
  /// Its full hit points; 0 for a kind that has none.
  virtual double full_health() const { return 0; }
  /// Its side (0 the player); -1 for a kind that belongs to none.
  virtual double side() const { return -1; }
  /// 1 when its position is its sprite's centre rather than its top-left corner; 0 by default.
  virtual double centred_origin() const { return 0; }
  /// What its info box and health bar show of it: a kind fills what it has and leaves the rest
  /// at the readings' defaults, which are those of a kind with no box.
  virtual void read_hud(HudReadings& /*readings*/) const {}
};

}  // namespace game
