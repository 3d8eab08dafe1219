// The deep dwellers: the mother tree, its growths and their spreading, the roots and the pulse.
#include "enemy_command/deep_dwellers.h"

#include "enemies/battalion_recipes.h"
#include "enemies/enemy_movement.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/collision.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/strings.h"
#include "game/globals.h"
#include "game/hud_readings.h"
#include "game/layer_depths.h"
#include "game/particles.h"
#include "game/stock.h"
#include "hud/health_bar.h"
#include "hud/info_box.h"
#include "hud/selectable.h"
#include "hud/text_emitter.h"
#include "player/area_effects.h"
#include "player/player.h"
#include "player/projectile.h"
#include "render/puddles.h"
#include "settlers/player_npc.h"
#include "soldiers/skill.h"
#include "world/fish.h"

namespace game {
namespace {

constexpr double kCell = 32;                 // pixels
constexpr double kSpreadCells = 8;           // the spot grid is 9 x 9 cells wide
constexpr double kSpreadReach = 128;         // pixels from the caller to the grid's edge
constexpr double kBarrenLeft = 32, kBarrenTop = 0;  // the floor tile growths never take
constexpr double kDeepDwellers = 3;          // their faction

constexpr double kSwordFlat = 50;   // a sword's extra damage in an unpaused step
constexpr int kSwordRounds = 3;     // the cone's own damage, each round with its blood

constexpr double kTreeHealth = 150;
constexpr double kTreeSpawnSeconds = 90;
constexpr double kTreeBarHeight = 5;
constexpr double kDeadTreeAlpha = 0.25;

constexpr double kGrowthHealth = 15;
constexpr double kGrowthAttack = 2;
constexpr double kGrowthDefense = 5, kGrowthAccuracy = 5;
constexpr double kLeastGold = 4, kGoldSpread = 8;
constexpr double kAttackSeconds = 3;
constexpr double kExpansionSeconds = 15, kFirstExpansionSpread = 10;
constexpr double kScanSeconds = 4, kFirstScanSpread = 2;
constexpr double kStrikeReach = 64;  // pixels round the growth's middle
constexpr double kShadowOffset = 3, kShadowAlpha = 0.5;
constexpr double kEmitterReference = 160, kEmitterMax = 1024, kEmitterFactor = 50;
constexpr double kEmitterGain = 0.5;

constexpr double kRootSeconds = 10;
constexpr double kPulseSeconds = 0.75;

eng::AssetIndex asset_sprite(const char* name) {
  return eng::asset_get_index(name);
}

/// The hidden health bar and info box of a tree or growth, with it as their master.
template <class Owner>
void make_bar_and_box(Owner& self, double barWidth, double barHeight, double spriteCentered) {
  self.healthBar = eng::instance_create<obj_HealthBar>(self.x, self.y);
  if (auto* bar = eng::as<obj_HealthBar>(self.healthBar)) {
    bar->master = self.id;
    bar->visible = false;
  }
  scr_update_healthbar(self, self.x + self.sprite_width() / 2, self.y, barWidth, barHeight);
  scr_init_selectable(self);
  self.infoBox = eng::instance_create<obj_SelectedInfoBox>(0, 0);
  if (auto* box = eng::as<obj_SelectedInfoBox>(self.infoBox)) {
    box->master = self.id;
    box->visible = false;
    box->spriteCentered = spriteCentered;
  }
}

/// The sword on a tree or growth, in every step it overlaps: a flat 50 unless the game is paused,
/// then three rounds of the cone's damage, each with its blood.
void sword_rule(eng::Instance& self, double& hp, const obj_PlayerMeleeCone& cone) {
  if (!eng::is_true(global.Paused)) hp -= kSwordFlat;
  for (int i = 0; i < kSwordRounds; ++i) {
    hp -= cone.damage;
    scr_sword_blood(self, cone.direction);
  }
}

/// One to `number` blood splashes round the victim on every puddle layer.
template <class Victim>
void bleed(const Victim& v) {
  eng::each<obj_PuddleController>([&](obj_PuddleController&) {
    scr_PUDDLE_Create(v.x, v.y, 0.15, 0.75, v.blood_color, v.spread, 0.1,
                      eng::irandom(v.number - 1) + 1, 0.2);
  });
}

/// The animation stops on its last frame.
void hold_last_frame(eng::Instance& self) {
  self.image_speed = 0;
  self.image_index = self.image_number() - 1;
}

}  // namespace

// ---- spreading -----------------------------------------------------------------------------------

void expand_growths(eng::Instance& self, GrowthSpreading& spreading, double minDistance) {
  spreading.spawnX = self.x + kCell * eng::irandom(kSpreadCells) - kSpreadReach;
  spreading.spawnY = self.y + kCell * eng::irandom(kSpreadCells) - kSpreadReach;
  const double sx = spreading.spawnX, sy = spreading.spawnY;
  const eng::ObjectIndex barrier = eng::object_index_of<obj_Barrier>();
  const bool free = eng::collision_point(sx, sy, barrier, false, true) == eng::noone;
  bool ground = true;
  spreading.tile = eng::tile_layer_find(kFloorLayerDepth, sx, sy);
  if (spreading.tile != -1) {
    spreading.tx = eng::tile_get_left(spreading.tile);
    spreading.ty = eng::tile_get_top(spreading.tile);
    ground = !(eng::real_eq(spreading.tx, kBarrenLeft) && eng::real_eq(spreading.ty, kBarrenTop));
  }
  // Both ends offset by half the caller's size, whatever a growth's own size.
  const double hx = self.sprite_width() / 2, hy = self.sprite_height() / 2;
  const bool seen =
      eng::collision_line(self.x + hx, self.y + hy, sx + hx, sy + hy, barrier, false, true) ==
      eng::noone;
  const bool spaced =
      eng::collision_circle(sx + hx, sy + hy, kCell * minDistance,
                            eng::object_index_of<obj_DeepDwellerGrowth>(), false, false) ==
      eng::noone;
  if (free && ground && seen && spaced) eng::instance_create<obj_DeepDwellerGrowth>(sx, sy);
}

// ---- the mother tree -----------------------------------------------------------------------------

void obj_DeepDwellerTree::events(eng::EventTable<obj_DeepDwellerTree>& t) {
  t.alarm(1, &obj_DeepDwellerTree::spread);
  t.alarm(3, &obj_DeepDwellerTree::send_battalion);
  t.collision<obj_PlayerMeleeCone>(&obj_DeepDwellerTree::hit_by_sword);
  t.collision<obj_Projectile>(&obj_DeepDwellerTree::hit_by_shot);
}

void obj_DeepDwellerTree::create() {
  obj_EnemyTargetable::create();
  hasShadow = 1;
  shadSize = 30;
  startHealth = kTreeHealth;
  hp = startHealth;
  faction = kDeepDwellers;
  alive = 1;
  minDistanceFromNeighbors = 1;
  maxRoots = 100;
  rootGrid = eng::noone;
  spawnSpeed = eng::room_speed * kTreeSpawnSeconds;
  alarm[3] = spawnSpeed;
  make_bar_and_box(*this, sprite_width(), kTreeBarHeight, 0);
  title = "Mother Tree";
  desc = "An ancient subterranian tree.";
}

// Not re-armed: the tree spreads once each time its alarm is set from outside.
void obj_DeepDwellerTree::spread() {
  if (eng::real_gt(hp, 0)) scr_deep_dweller_expand_growths(*this, minDistanceFromNeighbors);
}

// A dead tree lets its pending timer run out and never arms it again.
void obj_DeepDwellerTree::send_battalion() {
  if (!eng::is_true(alive)) return;
  target = eng::object_index_of<obj_Player>();
  if (scr_check_for_path_to_player(*this))
    newBat = scr_create_deep_dweller_battalion(x + sprite_width() / 2, y + sprite_height() * 1.5);
  alarm[3] = spawnSpeed;
}

// Every growth of the room dies with the tree, however far it stands.
void obj_DeepDwellerTree::step() {
  if (!eng::real_le(hp, 0) || !eng::is_true(alive)) return;
  alive = 0;
  eng::each<obj_DeepDwellerGrowth>([](obj_DeepDwellerGrowth& g) { g.hp = 0; });
}

void obj_DeepDwellerTree::hit_by_sword(obj_PlayerMeleeCone& cone) {
  sword_rule(*this, hp, cone);
}

// The shot's values stay readable after it is destroyed.
void obj_DeepDwellerTree::hit_by_shot(obj_Projectile& shot) {
  if (eng::real_eq(shot.faction, faction)) return;
  shot.instance_destroy();
  hp -= shot.damage;
}

void obj_DeepDwellerTree::mouse_enter() {
  eng::set(healthBar, &obj_HealthBar::visible, true);
}

void obj_DeepDwellerTree::mouse_leave() {
  eng::set(healthBar, &obj_HealthBar::visible, false);
}

void obj_DeepDwellerTree::read_hud(HudReadings& readings) const {
  obj_EnemyTargetable::read_hud(readings);
  readings.title = title;
}

void obj_DeepDwellerTree::draw() {
  draw_self();
  if (eng::is_true(alive)) return;
  eng::draw_set_alpha(kDeadTreeAlpha);
  eng::draw_set_colour(eng::c_black);
  eng::draw_sprite(sprite_index, image_index, x, y);
  eng::draw_set_alpha(1);
  eng::draw_set_colour(eng::c_white);
}

// ---- the growth ----------------------------------------------------------------------------------

void obj_DeepDwellerGrowth::events(eng::EventTable<obj_DeepDwellerGrowth>& t) {
  t.alarm(0, &obj_DeepDwellerGrowth::attack_check);
  t.alarm(1, &obj_DeepDwellerGrowth::spread);
  t.alarm(2, &obj_DeepDwellerGrowth::scan_targets);
  t.collision<obj_PlayerMeleeCone>(&obj_DeepDwellerGrowth::hit_by_sword);
  t.collision<obj_Projectile>(&obj_DeepDwellerGrowth::hit_by_shot);
  t.collision<obj_AoE>(&obj_DeepDwellerGrowth::touched_area_effect);
  t.collision<obj_TowerPulse>(&obj_DeepDwellerGrowth::touched_pulse);
}

void obj_DeepDwellerGrowth::create() {
  obj_EnemyTargetable::create();
  startHealth = kGrowthHealth;
  hp = startHealth;
  startSpeed = 0;
  moveSpeed = startSpeed;
  attack = kGrowthAttack;
  defense = kGrowthDefense;
  accuracy = kGrowthAccuracy;
  attackSpeed = eng::room_speed * kAttackSeconds;
  goldGive = kLeastGold + eng::round(eng::random(kGoldSpread));
  canShoot = 1;
  minDistanceFromNeighbors = 1;
  expansionSpeed = eng::room_speed * kExpansionSeconds;
  alarm[1] = expansionSpeed + eng::irandom(eng::room_speed * kFirstExpansionSpread);
  targetScanRate = eng::room_speed * kScanSeconds;
  alarm[2] = targetScanRate + eng::irandom(eng::room_speed * kFirstScanSpread);
  target = eng::noone;
  skill1 = eng::noone;
  skill2 = eng::noone;
  walkingSprite = asset_sprite("spr_DeepDwellerRoot");
  standingSprite = walkingSprite;
  deathSprite = asset_sprite("spr_DeepDwellerRootDeath");
  const eng::AssetIndex strike = asset_sprite("spr_DeepDwellerRootElectrified");
  skillSprite0 = skillSprite1 = skillSprite2 = strike;
  walkingSkillSprite0 = walkingSkillSprite1 = walkingSkillSprite2 = strike;
  animationImageSpeed = 0.5;
  skill0 = eng::instance_create<obj_Skill>(x, y);
  if (auto* s = eng::as<obj_Skill>(skill0)) {
    s->master = id;
    s->type = obj_Skill::kMelee;
    s->recharge = eng::room_speed / 2;
    s->range = kStrikeReach;
  }
  alarm[0] = attackSpeed;
  faction = kDeepDwellers;
  class_ = 0;
  audioEmitter = eng::audio_emitter_create();
  eng::audio_emitter_position(audioEmitter, x, y, 0);
  eng::audio_emitter_falloff(audioEmitter, kEmitterReference, kEmitterMax, kEmitterFactor);
  eng::audio_emitter_gain(audioEmitter, kEmitterGain);
  make_bar_and_box(*this, sprite_width(), sprite_height(), 1);
  title = "Deep Dweller Growth";
  desc = "An invasive growth";
  battalion = eng::noone;
}

// Only a kill pays: a growth removed with hit points left (the room's end) pays nothing.
void obj_DeepDwellerGrowth::destroy() {
  if (eng::real_le(hp, 0)) {
    add_to_stock("gold", goldGive);
    floating_resource_text(x, y, "gold", goldGive);
  }
  if (eng::instance_exists(healthBar)) eng::instance_destroy(healthBar);
  if (eng::instance_exists(infoBox)) eng::instance_destroy(infoBox);
  eng::audio_emitter_free(audioEmitter);
  destroy_skills(*this);
  obj_EnemyTargetable::destroy();
}

// A strike needs the prey's box within the skill's reach of the middle (a buff skill reaches
// anywhere); the growth keeps its prey until the next scan, whether it stays near or not.
void obj_DeepDwellerGrowth::attack_check() {
  const double cx = x + sprite_width() / 2, cy = y + sprite_height() / 2;
  auto* s = eng::as<obj_Skill>(skill0);
  const bool strikes =
      eng::real_gt(hp, 0) && target != eng::noone && eng::instance_exists(target) && s &&
      eng::is_true(s->canUse) &&
      (eng::collision_circle(cx, cy, s->range, target, false, true) != eng::noone ||
       eng::real_eq(s->type, obj_Skill::kBuff));
  if (!strikes) {
    alarm[0] = eng::room_speed / 2;
    return;
  }
  eng::event_user(skill0, 0);
  sprite_index = skillSprite0;
  alarm[0] = eng::room_speed;
  image_speed = animationImageSpeed;
}

// The tree's cap counts the growths alone: the room's other instances would fill it before the
// first spread. A dying growth still spreads.
void obj_DeepDwellerGrowth::spread() {
  if (const obj_DeepDwellerTree* tree = eng::first<obj_DeepDwellerTree>();
      tree && eng::real_lt(eng::instance_number(eng::object_index_of<obj_DeepDwellerGrowth>()),
                           tree->maxRoots))
    scr_deep_dweller_expand_growths(*this, minDistanceFromNeighbors);
  alarm[1] = expansionSpeed;
}

// Ties go against the commander, and between a unit and a structure to the structure; with
// neither on the map no distance inside the room reaches theirs. The commander is kept by his
// object, which stands for his one instance.
void obj_DeepDwellerGrowth::scan_targets() {
  const double cx = x + sprite_width() / 2, cy = y + sprite_height() / 2;
  const double far = eng::room_width + eng::room_height;
  const auto* player = eng::first<obj_Player>();
  const double dP = player ? eng::point_distance(cx, cy, player->x, player->y) : 2 * far;
  const eng::InstanceId unit =
      eng::instance_nearest(cx, cy, eng::objects().find("obj_PlayerNPC"));
  double dN = far;
  if (const auto* u = eng::as<eng::Instance>(unit)) dN = eng::point_distance(cx, cy, u->x, u->y);
  const eng::InstanceId structure =
      eng::instance_nearest(cx, cy, eng::object_index_of<obj_Structure>());
  double dS = far;
  if (const auto* s = eng::as<eng::Instance>(structure))
    dS = eng::point_distance(cx, cy, s->x + s->sprite_width() / 2, s->y + s->sprite_height() / 2);
  if (player && eng::real_lt(dP, dN) && eng::real_lt(dP, dS))
    target = eng::object_index_of<obj_Player>();
  else if (eng::real_lt(dN, dS))
    target = unit;
  else
    target = structure;
  alarm[2] = targetScanRate;
}

// The death picture starts from its first frame, at one frame a step.
void obj_DeepDwellerGrowth::step() {
  if (eng::is_true(global.Paused) || !eng::real_le(hp, 0)) return;
  if (sprite_index != deathSprite) {
    sprite_index = deathSprite;
    image_index = 0;
  }
  image_speed = 1;
  moveSpeed = 0;
}

void obj_DeepDwellerGrowth::animation_end() {
  if (sprite_index == deathSprite) {
    instance_destroy();
  } else if (sprite_index == skillSprite0) {
    sprite_index = standingSprite;
    hold_last_frame(*this);
  } else if (sprite_index == standingSprite) {
    hold_last_frame(*this);
  }
}

void obj_DeepDwellerGrowth::draw() {
  if (sprite_index != skillSprite0) image_angle = direction;
  eng::draw_sprite_ext(sprite_index, image_index, x - kShadowOffset, y + kShadowOffset,
                       image_xscale, image_xscale, image_angle, eng::c_black, kShadowAlpha);
  eng::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_xscale, image_angle,
                       eng::c_white, 1);
}

