// The level's own riflemen: guards placed by rooms and reinforcements sent by missions.
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "hud/info_box.h"
#include "lighting/flashlight.h"
#include "lighting/glr.h"
#include "settlers/danger.h"
#include "soldiers/soldiers.h"

namespace game {

void obj_PlayerSoldierProp::create() {
  // The structure parent's Create only: no settler states, following, fog or barracks search.
  obj_Structure::create();
  set_up(eng::room_speed * 10);
  // Its torch answers to the day cycle, not to the commander's switch.
  if (auto* torch = eng::as<obj_Flashlight>(flashlight)) glr_light_set_active(torch->light, 1);
  hasHome = 1;
  home = eng::noone;
  soldierType = 0;
  scr_specify_psoldier(id, 0);
  image_speed = 0;
  centre_box_picture();
}

void obj_PlayerSoldierProp::fields(eng::FieldTable<obj_PlayerSoldierProp>& t) {
  using Own = double obj_PlayerSoldierProp::*;
  t.field("targetPriority", static_cast<Own>(&obj_Structure::targetPriority));
  t.field("startHealth", static_cast<Own>(&obj_Barrier::startHealth));
  t.field("hp", static_cast<Own>(&obj_Barrier::hp));
  t.field("attack", static_cast<Own>(&obj_PlayerSoldierProp::attack));
}

void obj_PlayerSoldierProp::step() {
  obj_Structure::step();
  if (eng::is_true(global.Paused)) return;
  upkeep_target();
  scr_npc_contact(*this);
  if (hp < 1) {
    // The level's soldier was never one of the colony's people.
    make_corpse(*this, spriteDie);
    instance_destroy();
  }
}

void obj_PlayerSoldierProp::destroy() {
  for (eng::InstanceId part : {healthBar, infoBox})
    if (eng::instance_exists(part)) eng::instance_destroy(part);
  destroy_skills(*this);
  free_routes();  // its walks home
}

void obj_PlayerSoldierProp::draw() {
  const eng::Instance* aim = target_while_enemy_near();
  draw_facing(aim);
  // It keeps facing where it last aimed once the enemy is gone.
  if (aim) direction = image_angle;
}

}  // namespace game
