// The commander's timers (footsteps, regeneration, fog, follower spots), his mouse and F1 orders,
// the two contacts that hurt or disarm him, and his drawing.
#include "construction/build_mode.h"
#include "engine/assets.h"
#include "engine/collision.h"
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/globals.h"
#include "game/instance_helpers.h"
#include "game/named_instance.h"
#include "game/sound.h"
#include "player/area_effects.h"
#include "player/player.h"
#include "player/weapons.h"
#include "render/fog_of_war.h"
#include "render/path_tiles.h"
#include "soldiers/soldiers.h"
#include "world/gathering.h"

namespace game {
namespace {

// Four timer handlers here re-arm their own alarms, each on its last step, so a handler that
// returned early would stop its timer. They share stepX and stepY, his position at the last
// footstep: footstep_tick moves it, and the fog and follower timers compare against it to skip
// work while he stands still. Both firing handlers, for the press and for the held button, pass
// through may_fire first. Drawing also sets image_angle, which later decides where a carried stone
// lands.
constexpr double kRegenSeconds = 5;       // between two regeneration ticks, before the boosts
constexpr double kRegenCeiling = 100;     // regeneration stops below this, whatever maxHealth is
constexpr double kFollowerDistance = 64;  // pixels from the commander
constexpr double kFollowerFan = 20;       // degrees between neighbouring spots
constexpr double kPulseDamage = 15;
constexpr double kPulseRoll = 20;    // irandom(20) against the armour
constexpr double kStoneAhead = 9;    // pixels: where a carried stone is put down
constexpr double kShadowOffset = 3;  // pixels left and down
constexpr double kShadowAlpha = 0.5;
constexpr double kWoundTintAlpha = 0.5;  // at zero health

// May be null, and callers differ on that: may_fire refuses to fire without a controller, while
// draw treats it as a game not lost.
const obj_Controller* controller() {
  return eng::first<obj_Controller>();
}

// Derived objects count too, so one parent name covers a whole family. An unknown name gives
// false.
bool under_mouse(const char* object) {
  const eng::ObjectIndex obj = eng::objects().find(object);
  return obj >= 0 &&
         eng::collision_point(eng::mouse_x(), eng::mouse_y(), obj, false, false) != eng::noone;
}

bool sprinting(const obj_Player& self) {
  return self.sprite_index == eng::asset_get_index("spr_PlayerSprinting");
}

}  // namespace

bool obj_Player::moved_since_footstep() const {
  return eng::real_ne(x, stepX) || eng::real_ne(y, stepY);
}

void obj_Player::footstep_tick() {
  if (moved_since_footstep()) {
    scr_footsteps_sound(*this);
    alarm[1] = eng::room_speed / moveSpeed;  // quicker steps at a faster walk
    stepX = x;
    stepY = y;
  } else {
    alarm[1] = eng::room_speed / 2;
  }
}

void obj_Player::regenerate() {
  // With a rate of 1, health 98 rises to 99 and stays there, since 99 < 99 fails. From there up to
  // maxHealth nothing changes (150 of 200 stays 150); 120 of 100 is cut to 100.
  if (eng::real_lt(global.Health, kRegenCeiling - regenRate)) {
    global.Health += regenRate;
  } else if (eng::real_ge(global.Health, maxHealth)) {
    global.Health = maxHealth;
  }
  double period = kRegenSeconds;
  if (eng::is_true(eng::get(eng::object_index_of<obj_PlayerUpgradesController>(),
                            &obj_PlayerUpgradesController::hasRegenBoost1)))
    period -= 1;
  if (scr_is_over_healing_path(*this)) period -= 1;
  // At 30 steps a second this is 150 steps without boosts, 120 with one and 90 with both.
  alarm[3] = period * eng::room_speed;
}

void obj_Player::fog_tick() {
  if (moved_since_footstep()) scr_FOW_Update(*this, x, y);
  alarm[4] = eng::room_speed / 3;
}

void obj_Player::place_followers() {
  if (moved_since_footstep()) {
    // Ids of destroyed followers go first, so the spots below are numbered without gaps. After a
    // deletion the next id slides into slot i, so i must not advance.
    for (int i = 0; i < eng::ds_list_size(followers);) {
      const auto follower =
          static_cast<eng::InstanceId>(eng::ds_list_find_value(followers, i).real());
      if (eng::instance_exists(follower)) {
        ++i;
      } else {
        eng::ds_list_delete(followers, i);
      }
    }
    for (int i = 0; i < eng::ds_list_size(followers); ++i) {
      const auto follower =
          static_cast<eng::InstanceId>(eng::ds_list_find_value(followers, i).real());
      const double spot = i + 1;
      // Spot 1 straight behind him, then alternately to either side, further out each pair.
      dir = eng::point_direction(x, y, stepX, stepY);
      // Spots 1 to 5 get offsets 0, -20, +20, -40, +40; walking right, where behind is 180, that
      // gives 180, 160, 200, 140, 220. dir is a member, so it is set afresh for each follower or
      // the offsets would add up.
      const double k = eng::ceil((spot - 1) / 2) * kFollowerFan;
      dir += eng::is_true(is_odd(spot)) ? k : -k;
      eng::set(follower, &Follower::homeX, x + eng::lengthdir_x(kFollowerDistance, dir));
      eng::set(follower, &Follower::homeY, y + eng::lengthdir_y(kFollowerDistance, dir));
    }
  }
  alarm[5] = eng::room_speed / 2;
}

bool obj_Player::may_fire() const {
  const obj_Controller* c = controller();
  if (!c || eng::is_true(global.Paused) || !eng::real_eq(buildDelete, 0)) return false;
  if (eng::real_eq(c->playerMode, kModePlacing) || eng::real_eq(c->playerMode, kModeRoll))
    return false;
  if (eng::real_eq(c->cursorMode, 2) || under_mouse("obj_Btn")) return false;
  if (eng::is_true(c->gameOver) || eng::is_true(c->cutsceneActive)) return false;
  // A click on a building or a friendly unit is that structure's own, unless Ctrl is held.
  return eng::keyboard_check(eng::vk_control) || !under_mouse("obj_Structure");
}

void obj_Player::global_left_pressed() {
  if (!may_fire()) return;
  // Comes before the sprint test, so a click while sprinting still interrupts his work though no
  // shot follows. A click refused by may_fire interrupts nothing.
  scr_player_halt_actions();
  if (sprinting(*this)) return;
  if (eng::real_eq(weapon, kSword)) {
    player_shoot_fist(*this);
  } else if (eng::real_eq(weapon, kPistol)) {
    player_shoot_pistol(*this);
  } else if (eng::real_eq(weapon, kShotgun)) {
    player_shoot_shotgun(*this);
  } else if (eng::real_eq(weapon, kSniperRifle)) {
    player_shoot_rifle(*this);
  }
}

// The assault rifle has no branch in the press handler; even a single click fires it from here, in
// the same step. canShoot paces it: ten held steps spend five rounds.
void obj_Player::global_left_button() {
  if (!may_fire() || !eng::real_eq(weapon, kAssaultRifle) || !eng::is_true(canShoot) ||
      sprinting(*this))
    return;
  player_shoot_assult_rifle(*this);
}

void obj_Player::global_right_released() {
  // Runs on every right release, whether or not he carries a stone.
  scr_exit_buildmode();
  if (!eng::is_true(hasStone) || !eng::is_true(canDrop)) return;
  hasStone = 0;
  eng::instance_create(x + eng::lengthdir_x(kStoneAhead, image_angle),
                       y + eng::lengthdir_y(kStoneAhead, image_angle),
                       eng::objects().find("obj_MoveableStone"));
  canDrop = 0;
}

void obj_Player::send_followers() {
  if (!eng::instance_exists(eng::object_index_of<obj_PlayerSoldier>())) return;
  // Cleared first, so F1 over empty ground forgets the group target but leaves the soldiers' own
  // targets as they were.
  groupTarget = eng::noone;
  for (const char* kind : {"obj_EnemyTargetable", "obj_EnemyStructure"}) {
    if (!under_mouse(kind)) continue;
    groupTarget = eng::instance_nearest(eng::mouse_x(), eng::mouse_y(), eng::objects().find(kind));
    break;
  }
  if (groupTarget == eng::noone) return;
  eng::each<obj_PlayerSoldier>([&](obj_PlayerSoldier& s) {
    if (eng::is_true(s.follow)) s.target = groupTarget;
  });
}

void obj_Player::hit_by_tower_pulse(obj_TowerPulseEnemy&) {
  if (eng::is_true(global.Paused)) return;
  // The roll is a whole number from 0 to 20. Armour 5 lets 6 to 20 through, 15 of 21 rolls or
  // about 71%; armour 20 stops them all. Each contact step rolls again.
  if (eng::real_gt(eng::irandom(kPulseRoll) - armor, 0)) global.Health -= kPulseDamage;
}

void obj_Player::draw() {
  const obj_Controller* c = controller();
  if (!eng::is_true(global.Paused) && !(c && eng::is_true(c->gameOver))) {
    if (const auto* cursor = first_named<eng::Instance>("obj_Cursor"))
      image_angle = eng::point_direction(x, y, cursor->x, cursor->y);
  }
  eng::draw_sprite_ext(sprite_index, image_index, x - kShadowOffset, y + kShadowOffset,
                       image_xscale, image_xscale, image_angle, eng::c_black, kShadowAlpha);
  draw_self();
  // Drawn last to lie over the sprite: invisible at 100 health, alpha 0.3 at 40.
  eng::draw_sprite_ext(sprite_index, image_index, x, y, 1, 1, image_angle, eng::c_red,
                       (1 - global.Health / 100) * kWoundTintAlpha);
}

}  // namespace game
