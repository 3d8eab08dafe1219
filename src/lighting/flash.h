// Bursts of light where a gun fires, a turret shoots, a projectile hits or something explodes.
#pragma once

#include "engine/ids.h"
#include "engine/object.h"
#include "lighting/lights.h"

namespace game {

/// What both flashes share: a small companion obj_Light where the flash was made, gone again with
/// the flash 5 to 8 steps later. The flash owns no library light itself, does nothing each step,
/// draws nothing and reads none of its image variables, so a creator's scales and alpha change
/// nothing of the burst.
class FlashBurst : public obj_Light {
 public:
  eng::InstanceId light = eng::noone;  ///< the companion obj_Light (hides obj_Light::light)

  void create() override;
  void destroy() override;
  void step() override {}
  void draw() override {}
  /// Nothing of the library to free: the companion frees its own light.
  void cleanup() override {}
  template <class T>
  static void events(eng::EventTable<T>& t) {
    t.alarm(0, &FlashBurst::expire);
  }
  void expire() { instance_destroy(); }

 protected:
  /// The companion's size one step after creation, and its reveal factor in the fog of war.
  virtual double companion_size() const = 0;
};

/// The flash of shots, turret fire, projectile hits and explosions.
class obj_Flash : public FlashBurst {
 protected:
  double companion_size() const override { return 0.5; }
};

/// The same burst with a smaller light, meant for mining hits.
class obj_MiningFlash : public FlashBurst {
 protected:
  double companion_size() const override { return 0.1; }
};

}  // namespace game
