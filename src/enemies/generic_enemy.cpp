// The data-driven enemy's life: its set-up, the timers that keep its battalion, target and path,
// the skill driver, its walk and shield, its drawing, the hits it takes, its death and the hover.
#include "construction/structure.h"
#include "enemies/battalion.h"
#include "enemies/battalion_membership.h"
#include "enemies/enemy.h"
#include "enemies/enemy_movement.h"
#include "enemies/target_ranking_en.h"
#include "engine/assets.h"
#include "engine/audio.h"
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
#include "game/mission_tally.h"
#include "game/particles.h"
#include "game/run_record.h"
#include "game/sound.h"
#include "game/stock.h"
#include "hud/health_bar.h"
#include "hud/info_box.h"
#include "hud/selectable.h"
#include "hud/text_emitter.h"
#include "player/area_effects.h"
#include "player/player.h"
#include "player/projectile.h"
#include "settlers/danger.h"
#include "soldiers/skill.h"

namespace game {
namespace {

constexpr double kDemons = 1;
constexpr double kMostGold = 8;            // a kill pays a whole number from 0 to this
constexpr double kEmitterReference = 160;  // pixels of full loudness
constexpr double kEmitterMax = 1024;       // pixels beyond which it is not heard
constexpr double kEmitterFactor = 50;
constexpr double kEmitterGain = 0.5;
constexpr double kFirstSkillCheck = 1;  // seconds
constexpr double kFirstTargetRefresh = 10;
constexpr double kTargetRefresh = 5;
constexpr double kPathProbe = 5;
constexpr double kBattalionCheck = 5;  // steps
constexpr double kJoinReach = 640;     // pixels to the nearest battalion that it still joins
constexpr double kSwordBonus = 50;     // the sword's extra damage in an unpaused step
constexpr int kSwordRounds = 3;
constexpr double kContactReach = 8;  // pixels from its position a structure stops it
constexpr double kShadowOffset = 3;  // pixels left and down
constexpr double kShadowAlpha = 0.5;
constexpr double kCorpseAnimation = 0.5;
constexpr double kCorpseBelow = 10;  // depth under the unit's own

/// The shield's two layers: a region around the unit and its stream.
struct ShieldLayer {
  eng::PartEmitterId obj_GenericEnemy::*emitter;
  int Globals::*particle;
  double left, right, top, bottom;  ///< pixels from the unit
  double stream;                    ///< -2: one particle every second step on average
};
constexpr ShieldLayer kShieldLayers[] = {
    {&obj_GenericEnemy::shieldBaseEmitter, &Globals::Part_ZezeruShieldBase, -5, 5, -7, 3, 1},
    {&obj_GenericEnemy::shieldTopEmitter, &Globals::Part_ZezeruShieldTop, -8, 8, -10, 6, -2},
};

double* targeted_by_of(eng::Instance& inst) {
  if (auto* b = dynamic_cast<obj_Barrier*>(&inst)) return &b->targetedBy;
  if (auto* p = dynamic_cast<obj_Player*>(&inst)) return &p->targetedBy;
  if (auto* e = dynamic_cast<obj_GenericEnemy*>(&inst)) return &e->targetedBy;
  return nullptr;
}

}  // namespace

void scr_release_target(eng::InstanceId target) {
  if (eng::Instance* t = eng::find_target(target))
    if (double* n = targeted_by_of(*t)) *n -= 1;
}

void obj_GenericEnemy::events(eng::EventTable<obj_GenericEnemy>& t) {
  t.alarm(0, &obj_GenericEnemy::use_skills);
  t.alarm(2, &obj_GenericEnemy::replan_path);
  t.alarm(4, &obj_GenericEnemy::probe_path);
  t.alarm(5, &obj_GenericEnemy::end_root);
  t.alarm(7, &obj_GenericEnemy::check_battalion);
  t.alarm(8, &obj_GenericEnemy::refresh_target);
  t.collision<obj_PlayerMeleeCone>(&obj_GenericEnemy::hit_by_sword);
  // Its own side's shots fly on through it: the sides compared, a crowd's unit read once for all
  // the shots round it.
  t.collision_unless_same<obj_Projectile>(
      &obj_GenericEnemy::hit_by_shot, [](const obj_GenericEnemy& self) { return self.faction; },
      [](const obj_Projectile& shot) { return shot.faction; });
  t.collision<obj_AoE>(&obj_GenericEnemy::touched_area_effect);
  t.collision<obj_Structure>(&obj_GenericEnemy::touched_structure);
  t.collision<obj_TowerPulse>(&obj_GenericEnemy::touched_pulse);
}

void obj_GenericEnemy::create() {
  level = 1;
  maxLevel = 2;
  xp = 0;
  canLevelWithXP = 0;
  targetPriority = 1;
  obj_EnemyTargetable::create();

  startHealth = 15;
  hp = startHealth;
  startSpeed = 3;
  moveSpeed = startSpeed;
  distMod = 1;
  attack = 5;
  goldGive = eng::round(eng::random(kMostGold));
  canShoot = 1;
  immobilized = 0;
  speedModifer = 0.8;
  battalion = eng::noone;
  originAtCenter = 1;
  unitRank = 2;
  statModifier = 1;
  unitType = eng::noone;
  targetPriority = 10;
  guardModeEnabled = 0;
  isStationary = 0;
  stationaryRadius = 0;
  stationaryX = x;
  stationaryY = y;
  skill0 = skill1 = skill2 = eng::noone;
  const eng::AssetIndex zombie = eng::asset_get_index("spr_ZombieBody");
  walkingSprite = deathSprite = walkingSkillSprite0 = zombie;
  skillSprite0 = skillSprite1 = skillSprite2 = zombie;
  shieldBaseEmitter = shieldTopEmitter = eng::noone;
  lastX = x;
  lastY = y;
  lastImageSpeed = 0.5;
  animationImageSpeed = 0.5;

  alarm[0] = eng::room_speed * kFirstSkillCheck;
  faction = kDemons;
  class_ = 0;
  targetedBy = 0;
  alarm[8] = eng::room_speed * kFirstTargetRefresh;
  audioEmitter = eng::audio_emitter_create();
  eng::audio_emitter_falloff(audioEmitter, kEmitterReference, kEmitterMax, kEmitterFactor);
  eng::audio_emitter_gain(audioEmitter, kEmitterGain);
  place_emitter();
  pathToPlayer = 0;
  alarm[4] = eng::room_speed * kPathProbe;
  path = eng::path_add();
  target = scr_rank_targets_en(*this);
  alarm[7] = kBattalionCheck;

  healthBar = eng::instance_create<obj_HealthBar>(x, y);
  if (auto* bar = eng::as<obj_HealthBar>(healthBar)) {
    bar->master = id;
    bar->visible = false;
  }
  scr_init_selectable(*this);
  infoBox = eng::instance_create<obj_SelectedInfoBox>(0, 0);
  title = "Demon Soldier";
  desc = "Demonic infantry unit";
  if (auto* box = eng::as<obj_SelectedInfoBox>(infoBox)) {
    box->master = id;
    box->visible = false;
    box->spriteCentered = 1;
  }
  battalion = eng::noone;
  image_index = eng::irandom(image_number());
  if (MissionTally* t = mission_tally()) t->enemyCount += 1;
}

// ---- timers ---------------------------------------------------------------------------------

void obj_GenericEnemy::use_skills() {
  scr_skill_driver(*this, walkingSprite, false);
}

void obj_GenericEnemy::replan_path() {
  // A post held without any leeway is never left, so its path is never planned again.
  if (eng::floor(isStationary) >= 1 && eng::real_eq(stationaryRadius, 0)) return;
  enemy_change_path(*this);
}

void obj_GenericEnemy::probe_path() {
  if (target != eng::noone && eng::instance_exists(target) && scr_check_for_path_to_player(*this)) {
    pathToPlayer = 1;
    return;
  }
  alarm[4] = eng::room_speed * kPathProbe;
}

void obj_GenericEnemy::check_battalion() {
  if (battalion != eng::noone) return;
  const eng::ObjectIndex battalions = eng::object_index_of<obj_Battalion>();
  const eng::InstanceId nearest = eng::instance_nearest(x, y, battalions);
  // Without any battalion the distance is a million, so a lone unit founds one.
  if (distance_to_object(nearest == eng::noone ? battalions : nearest) > kJoinReach) {
    newBat = eng::instance_create<obj_Battalion>(x, y);
    scr_add_to_battalion(id, newBat);
  } else {
    scr_add_to_nearest_battalion(id);
  }
}

void obj_GenericEnemy::refresh_target() {
  scr_release_target(target);
  target = scr_rank_targets_en(*this);
  alarm[8] = eng::room_speed * kTargetRefresh;
}

// ---- each step ------------------------------------------------------------------------------

void obj_GenericEnemy::place_emitter() {
  eng::audio_emitter_position(audioEmitter, x, y, 0);
  heardX = x;
  heardY = y;
}

void obj_GenericEnemy::step() {
  // Only a unit that went somewhere moves its emitter: most of a crowd stands still between the
  // paths its battalion gives it, and would otherwise fetch its emitter every step to find it
  // where it was.
  if (x != heardX || y != heardY) place_emitter();
  if (eng::is_true(global.Paused)) return;
  if (hp <= 0) {
    die();
    return;
  }
  if (!eng::is_true(pathToPlayer)) return;  // its battalion's planning carries it meanwhile
  if (!eng::instance_exists(target)) target = scr_rank_targets_en(*this);
  ensoldier_move(*this);
  if (!eng::is_true(guardModeEnabled)) return;
  for (const ShieldLayer& layer : kShieldLayers) {
    const eng::PartEmitterId emitter = this->*layer.emitter;
    eng::part_emitter_region(global.P_System, emitter, x + layer.left, x + layer.right,
                             y + layer.top, y + layer.bottom, eng::ps_shape_rectangle,
                             eng::ps_distr_linear);
    eng::part_emitter_stream(global.P_System, emitter, global.*layer.particle, layer.stream);
  }
}

void obj_GenericEnemy::draw() {
  // A unit already facing its motion keeps its angle whatever it shows, so the sprite is looked
  // at only when the two differ.
  if (image_angle != direction && sprite_index != skillSprite0) image_angle = direction;
  eng::draw_sprite_ext(sprite_index, image_index, x - kShadowOffset, y + kShadowOffset,
                       image_xscale, image_xscale, image_angle, eng::c_black, kShadowAlpha);
  eng::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_xscale, image_angle,
                       eng::c_white, 1);
}

