// Unit orders and the garrison alarm.
#include "settlers/orders.h"

#include "engine/input.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/sound.h"
#include "hud/text_emitter.h"

namespace game {

double scr_set_target(eng::InstanceId unit) {
  if (!eng::instance_exists(unit)) return -1;
  // Stand-in: the trades do not seek targets yet, so no kind of unit takes one.
  return -1;
}

double scr_set_target_for_npc(eng::InstanceId unit, double x, double y) {
  if (unit == eng::noone || !eng::instance_exists(unit)) return -1;
  // Stand-in: soldiers, heroes and workers do not take orders yet; only the marker and the end of
  // the order mode are done.
  eng::instance_create<obj_SetTarget>(x, y);
  eng::set(eng::object_index_of<obj_Controller>(), &obj_Controller::cursorMode, 0.0);
  return 0;
}

double scr_play_command_sfx(eng::InstanceId unit) {
  if (!eng::instance_exists(unit)) return -1;
  // Stand-in: no unit carries its list of acknowledgements yet.
  return -1;
}

void scr_toggle_garrison() {
  const eng::ObjectIndex town_hall = eng::objects().find("obj_TownHall");
  if (town_hall < 0 || !eng::instance_exists(town_hall)) return;
  obj_Controller* c = eng::first<obj_Controller>();
  if (!c) return;
  c->garrisonNPCs = eng::is_true(c->garrisonNPCs) ? 0 : 1;
  if (eng::is_true(c->garrisonNPCs)) scr_play_sound(sound_asset("sfx_Alarm"), false);
  // Stand-in: units do not take shelter yet, so ending the alarm has no one to send out.
}

}  // namespace game
