// The root of every object class of the game. It holds the few variables the game may set on any
// instance (the frozen alarms that pausing keeps), what each family does to pause, and the
// questions other families ask of an instance whatever its kind, which each family answers for
// its own.
#pragma once

#include <array>
#include <memory>

#include "engine/instance.h"

namespace game {

struct HudReadings;

/// The twelve alarms a pause keeps, in a block of their own made when first kept: most instances
/// are never frozen, while a crowd's health bars and info boxes keep theirs from birth.
class FrozenAlarms {
 public:
  bool held() const { return m_steps != nullptr; }
  /// Keeps every alarm of the instance as it stands.
  void keep(const eng::Instance& inst) {
    if (!m_steps) m_steps = std::make_unique<Steps>();
    for (int i = 0; i < eng::kAlarmCount; ++i) (*m_steps)[i] = inst.alarm[i];
  }
  /// Alarm i as kept; -1 (off) when none are held.
  double operator[](int i) const { return m_steps ? (*m_steps)[i] : -1; }
  /// Keeps `steps` for alarm i; the others are off when none were held.
  void set(int i, double steps) {
    if (!m_steps) {
      m_steps = std::make_unique<Steps>();
      m_steps->fill(-1);
    }
    (*m_steps)[i] = steps;
  }

 private:
  using Steps = std::array<double, eng::kAlarmCount>;
  std::unique_ptr<Steps> m_steps;
};

class GameObject : public eng::Instance {
 public:
  /// The twelve alarms saved by pausing; none until an instance is frozen or declares them.
  FrozenAlarms alarmCnt;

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