// ---- hits -----------------------------------------------------------------------------------

bool obj_GenericEnemy::own_sides_shot(const obj_GenericEnemy& self, const obj_Projectile& shot) {
  return eng::real_eq(shot.faction, self.faction);
}

void obj_GenericEnemy::hit_by_shot(obj_Projectile& shot) {
  if (own_sides_shot(*this, shot)) return;
  double damage = shot.damage;
  if (const auto* b = eng::as<BattalionFields>(battalion); b && eng::real_ne(b->defenseBonus, 0))
    damage *= b->defenseBonus;
  hp -= damage;
  scr_shot_blood(*this, shot.direction);
  path_end();
  shot.instance_destroy();
}

void obj_GenericEnemy::hit_by_sword(obj_PlayerMeleeCone& cone) {
  if (!eng::is_true(global.Paused)) hp -= kSwordBonus;
  for (int i = 0; i < kSwordRounds; ++i) {
    hp -= cone.damage;
    scr_sword_blood(*this, cone.direction);
  }
  // The cone is a shot too, and that rule meets it as well: its damage once more, and it goes.
  hit_by_shot(cone);
}

void obj_GenericEnemy::touched_pulse(obj_TowerPulse& pulse) {
  if (!eng::is_true(global.Paused)) hp -= pulse.damage;
}

