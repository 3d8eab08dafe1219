// Pressure plates and hidden doors.
#include "mission_scripting/pressure_plate.h"

#include "engine/collision.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "game/instance_helpers.h"
#include "player/player.h"

namespace game {

void obj_PressurePlate::create() {
  down = 0;
  target = eng::noone;
  image_speed = 0;
}

// The plate's edge, five pixels all round, is dead: only what reaches inside presses it. It
// writes its door's flag every step, so the door follows the plate whatever else sets it.
void obj_PressurePlate::step() {
  const double l = x + 5, t = y + 5, r = x + sprite_width() - 5, b = y + sprite_height() - 5;
  const bool pressed =
      eng::collision_rectangle(l, t, r, b, eng::object_index_of<obj_Player>(), false, true) !=
          eng::noone ||
      eng::collision_rectangle(l, t, r, b, eng::objects().find("obj_MoveableStone"), false,
                               true) != eng::noone;
  down = pressed ? 1 : 0;
  image_index = pressed ? 1 : 0;
  if (auto* door = eng::as<hidden_door>(target)) door->hidden = pressed ? 1 : 0;
}

void obj_PressurePlate::fields(eng::FieldTable<obj_PressurePlate>& t) {
  t.field("target", &obj_PressurePlate::target);
}

void hidden_door::create() {
  hidden = 0;
  isHidden = 0;
}

// Opening takes out the blocks whose corner lies inside the door; closing brings back everything
// asleep in its rectangle.
void hidden_door::step() {
  if (eng::real_eq(hidden, isHidden)) return;
  if (eng::real_eq(hidden, 1)) instance_deactivate_objects_in_region(eng::objects().find("obj_Block"), id);
  if (eng::real_eq(hidden, 0)) eng::instance_activate_region(x, y, sprite_width(), sprite_height(), true);
  isHidden = hidden;
}

void hidden_door::fields(eng::FieldTable<hidden_door>& t) { t.field("hidden", &hidden_door::hidden); }

}  // namespace game
