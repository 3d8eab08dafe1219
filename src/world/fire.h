// Fire emitters and geysers: scenery that streams particles. A fire carries a warm static light
// and goes out once the rubble it was placed on is gone; a geyser steams from its middle.
#pragma once

#include "engine/ids.h"
#include "engine/object.h"
#include "lighting/lights.h"
#include "world/barrier.h"

namespace game {

/// An invisible burning spot over its 32-pixel square. It does no damage and plays no sound.
class obj_FireEmitter : public obj_LightParent {
 public:
  int fireEmitter = -1;   ///< flames, in P_System
  int smokeEmitter = -1;  ///< smoke, in P_System
  eng::InstanceId rubble = eng::noone;  ///< the rubble it burns on, found at creation
  double color = 0;
  eng::AssetIndex sprite = -1;  ///< the light's shape
  double light = -1;            ///< the lighting library's light

  double held_light() const override { return light; }
  void create() override;
  void destroy() override;
  /// The emitters go; the lighting library drops the light itself.
  void room_end() override;
  static void events(eng::EventTable<obj_FireEmitter>& t);
  /// Alarm 0, once a second: out once its rubble is gone.
  void check_rubble();

 private:
  void free_emitters();
};

/// A steaming vent. Its Create and Destroy replace the barrier's: it is in no path grid and casts
/// no shadow, though barrier searches find it.
class obj_Geyser : public obj_Barrier {
 public:
  int smokeEmitter = -1;

  void create() override;
  void destroy() override;
  void room_end() override;
};

}  // namespace game
