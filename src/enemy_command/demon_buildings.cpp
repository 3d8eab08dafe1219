// The oxygen collector, the steam vent, the demon tower and its pulse.
#include "enemy_command/demon_buildings.h"

#include "construction/structure_light.h"
#include "dialogue/dialog_controller.h"
#include "enemy_command/enemy_walls.h"
#include "engine/collision.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/instance_helpers.h"
#include "game/mission_tally.h"
#include "game/pause.h"
#include "game/sound.h"
#include "hud/selectable.h"
#include "lighting/glr.h"
#include "lighting/lights.h"
#include "player/area_effects.h"
#include "player/player.h"
#include "player/projectile.h"
#include "world/enemy_grid.h"

namespace game {
namespace {

constexpr double kCell = 32;  // pixels
constexpr double kDemonFaction = 1;
constexpr double kSwordReach = 4;  // pixels round the cell within which a swing wears a building

// The oxygen collector.
constexpr double kCollectorHealth = 150;
constexpr double kCollectorShadow = 30;
constexpr double kCollectorSwordWear = 20;  // hit points a step
constexpr double kCollectorLight = 0.15;    // intensity
constexpr double kCollectorFogMod = 0.5;
constexpr double kCollectorTargetPriority = 0.001;  // last among targets, with the walls
constexpr const char* kFirstCollectorLine =
    "Elswerth: One of the oxygen collectors is down. Two more still stand.";

// The steam vent.
constexpr double kSteamPerStep = 2;

// The demon tower.
constexpr double kTowerHealth = 100;
constexpr double kTowerInset = 8;  // pixels right and down from its cell's corner
constexpr double kPulseSeconds = 4;
constexpr double kPulseReach = 64;  // pixels between boxes
constexpr double kPulseParticles = 50;
constexpr double kWallProbe = 16;  // pixels from the tower's position to the point a wall must hold

/// Whether one of the commander's sword swings overlaps the building's cell grown by 4 pixels.
bool sword_over(const eng::Instance& building) {
  return eng::collision_rectangle(
             building.x - kSwordReach, building.y - kSwordReach, building.x + kCell + kSwordReach,
             building.y + kCell + kSwordReach, eng::objects().find("obj_PlayerMeleeCone"), false,
             true) != eng::noone;
}

/// The box-to-box distance from the tower to the nearest instance of `object` by position from
/// `(x, y)`; far off when there is none.
double distance_to_nearest(const eng::Instance& tower, double x, double y,
                           eng::ObjectIndex object) {
  constexpr double kNone = 1000000;
  const eng::InstanceId nearest = eng::instance_nearest(x, y, object);
  return nearest == eng::noone ? kNone : tower.distance_to_object(nearest);
}

}  // namespace

void obj_DemonOxygenTower::events(eng::EventTable<obj_DemonOxygenTower>& t) {
  t.collision<obj_Projectile>(&obj_DemonOxygenTower::hit_by_shot);
}

void obj_DemonOxygenTower::create() {
  obj_ZezeruStructure::create();
  hasShadow = 1;
  shadSize = kCollectorShadow;
  move_snap(kCell, kCell);
  startHealth = kCollectorHealth;
  hp = startHealth;
  image_speed = 0;
  faction = kDemonFaction;
  targetPriority = kCollectorTargetPriority;
  scr_update_healthbar(*this, x + sprite_width() / 2, y, sprite_width(), sprite_height());
  title = "Oxygen Collector";
  desc = "Collects oxygen from the forest to disperse throughout the ship.";
  scr_modify_enemy_grid(*this, x, y, 1, 0);
  light = make_structure_light(*this, kCollectorFogMod, true);
  if (const auto* l = eng::as<obj_Light>(light)) glr_light_set_intensity(l->light, kCollectorLight);
}

void obj_DemonOxygenTower::step() {
  if (sword_over(*this)) hp -= kCollectorSwordWear;
  if (eng::real_le(hp, 0)) instance_destroy();
}

void obj_DemonOxygenTower::hit_by_shot(obj_Projectile& shot) {
  if (eng::real_eq(shot.faction, kDemonFaction)) return;
  hp -= shot.damage;
  eng::instance_destroy(shot.id);
}

void obj_DemonOxygenTower::destroy() {
  obj_ZezeruStructure::destroy();
  scr_modify_enemy_grid(*this, x, y, 0, 0);
  if (MissionTally* t = mission_tally()) {
    t->oxygenTowersDestroyed += 1;
    if (eng::real_eq(t->oxygenTowersDestroyed, 1))
      scr_queue_dialog(kFirstCollectorLine, eng::Value("elswerth"), sound_asset("sfx_P05M02_003"));
  }
  remove_structure_light(light);
}

void obj_DemonVent::create() {
  smokeEmitter = eng::part_emitter_create(global.P_System);
  const double w = sprite_width(), h = sprite_height();
  eng::part_emitter_region(global.P_System, smokeEmitter, x + w / 4, x + 3 * w / 4, y + h / 4,
                           y + 3 * h / 4, eng::ps_shape_ellipse, eng::ps_distr_gaussian);
  eng::part_emitter_stream(global.P_System, smokeEmitter, global.Part_Steam, kSteamPerStep);
}

void obj_DemonVent::destroy() {
  eng::part_emitter_destroy(global.P_System, smokeEmitter);
}

void obj_DemonVent::room_end() {
  eng::part_emitter_destroy(global.P_System, smokeEmitter);
}

void obj_TowerEnemy::events(eng::EventTable<obj_TowerEnemy>& t) {
  t.alarm(0, &obj_TowerEnemy::pulse_check);
}

void obj_TowerEnemy::create() {
  obj_EnemyStructure::create();
  hasShadow = 0;
  shadSize = 0;
  startHealth = kTowerHealth;
  hp = startHealth;
  move_snap(kCell, kCell);
  x = x + kTowerInset;
  y = y + kTowerInset;
  // Declared first: declaring switches off the alarms already set.
  scr_declare_alarms(*this);
  alarm[0] = eng::room_speed * kPulseSeconds;
  scr_update_healthbar(*this, x + sprite_width() / 2, y, sprite_width(), sprite_height());
  title = "Demon Tower";
  desc = "Pulsing demon defensive structure";
}

// Either demon wall holds a tower up: the demons' base sets its towers on demon walls.
void obj_TowerEnemy::step() {
  const double px = x + kWallProbe, py = y + kWallProbe;
  if (eng::collision_point(px, py, eng::object_index_of<obj_DemonWall>(), false, true) ==
          eng::noone &&
      eng::collision_point(px, py, eng::object_index_of<obj_WallEnemy>(), false, true) ==
          eng::noone) {
    instance_destroy();
    return;
  }
  if (eng::real_le(hp, 0)) instance_destroy();
}

void obj_TowerEnemy::pulse_check() {
  const double cx = x + kTowerInset, cy = y + kTowerInset;
  const double to_structure =
      distance_to_nearest(*this, cx, cy, eng::objects().find("obj_Structure"));
  const double to_commander =
      distance_to_nearest(*this, cx, cy, eng::object_index_of<obj_Player>());
  if (eng::real_lt(to_structure, kPulseReach) || eng::real_lt(to_commander, kPulseReach)) {
    eng::instance_create<obj_TowerPulseEnemy>(x, y);
    if (eng::is_true(in_view(*this))) {
      xx = x + kTowerInset;
      yy = y + kTowerInset;
      eng::part_particles_create(global.P_System, xx, yy, global.Particle1, kPulseParticles);
      turret_flash(*this);
      scr_play_sound(sound_asset("sfx_TowerPulse"), false);
    }
  }
  alarm[0] = eng::room_speed * kPulseSeconds;
}

}  // namespace game
