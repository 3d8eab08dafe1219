// Pressure plates and hidden doors.
#include "mission_scripting/pressure_plate.h"

namespace game {

void obj_PressurePlate::create() {
  down = 0;
  target = eng::noone;
  // Frame 0 shows the plate up and frame 1 down, so it must not animate by itself.
  image_speed = 0;
}

void obj_PressurePlate::step() {}

void obj_PressurePlate::fields(eng::FieldTable<obj_PressurePlate>& t) {
  t.field("target", &obj_PressurePlate::target);
}

void hidden_door::create() {
  // Asked for and last applied start equal, so no change is pending.
  hidden = 0;
  isHidden = 0;
}

void hidden_door::step() {}

void hidden_door::fields(eng::FieldTable<hidden_door>& t) { t.field("hidden", &hidden_door::hidden); }

}  // namespace game
