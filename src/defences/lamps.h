// The lamps that only light the map, and their colour cycle.
#pragma once

#include "construction/structure.h"
#include "engine/ids.h"
#include "engine/object.h"

namespace game {

/// A lamp: a structure that only lights the map, lit from the step after its creation until it
/// falls, by day and by night; its info box cycles its colour.
/// Its info box's "Change Color" button gives the command "btnLightToggleColor".
class obj_Lamp : public obj_PlayerStructure {
 public:
  double colorIndex = 0;  ///< the place in the colour cycle, 0 to 6
  void step() override;
  void destroy() override;

 protected:
  /// The lamp's settings after the parent's create: its light's intensity and scale, its health.
  void set_up(double intensity, double fogMod, double health);
  void light_up();  ///< alarm 0
};

/// The lantern: a small warm light.
class obj_SmallLight : public obj_Lamp {
 public:
  void create() override;
  static void events(eng::EventTable<obj_SmallLight>& t) { t.alarm(0, &obj_SmallLight::light_up); }
};

/// The street lamp: a large white light.
class obj_StreetLamp : public obj_Lamp {
 public:
  void create() override;
  static void events(eng::EventTable<obj_StreetLamp>& t) { t.alarm(0, &obj_StreetLamp::light_up); }
};

/// Moves every lamp `lamp` names one place on in the colour cycle of seven (white, then red,
/// aqua, yellow, purple, green and fuchsia); a save's lamp is restored by as many calls as its
/// saved place.
void scr_light_next_color(eng::InstanceId lamp);

}  // namespace game
