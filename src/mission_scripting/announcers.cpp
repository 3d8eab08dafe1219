// Announcers.
#include "mission_scripting/announcers.h"

#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "missions/tutorial_pane.h"

namespace game {

void obj_DisplayFirstNight::create() {
  tutText =
      "Night is here! Hit 'G' to sound the alarm and send your workers into the shelter!  Press "
      "'G' again to send them back out.";
}

void obj_DisplayFirstNight::step() {
  if (eng::is_true(global.Day)) return;
  scr_spawn_tutorial_pane(tutText, eng::noone, eng::room_speed * 10, eng::room_speed);
  instance_destroy();
}

}  // namespace game