void obj_DeepDwellerGrowth::mouse_enter() {
  eng::set(healthBar, &obj_HealthBar::visible, true);
}

void obj_DeepDwellerGrowth::mouse_leave() {
  eng::set(healthBar, &obj_HealthBar::visible, false);
}

void obj_DeepDwellerGrowth::read_hud(HudReadings& readings) const {
  obj_EnemyTargetable::read_hud(readings);
  readings.title = title;
}

void obj_DeepDwellerGrowth::hit_by_sword(obj_PlayerMeleeCone& cone) {
  sword_rule(*this, hp, cone);
}

void obj_DeepDwellerGrowth::hit_by_shot(obj_Projectile& shot) {
  if (eng::real_eq(shot.faction, faction)) return;
  hp -= shot.damage;
  scr_shot_blood(*this, shot.direction);
  path_end();
  shot.instance_destroy();
}

void obj_DeepDwellerGrowth::touched_area_effect(obj_AoE& effect) {
  scr_apply_area_effect(*this, effect);
}

void obj_DeepDwellerGrowth::touched_pulse(obj_TowerPulse&) {
  if (!eng::is_true(global.Paused)) hp -= 1;
}

// ---- roots ---------------------------------------------------------------------------------------

void obj_DeepDwellerRoot::events(eng::EventTable<obj_DeepDwellerRoot>& t) {
  t.alarm(0, &obj_DeepDwellerRoot::wither);
}

