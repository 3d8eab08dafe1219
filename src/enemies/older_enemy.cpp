// The older enemies' parent: set-up, timers, hits, blood, battalion check, death and selection.
#include <cmath>

#include "construction/structure.h"
#include "enemies/battalion.h"
#include "enemies/battalion_membership.h"
#include "enemies/enemy.h"
#include "enemies/enemy_movement.h"
#include "enemies/older_enemies.h"
#include "enemies/target_ranking_en.h"
#include "engine/assets.h"
#include "engine/collision.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/motion.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/hud_readings.h"
#include "game/instance_helpers.h"
#include "game/sound.h"
#include "game/stock.h"
#include "hud/health_bar.h"
#include "hud/info_box.h"
#include "hud/selectable.h"
#include "hud/text_emitter.h"
#include "player/area_effects.h"
#include "player/player.h"
#include "player/projectile.h"
#include "render/puddles.h"
#include "world/barrier.h"

namespace game {
namespace {

// Seconds are turned into steps with room_speed when an alarm is armed: at 30 steps a second the
// first target refresh comes after 300 steps and each later one after 150.
constexpr double kFirstRefreshSeconds = 10, kRefreshSeconds = 5;
constexpr double kProbeSeconds = 5;
// Already in steps, so it goes into the alarm without room_speed.
constexpr double kBattalionCheckSteps = 5;
constexpr double kBattalionReach = 640;  ///< pixels: farther than this, it founds its own
// The sound emitter's falloff (reference and maximum distance in pixels, factor) and gain.
constexpr double kFalloffRef = 160, kFalloffMax = 1024, kFalloffFactor = 50, kEmitterGain = 0.5;
constexpr double kSwordDamage = 10, kPulseDamage = 1;
constexpr double kShotBlood = 15, kDeathBlood = 75;
// Splash sizes: a hit, and a death.
constexpr double kHitSize = 0.15, kHitLargest = 0.5, kDeathSize = 0.25, kDeathLargest = 1;
constexpr double kPuddleGrowth = 0.1, kPuddleFade = 0.2;
constexpr double kGoldRoll = 8, kGoldBase = 4;
constexpr double kHeadFallRoll = 15, kHeadFallBase = 7;
// Three places depend on this one number: the starting deathTimer, the test for the first dying
// step, and the share of opacity lost per step.
constexpr double kDeathSteps = 30;
constexpr double kShadowDx = -3, kShadowDy = 3;
constexpr double kGrowlBaseSeconds = 10, kGrowlRollSeconds = 10;
constexpr double kShotReach = 200;  ///< pixels from the shooter to the target's box

}  // namespace

// Alarms 4, 5, 7 and 8 are taken here, growl arms 0, and the kinds use 1 and 6, so a new shared
// timer needs another number.
void obj_Enemy::events(eng::EventTable<obj_Enemy>& t) {
  t.alarm(8, &obj_Enemy::refresh_target);
  t.alarm(7, &obj_Enemy::join_battalion);
  t.alarm(5, &obj_Enemy::end_root);
  t.alarm(4, &obj_Enemy::probe_path);
  t.collision<obj_PlayerMeleeCone>(&obj_Enemy::hit_by_sword);
  t.collision<obj_Projectile>(&obj_Enemy::hit_by_shot);
  t.collision<obj_AoE>(&obj_Enemy::touched_area_effect);
  t.collision<obj_Structure>(&obj_Enemy::touched_structure);
  t.collision<obj_TowerPulse>(&obj_Enemy::touched_pulse);
}

void obj_Enemy::create() {
  blood_color = eng::c_red;
  spread = 20;
  number = 5;
  targetedBy = 0;
  alarm[8] = eng::room_speed * kFirstRefreshSeconds;
  startHealth = 50;
  hp = startHealth;
  xpWorth = 10;
  immobilized = 0;
  audioEmitter = eng::audio_emitter_create();
  eng::audio_emitter_falloff(audioEmitter, kFalloffRef, kFalloffMax, kFalloffFactor);
  eng::audio_emitter_gain(audioEmitter, kEmitterGain);
  eng::audio_emitter_position(audioEmitter, x, y, 0);
  pathToPlayer = 0;
  // Until this probe succeeds may_act is false, so a new unit neither walks, shoots nor dies
  // through shooter_step for at least five seconds.
  alarm[4] = eng::room_speed * kProbeSeconds;
  // A unit put into a battalion before this runs out stays there, because join_battalion returns
  // at once when one is set.
  alarm[7] = kBattalionCheckSteps;
  // The bar and the info box are separate instances that belong to this unit; destroy must take
  // them along or they would outlive it.
  healthBar = eng::instance_create<obj_HealthBar>(x, y);
  if (auto* bar = eng::as<obj_HealthBar>(healthBar)) {
    bar->master = id;
    bar->visible = false;
  }
  scr_init_selectable(*this);
  infoBox = eng::instance_create<obj_SelectedInfoBox>(0, 0);
  if (auto* box = eng::as<obj_SelectedInfoBox>(infoBox)) {
    box->master = id;
    box->visible = false;
  }
  battalion = eng::noone;
  class_ = 0;
  lastX = x;
  lastY = y;
}

// Expects a new instance that holds no target and no path: nothing is released first. A health of
// 15 at Level 3 gives 18 hit points, and a speed of 3 gives 1.5 pixels a step.
void scr_setup_enemy(obj_Enemy& self, double health, double speed, double xp, bool precise) {
  constexpr double kSpeedHalf = 2, kModifier = 0.8, kWallRoll = 5;
  constexpr double kPreciseWeight = 1, kRoughWeight = 1.5;
  self.startHealth = health + global.Level;
  self.hp = self.startHealth;
  self.startSpeed = speed / kSpeedHalf;
  self.moveSpeed = self.startSpeed;
  self.speedModifer = kModifier;
  self.xpWorth = xp + global.Level;
  self.canShoot = 1;
  self.image_speed = 0;
  self.headX = 0;
  self.headY = 0;
  self.bodyAlpha = 1;
  self.headAlpha = 1;
  self.deathTimer = kDeathSteps;
  self.dawn = 0;
  self.image_index = self.headImage;
  // irandom includes its upper bound, so this is a whole number from 0 to 5.
  self.considerWalls = eng::irandom(kWallRoll);
  self.attackBuilding = 0;
  self.distMod = precise ? kPreciseWeight : kRoughWeight;
  self.path = eng::path_add();
  // Ranked only after distMod is set, since the ranking weighs distance by it.
  self.target = scr_rank_targets_en(self);
  scr_update_healthbar(self, self.x, self.y - self.sprite_height() / 2, self.sprite_width(),
                       self.sprite_height());
}

// The count on the target goes back first, while the target field still names it. The death splash
// depends on hp, so removing a healthy unit leaves no blood.
void obj_Enemy::destroy() {
  release_target();
  if (hp <= 0) splash(kDeathSize, kDeathLargest);
  if (eng::instance_exists(healthBar)) eng::instance_destroy(healthBar);
  if (eng::instance_exists(infoBox)) eng::instance_destroy(infoBox);
  eng::audio_emitter_free(audioEmitter);
  // path is -1 until scr_setup_enemy makes one, so a unit destroyed before its set-up has none to
  // delete.
  if (path >= 0 && eng::path_exists(path)) eng::path_delete(path);
}

void obj_Enemy::step() {
  // A kind's step may have destroyed it, and its emitter with it, just before.
  if (eng::audio_emitter_exists(audioEmitter)) eng::audio_emitter_position(audioEmitter, x, y, 0);
}

void obj_Enemy::mouse_enter() {
  eng::set(healthBar, &obj_HealthBar::visible, true);
}

void obj_Enemy::mouse_leave() {
  eng::set(healthBar, &obj_HealthBar::visible, false);
}

void obj_Enemy::pause_freeze() {
  path_end();
}

void obj_Enemy::pause_thaw() {
  ensoldier_move(*this);
}

void obj_Enemy::read_hud(HudReadings& readings) const {
  readings.hasHealth = true;
  readings.hp = hp;
  readings.startHealth = startHealth;
  readings.title = title;
}

// With number at 5, irandom(4) yields 0 to 4 and so 1 to 5 puddles. Without a puddle controller
// nothing happens.
void obj_Enemy::splash(double size, double largest) const {
  eng::each<obj_PuddleController>([&](obj_PuddleController&) {
    scr_PUDDLE_Create(x, y, size, largest, blood_color, spread, kPuddleGrowth,
                      1 + eng::irandom(number - 1), kPuddleFade);
  });
}

void obj_Enemy::refresh_target() {
  rank_target();
  // An alarm fires once, so the refresh continues only because it is armed again here.
  alarm[8] = eng::room_speed * kRefreshSeconds;
}

void obj_Enemy::join_battalion() {
  if (battalion != eng::noone) return;
  const eng::ObjectIndex battalions = eng::object_index_of<obj_Battalion>();
  // The limit itself still joins: at 640 pixels the unit enters the nearest battalion, at 641 it
  // founds one. newBat is set only in the second case.
  if (distance_to_object(battalions) > kBattalionReach) {
    newBat = eng::instance_create<obj_Battalion>(x, y);
    scr_add_to_battalion(id, newBat);
  } else {
    scr_add_to_nearest_battalion(id);
  }
}

// The field has to be cleared before the alarm fires, or join_battalion would take the unit as
// already placed and return.
void obj_Enemy::battalion_gone() {
  battalion = eng::noone;
  alarm[7] = 1;
}

// Success leaves the alarm unarmed, so pathToPlayer stays 1 and the probing ends. A missing target
// or a blocked way means another try in five seconds.
void obj_Enemy::probe_path() {
  if (eng::instance_exists(target) && scr_check_for_path_to_player(*this)) {
    pathToPlayer = 1;
    return;
  }
  alarm[4] = eng::room_speed * kProbeSeconds;
}

// The sword's own 10 counts only while the game runs, but the cone's damage as a shot is added
// either way: a cone with damage 6 takes 16, or 6 while paused. hit_by_shot may destroy the cone,
// so that call comes last.
void obj_Enemy::hit_by_sword(obj_PlayerMeleeCone& cone) {
  if (eng::real_eq(global.Paused, 0)) hp -= kSwordDamage;
  splash(kHitSize, kHitLargest);
  // The cone is also a shot, and what a shot does to an enemy applies to it as well.
  hit_by_shot(cone);
}

void obj_Enemy::hit_by_shot(obj_Projectile& shot) {
  // A shot of the unit's own side passes through: it is neither used up nor does it draw blood.
  if (eng::real_eq(shot.faction, faction)) return;
  eng::part_particles_create(global.P_System, shot.x, shot.y, global.Particle_Blood, kShotBlood);
  // Read before the shot is destroyed, so that nothing is taken from it afterwards.
  const double damage = shot.damage;
  shot.instance_destroy();
  hp -= damage;
  splash(kHitSize, kHitLargest);
}

void obj_Enemy::touched_area_effect(obj_AoE& effect) {
  scr_apply_area_effect(*this, effect);
}

// Releasing before counting keeps lasting contact at a single count: touching the same structure
// again takes targetedBy from 1 to 0 and back to 1, while its hp drops by 1 each time.
void obj_Enemy::touched_structure(obj_Structure& structure) {
  if (global.Health > 0) structure.hp -= 1;
  release_target();
  target = structure.id;
  structure.targetedBy += 1;
}

// Unlike a shot, the pulse is not used up here, so it can hurt again at the next contact.
void obj_Enemy::touched_pulse(obj_TowerPulse& /*pulse*/) {
  if (eng::real_eq(global.Paused, 0)) hp -= kPulseDamage;
  splash(kHitSize, kHitLargest);
}

// ---- what the kinds share ----

bool obj_Enemy::may_act() const {
  return eng::real_eq(global.Paused, 0) && std::trunc(pathToPlayer) >= 1;
}

// Nothing is released here, because a target that no longer exists has no count to give back.
void obj_Enemy::rank_if_target_gone() {
  if (!eng::instance_exists(target)) target = scr_rank_targets_en(*this);
}

void obj_Enemy::rank_target() {
  release_target();
  target = scr_rank_targets_en(*this);
}

// The target field is left as it was, so a caller that lives on must assign a new target straight
// away; a second call would give the same count back twice. A target that cannot be found fails
// both casts and is skipped.
void obj_Enemy::release_target() {
  const eng::Instance* t = eng::find_target(target);
  if (dynamic_cast<const obj_Player*>(t) || dynamic_cast<const obj_Structure*>(t))
    scr_release_target(target);
}

void obj_Enemy::walk() {
  ensoldier_move(*this);
}

void obj_Enemy::growl() {
  if (eng::is_true(in_view(*this))) {
    sound = eng::irandom(1);
    scr_play_sound(sound_asset(eng::real_eq(sound, 0) ? "sfx_Demon001" : "sfx_Demon002"), false);
  }
  // Armed outside the view test, so a unit that is off screen stays silent but keeps its timer
  // going.
  alarm[0] = eng::room_speed * (kGrowlBaseSeconds + eng::irandom(kGrowlRollSeconds));
}

void obj_Enemy::change_path() {
  enemy_change_path(*this);
}

// Holds only until dying_step takes the first step off the timer, so the one-time steps must be
// checked and run before it.
bool obj_Enemy::first_dying_step() const {
  return eng::real_eq(deathTimer, kDeathSteps);
}

void obj_Enemy::bleed() {
  eng::part_particles_create(global.P_System, x, y, global.Particle_Blood, kDeathBlood);
}

void obj_Enemy::lose_head() {
  // Gives an angle from -7 up to 8 degrees off the facing.
  headFallDir = eng::random(kHeadFallRoll) - kHeadFallBase;
  solid = false;
}

void obj_Enemy::pay_gold() {
  // A roll of 3.6 rounds to 4 and pays 8. The sum is kept so that the stock and the floating text
  // show the same amount.
  goldGive = eng::round(eng::random(kGoldRoll)) + kGoldBase;
  add_to_stock("gold", goldGive);
  textEmitter = floating_resource_text(x, y, "gold", goldGive);
}

// With fading, 29 calls leave bodyAlpha at about 1/30 and the timer at 1. Without it, the head and
// the opacity stay untouched for a kind that shows its death in another way.
void obj_Enemy::dying_step(bool fading) {
  deathTimer -= 1;
  if (fading) {
    headX += 1;
    bodyAlpha -= 1 / kDeathSteps;
  }
  moveSpeed = 0;
  path_end();
}

void obj_Enemy::leave_battalion() {
  path_end();
  scr_remove_from_battalion(id, battalion);
}

// One step takes one of three courses: dying, holding fire because it is reloading or the
// commander is dead, or walking and perhaps firing.
void obj_Enemy::shooter_step(const ShooterRules& rules) {
  if (may_act()) {
    rank_if_target_gone();
    // Below 1 rather than at 0, so a unit left with half a hit point dies too.
    if (hp < 1) {
      if (first_dying_step()) {
        bleed();
        lose_head();
        pay_gold();
        rules.last_words(*this);
      }
      dying_step();
    } else if (!eng::is_true(canShoot) || !(global.Health > 0)) {
      if (!rules.keeps_path_while_reloading(*this)) path_end();
    } else {
      walk();
      // It aims at the middle of the target's sprite.
      const eng::Instance* t = eng::find_target(target);
      const double aimX = t ? t->x + eng::sprite_get_width(t->sprite_index) / 2.0 : 0;
      const double aimY = t ? t->y + eng::sprite_get_height(t->sprite_index) / 2.0 : 0;
      // The reach is tested against the target's box and the sight line only against rock walls,
      // so a building in between does not stop the shot.
      if (eng::collision_circle(x, y, kShotReach, target, false, false) != eng::noone &&
          eng::is_true(canShoot) && hp > 0 &&
          eng::collision_line(x, y, aimX, aimY, eng::object_index_of<obj_RockWall>(), false,
                              false) == eng::noone)
        rules.fire(*this, aimX, aimY);
    }
    if (deathTimer <= 0) instance_destroy();
  }
  // Outside the may_act block, so the emitter also follows a unit that has no path yet.
  obj_Enemy::step();
}

// Half of bodyAlpha, so the shadow fades together with the body.
void obj_Enemy::draw_shadow(eng::AssetIndex sprite, double frame) const {
  eng::draw_sprite_ext(sprite, frame, x + kShadowDx, y + kShadowDy, image_xscale, image_xscale,
                       image_angle, eng::c_black, bodyAlpha / 2);
}

void obj_Enemy::draw_plain(eng::AssetIndex sprite, double frame) const {
  eng::draw_sprite_ext(sprite, frame, x, y, image_xscale, image_xscale, image_angle, eng::c_white,
                       bodyAlpha);
}

// headX is a distance along the fall line, not an x offset: at angle 0 with no turn, a headX of 10
// draws the head 10 pixels to the left of x.
void obj_Enemy::draw_head(eng::AssetIndex sprite, double frame) const {
  const double fall = image_angle + headFallDir;
  eng::draw_sprite_ext(sprite, frame, x - eng::lengthdir_x(headX, fall),
                       y - eng::lengthdir_y(headX, fall), 1, 1, image_angle, eng::c_white,
                       bodyAlpha);
}

// The order sets the layers: the shadow lies under the body and the head on top.
void obj_Enemy::draw_body_and_head(eng::AssetIndex body, double bodyFrame, eng::AssetIndex head,
                                   double headFrame) const {
  draw_shadow(body, bodyFrame);
  draw_plain(body, bodyFrame);
  draw_head(head, headFrame);
}

}  // namespace game
