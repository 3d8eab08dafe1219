// The hazards of friendly units, fleeing, dying and the corpse.
#include "settlers/danger.h"

#include "engine/collision.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/stock.h"
#include "render/puddles.h"
#include "settlers/player_npc.h"
#include "settlers/states.h"

namespace game {
namespace {

// Takes hit points from friendly units, drives settlers away from enemies and turns dying ones
// into corpses. The hazard functions only lower hp; removing the settler is left to the dying
// state. Both states act from alarms on the unit that settler() returns, and do nothing to it when
// that is null. A corpse is an instance of its own that outlives the unit and runs on its own
// timer.
constexpr double kContactRadius = 20;
constexpr double kFamineBite = 5;
constexpr double kCellCentre = 16;
constexpr double kCorpseSeconds = 60 * 4;
constexpr double kFallAnimation = 0.5;

}  // namespace

void scr_npc_contact(obj_PlayerNPC& self) {
  if (eng::collision_circle(self.x, self.y, kContactRadius, eng::objects().find("obj_Enemy"),
                            false, false) != eng::noone) {
    // The search yields a single id, so three enemies in contact still cost one point.
    self.hp -= 1;
    eng::each<obj_PuddleController>([&](obj_PuddleController&) {
      scr_PUDDLE_Create(self.x, self.y, 0.15, 0.5, self.blood_color, self.spread, 0.1,
                        eng::irandom(self.number - 1) + 1, 0.2);
    });
  }
}

double scr_npc_death(obj_PlayerNPC& self) {
  scr_npc_contact(self);
  // dailyCost doubles as the first-step mark. It is set whether or not there is a famine, so one
  // that starts later does not bite this unit.
  if (!(self.dailyCost > 0.5)) {
    self.dailyCost = 1;
    if (global.Famine > 0.5) self.hp -= kFamineBite;
  }
  return 0;
}

// ---- the corpse ----

void obj_NPCDeath::events(eng::EventTable<obj_NPCDeath>& t) {
  t.alarm(0, &obj_NPCDeath::remove);
}

void obj_NPCDeath::create() {
  // At 30 steps a second this is 30 * 240 = 7200 steps.
  fadeTime = eng::room_speed * kCorpseSeconds;
}

void obj_NPCDeath::animation_end() {
  alarm[0] = fadeTime;
  // A speed of 0 holds the last frame and is also the signal step() waits for before fading.
  image_speed = 0;
  image_index = image_number() - 1;
}

void obj_NPCDeath::step() {
  // With 7200 steps, 3600 of them bring the alpha from 1 to about 0.5.
  if (eng::real_eq(image_speed, 0)) image_alpha -= 1 / fadeTime;
}

eng::InstanceId make_corpse(const eng::Instance& unit, eng::AssetIndex spriteDie) {
  const eng::InstanceId corpse = eng::instance_create<obj_NPCDeath>(unit.x, unit.y);
  if (auto* c = eng::as<obj_NPCDeath>(corpse)) {
    c->sprite_index = spriteDie;
    c->image_speed = kFallAnimation;
    c->image_angle = unit.image_angle;
    c->depth = unit.depth;
  }
  return corpse;
}

// ---- running away ----

void obj_StatePlayerNPCRunAway::events(eng::EventTable<obj_StatePlayerNPCRunAway>& t) {
  t.alarm(1, &obj_StatePlayerNPCRunAway::set_off);
  t.alarm(0, &obj_StatePlayerNPCRunAway::flee);
}

void obj_StatePlayerNPCRunAway::create() {
  obj_State::create();
  refreshTime = 1;
}

void obj_StatePlayerNPCRunAway::set_off() {
  if (obj_PlayerNPC* s = settler()) {
    s->sprite_index = s->spriteWalk;
    s->image_speed = kFallAnimation;
  }
}

void obj_StatePlayerNPCRunAway::flee() {
  tick();
  obj_PlayerNPC* s = settler();
  if (!s) return;
  const eng::ObjectIndex enemy = eng::objects().find("obj_GenericEnemy");
  const double px = s->x + kCellCentre, py = s->y + kCellCentre;
  if (eng::collision_circle(px, py, kFleeRadius, enemy, false, false) == eng::noone) {
    change_state_to<obj_StatePlayerNPCSeekResource>(s->id, id);
    return;
  }
  // The negative speed turns a step towards the enemy into a step away from it.
  if (const eng::Instance* e = eng::find_active(eng::instance_nearest(px, py, enemy)))
    s->mp_potential_step(e->x, e->y, -s->moveSpeed, false);
}

// ---- dying ----

void obj_StatePlayerNPCDying::events(eng::EventTable<obj_StatePlayerNPCDying>& t) {
  t.alarm(1, &obj_StatePlayerNPCDying::die);
}

void obj_StatePlayerNPCDying::die() {
  if (obj_PlayerNPC* s = settler()) {
    // The corpse copies place, angle and depth from the settler, so it is made before the settler
    // is destroyed.
    make_corpse(*s, s->spriteDie);
    add_to_stock("population", -1);
    eng::instance_destroy(s->id);
  }
  if (eng::instance_exists(id)) instance_destroy();
}

}  // namespace game
