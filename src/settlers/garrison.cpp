// The garrison: settlers shelter in the nearest town hall while the alarm sounds.
#include "settlers/garrison.h"

#include <cmath>

#include "economy/hubs.h"
#include "engine/collision.h"
#include "engine/math.h"
#include "engine/motion.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/sound.h"
#include "settlers/paths.h"
#include "settlers/player_npc.h"
#include "settlers/states.h"
#include "world/node_flags.h"

namespace game {
namespace {

constexpr double kCellCentre = 16;
/// The walk aims at the middle of a town hall's lower edge.
constexpr double kDoorX = 48, kDoorY = 96;
/// Pixels from the settler's point within which a town hall lets it in, and within which one
/// still holds it while it walks out.
constexpr double kEntryReach = 48, kClearReach = 16;
constexpr double kInsideDepth = 1200;
/// Most trades' depth, which a settler takes when it comes out.
constexpr double kOutsideDepth = 150;
constexpr double kWalkoutLength = 68;
constexpr double kFullPathSpeed = 100;
constexpr double kWalkAnimation = 0.5;

bool alarm_on() {
  const auto* c = eng::first<obj_Controller>();
  return c && std::trunc(c->garrisonNPCs) > 0;
}

bool any_town_hall() {
  return eng::instance_exists(eng::object_index_of<obj_TownHall>());
}

eng::InstanceId town_hall_touching(const obj_PlayerNPC& s, double reach) {
  return eng::collision_circle(s.x + kCellCentre, s.y + kCellCentre, reach,
                               eng::object_index_of<obj_TownHall>(), false, false);
}

eng::InstanceId nearest_town_hall(const obj_PlayerNPC& s) {
  return eng::instance_nearest(s.x + kCellCentre, s.y + kCellCentre,
                               eng::object_index_of<obj_TownHall>());
}

}  // namespace

void scr_toggle_garrison() {
  if (!any_town_hall()) return;
  obj_Controller* c = eng::first<obj_Controller>();
  if (!c) return;
  const bool was_on = eng::is_true(c->garrisonNPCs);
  c->garrisonNPCs = was_on ? 0 : 1;
  if (was_on) {
    eng::each<obj_PlayerNPC>([](obj_PlayerNPC& s) { scr_exit_garrison(s); });
  } else {
    scr_play_sound(sound_asset("sfx_Alarm"), false);
  }
}

double scr_exit_garrison(obj_PlayerNPC& self) {
  if (!eng::is_true(self.garrisoned)) return 0;
  if (auto* hall = eng::as<obj_TownHall>(nearest_town_hall(self))) hall->occupancy -= 1;
  self.garrisoned = 0;
  self.depth = kOutsideDepth;
  // A settler comes out as a recruit does: straight down out of the building's middle.
  if (self.walkoutPath != eng::noone && eng::path_exists(self.walkoutPath))
    eng::path_delete(self.walkoutPath);
  self.walkoutPath = eng::path_add();
  eng::path_add_point(self.walkoutPath, 0, 0, kFullPathSpeed);
  eng::path_add_point(self.walkoutPath, 0, kWalkoutLength, kFullPathSpeed);
  eng::path_set_closed(self.walkoutPath, false);
  self.path_start(self.walkoutPath, self.moveSpeed, 0, false);
  return 0;
}

void obj_StatePlayerNPCGoToGarrison::events(eng::EventTable<obj_StatePlayerNPCGoToGarrison>& t) {
  t.alarm(1, &obj_StatePlayerNPCGoToGarrison::set_off);
  t.alarm(0, &obj_StatePlayerNPCGoToGarrison::shelter);
}

void obj_StatePlayerNPCGoToGarrison::create() {
  obj_State::create();
  refreshTime = eng::room_speed / 4;
}

void obj_StatePlayerNPCGoToGarrison::set_off() {
  obj_PlayerNPC* s = settler();
  if (!s || !any_town_hall()) return;
  s->gathering = 0;
  s->townHall = nearest_town_hall(*s);
  scr_find_path(*s, s->townHall, kDoorX, kDoorY);
  s->sprite_index = s->spriteWalk;
  s->image_speed = kWalkAnimation;
  // Called away from work, it leaves its target to the others.
  if (auto* claim = dynamic_cast<NodeClaim*>(eng::find_active(s->target))) claim->isTargeted = 0;
  s->target = eng::noone;
}

void obj_StatePlayerNPCGoToGarrison::shelter() {
  tick();
  obj_PlayerNPC* s = settler();
  if (!s) return;
  const bool on = alarm_on(), standing = any_town_hall();
  if (on && standing && town_hall_touching(*s, kEntryReach) != eng::noone) {
    if (auto* hall = eng::as<obj_TownHall>(nearest_town_hall(*s))) {
      s->x = hall->x + hall->sprite_width() / 2;
      s->y = hall->y + hall->sprite_height() / 2;
      // Counted once on entering, not at every look round while inside.
      if (!eng::is_true(s->garrisoned)) hall->occupancy += 1;
    }
    s->garrisoned = 1;
    s->depth = kInsideDepth;
    s->image_speed = 0;
    s->path_end();
  }
  if (!standing || (!on && town_hall_touching(*s, kClearReach) == eng::noone)) {
    scr_exit_garrison(*s);
    change_state_to<obj_StatePlayerNPCSeekResource>(s->id, id);
  }
}

}  // namespace game