void obj_GenericEnemy::touched_area_effect(obj_AoE& effect) {
  scr_apply_area_effect(*this, effect);
}

void obj_GenericEnemy::touched_structure(obj_Structure& structure) {
  // A structure that only grazes its outline far from its middle does not stop it.
  if (eng::path_exists(path) &&
      eng::collision_circle(x, y, kContactReach, structure.id, true, true) == eng::noone)
    return;
  path_end();
  const eng::InstanceId nearest =
      eng::instance_nearest(x, y, eng::object_index_of<obj_Structure>());
  // Taking it as its target counts it on the structure, so the count stays that of the units
  // aiming at it when the target changes again.
  if (nearest != target) {
    scr_release_target(target);
    target = nearest;
    if (eng::Instance* t = eng::find_target(target))
      if (double* n = targeted_by_of(*t)) *n += 1;
  }
  if (auto* worn = eng::as<obj_Structure>(target)) worn->hp -= 1;
}

// ---- death and the end ----------------------------------------------------------------------

void obj_GenericEnemy::die() {
  if (eng::real_eq(faction, kDemons)) scr_demon_death_sound();
  if (auto* corpse = eng::as<eng::Instance>(make_corpse(*this, deathSprite))) {
    corpse->image_speed = kCorpseAnimation;
    corpse->depth = depth + kCorpseBelow;
  }
  if (MissionTally* t = mission_tally()) t->enemiesDestroyed += 1;
  note_kill("obj_GenericEnemy");
  instance_destroy();
}

void obj_GenericEnemy::destroy() {
  // Only a kill pays: a unit recalled at dawn or removed by a script leaves with hit points.
  if (hp <= 0) {
    add_to_stock("gold", goldGive);
    textEmitter = floating_resource_text(x, y, "gold", goldGive);
  }
  scr_release_target(target);
  if (eng::instance_exists(healthBar)) eng::instance_destroy(healthBar);
  if (eng::instance_exists(infoBox)) eng::instance_destroy(infoBox);
  eng::audio_emitter_free(audioEmitter);
  scr_remove_from_battalion(id, battalion);
  destroy_skills(*this);
  if (eng::is_true(guardModeEnabled)) {
    eng::part_emitter_destroy(global.P_System, shieldBaseEmitter);
    eng::part_emitter_destroy(global.P_System, shieldTopEmitter);
  }
  // Its path would otherwise outlive it: nothing else ever frees it.
  eng::path_delete(path);
}

void obj_GenericEnemy::animation_end() {
  if (sprite_index == deathSprite && hp <= 0) instance_destroy();
  if (sprite_index == skillSprite0 || sprite_index == walkingSkillSprite0) {
    sprite_index = walkingSprite;
    image_index = 0;
    image_speed = 0;
  }
}

void obj_GenericEnemy::mouse_enter() {
  eng::set(healthBar, &obj_HealthBar::visible, true);
}
void obj_GenericEnemy::mouse_leave() {
  eng::set(healthBar, &obj_HealthBar::visible, false);
}

void obj_GenericEnemy::pause_freeze() {
  path_end();
  lastImageSpeed = image_speed;
  image_speed = 0;
}

void obj_GenericEnemy::pause_thaw() {
  image_speed = lastImageSpeed;
}

void obj_GenericEnemy::read_hud(HudReadings& readings) const {
  obj_EnemyTargetable::read_hud(readings);
  readings.title = title;
}

}  // namespace game
