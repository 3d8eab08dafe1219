// The older Zezeru shaman: keeps a warrior or gunner as its companion and restores the weakest
// living member of its battalion to full health.
#include "enemies/battalion_membership.h"
#include "enemies/older_enemies.h"
#include "engine/collision.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/particles.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/instance_helpers.h"
#include "game/sound.h"
#include "hud/info_box.h"
#include "soldiers/soldiers.h"
#include "world/barrier.h"

namespace game {
namespace {
constexpr double kHealParticles = 20;
constexpr double kRetrySeconds = 0.5;
constexpr double kHealEverySeconds = 2;
}  // namespace

void obj_ZezeruShaman::events(eng::EventTable<obj_ZezeruShaman>& t) {
  t.alarm(0, &obj_ZezeruShaman::growl);
  t.alarm(1, &obj_ZezeruShaman::heal_check);
  t.alarm(2, &obj_ZezeruShaman::change_path);
  t.alarm(6, &obj_ZezeruShaman::idle);
  t.collision<obj_PlayerSoldier>(&obj_ZezeruShaman::met_soldier);
}

void obj_ZezeruShaman::create() {
  obj_Enemy::create();
  headImage = 0;
  bodyImage = 1;
  headFallDir = 0;
  canShoot = 1;
  range = 200;
  fireRate = eng::room_speed * kHealEverySeconds;
  scr_setup_enemy(*this, 10, 4, 30, true);
  title = "Zezeru Shaman";
  desc = "Zezeru Healing Unit";
  eng::set(infoBox, &obj_SelectedInfoBox::spriteCentered, 1.0);
  alarm[1] = eng::room_speed;
  faction = 2;
  class_ = 2;
  release_target();  // the set-up's ranking: a shaman holds its own side
  target = id;
  choose_companion();
}

void obj_ZezeruShaman::destroy() {
  obj_Enemy::destroy();
  path_end();
}

void obj_ZezeruShaman::choose_companion() {
  const eng::ObjectIndex warriors = eng::object_index_of<obj_ZezeruMelee>();
  const eng::ObjectIndex gunners = eng::object_index_of<obj_ZezeruRanged>();
  if (eng::instance_exists(warriors)) target = eng::instance_nearest(x, y, warriors);
  if (eng::instance_exists(gunners)) {
    const eng::InstanceId gunner = eng::instance_nearest(x, y, gunners);
    target = target == eng::noone ? gunner : scr_nearest_of(*this, target, gunner);
  }
}

// The weakest living member by hit points, not by what it lacks; among equals the one nearest
// the front of the battalion's list. A member killed since its last step is still listed and
// would be the weakest of all, so the dead are passed over.
void obj_ZezeruShaman::heal_check() {
  canShoot = 1;
  batQueue = eng::ds_priority_create();
  if (const auto* b = eng::as<BattalionFields>(battalion);
      b && eng::ds_exists(b->unitList, eng::ds_type_list)) {
    for (int i = 0; i < eng::ds_list_size(b->unitList); ++i) {
      const auto member = static_cast<eng::InstanceId>(eng::ds_list_find_value(b->unitList, i).real());
      if (eng::Instance* m = eng::find_active(member))
        if (const double* memberHp = hp_of(*m); memberHp && *memberHp > 0)
          eng::ds_priority_add(batQueue, member, *memberHp);
    }
  }
  release_target();
  target = eng::ds_priority_empty(batQueue)
               ? eng::noone
               : static_cast<eng::InstanceId>(eng::ds_priority_find_min(batQueue).real());
  eng::ds_priority_destroy(batQueue);

  eng::Instance* member = eng::find_active(target);
  double* memberHp = member ? hp_of(*member) : nullptr;
  if (memberHp && eng::collision_circle(x, y, range, target, false, false) != eng::noone &&
      hp > 0 &&
      eng::collision_line(x, y, member->x, member->y, eng::object_index_of<obj_RockWall>(), false,
                          false) == eng::noone &&
      *memberHp < start_health_of(*member)) {
    *memberHp = start_health_of(*member);
    eng::part_particles_create(global.P_System, member->x, member->y, global.Part_ZezeruHeal,
                               kHealParticles);
    image_angle = eng::point_direction(x, y, member->x, member->y);
    canShoot = 0;
    alarm[1] = fireRate;
    return;
  }
  alarm[1] = eng::room_speed * kRetrySeconds;
}

// Its dying and walking go on while the game is paused and before a path was found.
void obj_ZezeruShaman::step() {
  if (may_act() && hp > 0 && (!eng::instance_exists(target) || target == id)) choose_companion();
  if (hp < 1) {
    if (first_dying_step()) {
      bleed();
      lose_head();
      pay_gold();
      scr_zezeru_death_sound();
      scr_remove_from_battalion(id, battalion);
    }
    dying_step();
  } else {
    walk();
  }
  if (deathTimer <= 0) instance_destroy();
  obj_Enemy::step();
}

void obj_ZezeruShaman::draw() {
  if (eng::real_eq(canShoot, 1)) image_angle = direction;  // it faces the one it healed
  draw_body_and_head(sprite_index, bodyImage, sprite_index, headImage);
}

}  // namespace game