void obj_DeepDwellerRoot::create() {
  alarm[0] = eng::room_speed * kRootSeconds;
}

// The animation stops here, so the tile is laid once.
void obj_DeepDwellerRoot::animation_end() {
  hold_last_frame(*this);
  eng::tile_add(eng::assets().find(eng::AssetKind::Background, "bgd_DeepDwellerRoot"), 0, 0, kCell,
                kCell, x, y, kPathLayerDepth);
}

void obj_DeepDwellerRoot::wither() {
  eng::instance_create<obj_DeepDwellerRootDeath>(x, y);
  instance_destroy();
}

// Whatever lies there goes, a construction tile as well as the root's own.
void obj_DeepDwellerRootDeath::create() {
  eng::tile_layer_delete_at(kPathLayerDepth, x, y);
}

void obj_DeepDwellerRootDeath::animation_end() {
  hold_last_frame(*this);
}

// ---- the pulse -----------------------------------------------------------------------------------

void obj_DeepDwellerPulse::events(eng::EventTable<obj_DeepDwellerPulse>& t) {
  t.alarm(0, &obj_DeepDwellerPulse::expire);
  t.collision<obj_Fish>(&obj_DeepDwellerPulse::drain_fish);
  t.collision<obj_Structure>(&obj_DeepDwellerPulse::drain_structure);
  t.collision<obj_Player>(&obj_DeepDwellerPulse::drain_commander);
}

void obj_DeepDwellerPulse::create() {
  alarm[0] = eng::room_speed * kPulseSeconds;
}

void obj_DeepDwellerPulse::drain_fish(obj_Fish& fish) {
  fish.foodBank -= 1;
}

// Buildings only weaken; friendly units bleed as well.
void obj_DeepDwellerPulse::drain_structure(obj_Structure& structure) {
  structure.hp -= 1;
  if (const auto* unit = eng::as<obj_PlayerNPC>(structure.id)) bleed(*unit);
}

void obj_DeepDwellerPulse::drain_commander(obj_Player& commander) {
  global.Health -= 1;
  bleed(commander);
}

}  // namespace game
