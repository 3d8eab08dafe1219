// Portal spots, demon portals and their anchors.
#include "enemy_command/portals.h"

#include "enemies/battalion_recipes.h"
#include "enemy_command/portal_controller.h"
#include "engine/assets.h"
#include "engine/collision.h"
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/instance_helpers.h"
#include "game/mission_tally.h"
#include "game/save_load_flags.h"
#include "game/sound.h"
#include "hud/selectable.h"
#include "lighting/glr.h"
#include "lighting/lights.h"
#include "player/projectile.h"
#include "world/enemy_grid.h"

namespace game {
namespace {

constexpr double kCell = 32;  // pixels
constexpr double kDemonFaction = 1;

// The portal.
constexpr double kPortalHealth = 300;
constexpr double kLandingSeconds = 1.5;
constexpr double kFirstBattalionSeconds = 5;
constexpr double kFirstBattalionRecipe = 0;  // two demon soldiers and a ranger
constexpr int kAnchors = 3;
constexpr double kAnchorRadius = 96;  // pixels from the middle of the portal's cell
constexpr double kAnchorTurn = 35;    // degrees turned away from a blocked anchor spot
constexpr double kFullTurn = 360;
constexpr double kHumReference = 256, kHumMax = 512, kHumFactor = 50;  // pixels
constexpr double kHumPriority = 5;
constexpr double kHoleParticles = 10;
constexpr double kSpawnerParticles = 20;  // at full health, fewer as it weakens

// The anchor.
constexpr double kAnchorHealth = 60;
constexpr double kAnchorPriority = 5;  // soldiers' weight for an anchor
constexpr double kAnchorShadow = 5;
constexpr double kLitFrame = 5;  // the landing frame at which it settles and lights up
constexpr double kStandingDepth = 100;
constexpr double kLightAlpha = 0.45;
constexpr double kLightHue = 27, kLightSaturation = 128, kLightValue = 255;  // a pale orange
constexpr double kLightFogMod = 0.5;
constexpr double kSwordReach = 4;  // pixels round the cell within which a swing wears it
constexpr double kSwordWear = 2;   // hit points a step

bool blocked_at(double x, double y) {
  return eng::collision_point(x, y, eng::object_index_of<obj_Barrier>(), false, true) != eng::noone;
}

bool blocked_between(double x1, double y1, double x2, double y2) {
  return eng::collision_line(x1, y1, x2, y2, eng::object_index_of<obj_Barrier>(), false, true) !=
         eng::noone;
}

}  // namespace

void obj_PortalNode::create() {
  image_speed = 0;
  visible = false;
  port = eng::noone;
  portalPriority = 0;
}

void obj_MobSpawner::events(eng::EventTable<obj_MobSpawner>& t) {
  t.alarm(1, &obj_MobSpawner::reopen);
  t.alarm(3, &obj_MobSpawner::send_battalion);
  t.alarm(4, &obj_MobSpawner::land);
}

void obj_MobSpawner::create() {
  obj_EnemyStructure::create();
  hasShadow = 0;
  shadSize = 0;
  startHealth = kPortalHealth;
  hp = startHealth;
  alive = 1;
  image_speed = 0;
  image_index = 0;
  hasLanded = 0;
  master = eng::noone;
  alarm[4] = eng::room_speed * kLandingSeconds;
  alarm[3] = eng::room_speed * kFirstBattalionSeconds;

  audioEmitter = eng::audio_emitter_create();
  eng::audio_emitter_position(audioEmitter, x, y, 0);
  eng::audio_emitter_falloff(audioEmitter, kHumReference, kHumMax, kHumFactor);
  eng::audio_play_sound_on(audioEmitter, sound_asset("sfx_PortalHum"), true, kHumPriority);

  scr_update_healthbar(*this, x + sprite_width() / 2, y, sprite_width(), sprite_height());
  title = "Portal";
  desc = "A dark hole to another world...";

  anchorList = eng::ds_list_create();
  anchorCount = 0;
  const double start = eng::irandom(kFullTurn);
  for (int i = 0; i < kAnchors; ++i) anchorAngle[i] = start + i * kFullTurn / kAnchors;
  for (int i = 0; i < kAnchors; ++i) place_anchor(i);
  if (eng::real_eq(anchorCount, 0)) instance_destroy();
  scr_play_sound(sound_asset("sfx_PortalAnchor"), false);
}

/// An anchor in its planned direction, or turned away from what blocks that spot and the way to
/// it; none when every turn is blocked. Anchors placed before it block too.
void obj_MobSpawner::place_anchor(int i) {
  const double cx = x + kCell / 2, cy = y + kCell / 2;
  double turn = 0;
  double px = cx + eng::lengthdir_x(kAnchorRadius, anchorAngle[i]);
  double py = cy + eng::lengthdir_y(kAnchorRadius, anchorAngle[i]);
  while (blocked_at(px, py) && blocked_between(cx, cy, px, py) && turn < kFullTurn) {
    turn += kAnchorTurn;
    px = cx + eng::lengthdir_x(kAnchorRadius, anchorAngle[i] + turn);
    py = cy + eng::lengthdir_y(kAnchorRadius, anchorAngle[i] + turn);
  }
  if (turn >= kFullTurn) return;
  const eng::InstanceId anchor = eng::instance_create<obj_DemonPortalAnchor>(
      px - eng::real_mod(px, kCell), py - eng::real_mod(py, kCell));
  eng::set(anchor, &obj_DemonPortalAnchor::connectedPortal, id);
  eng::ds_list_add(anchorList, anchor);
  anchorCount += 1;
}

void obj_MobSpawner::step() {
  if (eng::real_le(hp, 0) && eng::is_true(alive)) {
    alive = 0;
    image_index = 1;
    tally(&MissionTally::portalsDestroyed);
    alarm[1] = 2 * global.DayLength;
    if (master != eng::noone) {
      eng::set(master, &obj_PortalNode::port, eng::noone);
      instance_destroy();
      return;
    }
  }
  // A paused particle system neither moves nor ages its particles: a cloud made then would pile
  // up for as long as the pause lasts.
  if (!eng::is_true(alive) || !eng::is_true(hasLanded) || !eng::is_true(in_view(*this)) ||
      !eng::real_eq(global.Paused, 0))
    return;
  const double cx = x + sprite_width() / 2, cy = y + sprite_width() / 2;
  eng::part_particles_create(global.P_System, cx, cy, global.Black_Hole, kHoleParticles);
  eng::part_particles_create(global.P_System, cx, cy, global.Particle_Spawner,
                             eng::floor(kSpawnerParticles * hp / startHealth));
}

void obj_MobSpawner::reopen() {
  hp = startHealth;
  alive = 1;
  image_index = 0;
}

// Whether or not the portal is still open: one that closed within its first seconds sends it too.
void obj_MobSpawner::send_battalion() {
  scr_create_demon_battalion(x + sprite_width() / 2, y + sprite_height(), kFirstBattalionRecipe);
}

void obj_MobSpawner::destroy() {
  obj_EnemyStructure::destroy();
  eng::audio_emitter_free(audioEmitter);
  audioEmitter = 0;
  // Taken off the list first, so a falling anchor no longer counts against the portal.
  for (int i = eng::ds_list_size(anchorList) - 1; i >= 0; --i) {
    const auto anchor = static_cast<eng::InstanceId>(eng::ds_list_find_value(anchorList, i).real());
    eng::ds_list_delete(anchorList, i);
    eng::instance_destroy(anchor);
  }
  eng::ds_list_destroy(anchorList);
  anchorList = -1;
}

void obj_MobSpawner::cleanup() {
  if (eng::audio_emitter_exists(audioEmitter)) eng::audio_emitter_free(audioEmitter);
  if (eng::ds_exists(anchorList, eng::ds_type_list)) eng::ds_list_destroy(anchorList);
  anchorList = -1;
}

void obj_DemonPortalAnchor::events(eng::EventTable<obj_DemonPortalAnchor>& t) {
  t.collision<obj_Projectile>(&obj_DemonPortalAnchor::hit_by_shot);
}

void obj_DemonPortalAnchor::create() {
  obj_EnemyStructure::create();
  hasShadow = 0;
  shadSize = kAnchorShadow;
  image_speed = 1;
  targetPriority = kAnchorPriority;
  connectedPortal = eng::noone;
  light = eng::noone;
  startHealth = kAnchorHealth;
  hp = startHealth;
  title = "Portal Anchor";
  desc = "Keeps a demon portal open";
  move_snap(kCell, kCell);
  scr_update_healthbar(*this, x + kCell / 2, y, kCell, kCell);
  scr_modify_enemy_grid(*this, x, y, 1, 0);
  // A load puts back the trees as saved: an anchor it places fells none of them.
  if (load_running()) return;
  const eng::ObjectIndex thick = eng::objects().find("obj_TreeThick");
  if (eng::instance_exists(thick) &&
      eng::collision_point(x, y, thick, false, true) != eng::noone)
    eng::instance_destroy(eng::instance_nearest(x, y, thick));
}

void obj_DemonPortalAnchor::step() {
  if (sprite_index == eng::asset_get_index("spr_DemonAnchorLanding") &&
      eng::real_eq(eng::floor(image_index), kLitFrame) && light == eng::noone)
    light_up();
  if (eng::collision_rectangle(x - kSwordReach, y - kSwordReach, x + kCell + kSwordReach,
                               y + kCell + kSwordReach, eng::objects().find("obj_PlayerMeleeCone"),
                               false, true) != eng::noone)
    hp -= kSwordWear;
  if (eng::real_le(hp, 0)) instance_destroy();
}

void obj_DemonPortalAnchor::light_up() {
  depth = kStandingDepth;
  light = eng::instance_create<obj_Light>(x + kCell / 2, y + kCell / 2);
  auto* l = eng::as<obj_Light>(light);
  if (!l) return;
  l->image_alpha = kLightAlpha;
  l->image_blend = eng::make_colour_hsv(kLightHue, kLightSaturation, kLightValue);
  l->fogMod = kLightFogMod;
  // The library light took the lamp's defaults at its creation.
  glr_light_set_color(l->light, l->image_blend);
  glr_light_set_intensity(l->light, l->image_alpha);
}

void obj_DemonPortalAnchor::animation_end() {
  sprite_index = eng::asset_get_index("spr_DemonSensor");
  image_index = 0;
  image_speed = 0;
}

void obj_DemonPortalAnchor::hit_by_shot(obj_Projectile& shot) {
  if (eng::real_eq(shot.faction, kDemonFaction)) return;
  hp -= shot.damage;
  eng::instance_destroy(shot.id);
}

void obj_DemonPortalAnchor::destroy() {
  obj_EnemyStructure::destroy();
  if (connectedPortal != eng::noone) scr_remove_anchor_from_portal(id, connectedPortal);
  if (eng::instance_exists(light)) eng::instance_destroy(light);
  scr_modify_enemy_grid(*this, x, y, 0, 0);
}

}  // namespace game
