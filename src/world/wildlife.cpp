// Wild animals and their herds: the spawners, the herd tick, hits by sword and shot, and death.
#include "world/wildlife.h"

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
#include "game/particles.h"
#include "game/stock.h"
#include "hud/health_bar.h"
#include "hud/info_box.h"
#include "hud/selectable.h"
#include "hud/text_emitter.h"
#include "player/player.h"
#include "player/projectile.h"
#include "world/psoldier_grid.h"

namespace game {
namespace {

constexpr AnimalKind kBeetle{15, 3, 8, "Beetle",
                             "A slow, armoured grazer. Hunted, it feeds a few mouths."};
constexpr AnimalKind kDeer{50, 4, 30, "Deer", "Well, it LOOKS like a deer."};

constexpr double kWildlife = 5;          // the animals' faction
constexpr double kStrayMargin = 10;      // pixels past the radius at which an animal has strayed
constexpr double kSwordBonus = 50;       // the sword's extra damage to an animal
constexpr int kSwordBursts = 3;
constexpr double kShadowAlpha = 0.5;
// A herd square fully built over has no free spot: after this many draws the last one stays.
constexpr int kMaxSpotDraws = 100;

struct Herd {
  double animals;
  double radius;
};
constexpr Herd kBeetleHerd{1, 50};
constexpr Herd kDeerHerd{2, 150};

template <class Animal>
void spawn_herd(const obj_AmbientHerd& spawner, const Herd& herd) {
  for (int i = 0; i < herd.animals; ++i) {
    auto* animal = eng::as<Animal>(eng::instance_create<Animal>(spawner.x, spawner.y));
    if (!animal) continue;
    animal->herd_leader = spawner.id;
    animal->wander_radius = herd.radius;
  }
}

/// A new wander spot within `radius` of the leader on each axis, and the ticks until the next.
void draw_spot(WildAnimal& self, const eng::Instance& leader, double radius) {
  self.wanderx = leader.x - radius + eng::irandom(2 * radius);
  self.wandery = leader.y - radius + eng::irandom(2 * radius);
  self.timer = eng::irandom(5) + 2;
}

/// A walk from where it stands to (x, y) on the soldiers' grid, when a route exists.
void walk_to(WildAnimal& self, double x, double y) {
  const auto* soldiers = eng::first<obj_PSoldierAIController>();
  if (!soldiers) return;
  if (eng::mp_grid_path(soldiers->blockgridWalls, self.path, self.x, self.y, x, y, true))
    self.path_start(self.path, self.spd, 0, false);
}

}  // namespace

obj_AmbientBeetle::obj_AmbientBeetle() : WildAnimal(kBeetle) {}
obj_AmbientDeer::obj_AmbientDeer() : WildAnimal(kDeer) {}

void obj_AmbientHerdBeetle::create() { spawn_herd<obj_AmbientBeetle>(*this, kBeetleHerd); }
void obj_AmbientHerdDeer::create() { spawn_herd<obj_AmbientDeer>(*this, kDeerHerd); }

void WildAnimal::create() {
  startHealth = m_kind.startHealth;
  hp = startHealth;
  startSpeed = m_kind.startSpeed;
  moveSpeed = startSpeed;
  faction = kWildlife;
  originAtCenter = 1;
  foodGive = m_kind.foodGive;
  woodGive = 0;
  goldGive = 0;
  image_speed = 0.5;
  wanderx = x;
  wandery = y;
  timer = 0;
  wander_radius = 75;
  healthBar = eng::instance_create<obj_HealthBar>(x, y);
  if (auto* bar = eng::as<obj_HealthBar>(healthBar)) {
    bar->master = id;
    bar->visible = false;
  }
  scr_update_healthbar(*this, x, y, sprite_width(), sprite_height());
  scr_init_selectable(*this);
  infoBox = eng::instance_create<obj_SelectedInfoBox>(0, 0);
  title = m_kind.title;
  desc = m_kind.desc;
  if (auto* box = eng::as<obj_SelectedInfoBox>(infoBox)) {
    box->master = id;
    box->visible = false;
    box->spriteCentered = 1;
  }
  path = eng::path_add();
  // The animals of a herd do not tick together.
  alarm[0] = eng::irandom(eng::room_speed) + 1;
}

void WildAnimal::herd_tick() {
  if (!eng::is_true(global.Paused)) {
    if (eng::real_gt(hp, 0))
      scr_herd(*this, herd_leader, wander_radius, moveSpeed);
    else
      instance_destroy();
  }
  alarm[0] = eng::room_speed;
}

void scr_herd(WildAnimal& self, eng::InstanceId leader_id, double radius, double speed) {
  self.spd = speed;
  // Without a leader (a restored animal in a room with no spawner) it stands where it is.
  const eng::Instance* leader = eng::find_active(leader_id);
  if (!leader) return;
  const double d = self.distance_to_point(leader->x, leader->y);
  if (eng::real_ge(d, radius + kStrayMargin)) {
    walk_to(self, leader->x, leader->y);
    self.wanderx = leader->x;
    self.wandery = leader->y;
    self.timer = 1;
    return;
  }
  self.timer -= 1;
  // A spot within its speed of its box counts as reached.
  if (eng::real_gt(self.distance_to_point(self.wanderx, self.wandery), self.spd))
    walk_to(self, self.wanderx, self.wandery);
  if (eng::real_lt(self.timer, 0)) draw_spot(self, *leader, radius);
  // A spot that something solid now covers is replaced at once.
  for (int draws = 0; !self.place_free(self.wanderx, self.wandery) && draws < kMaxSpotDraws;
       ++draws)
    draw_spot(self, *leader, radius);
}

void WildAnimal::hit_by_sword(obj_PlayerMeleeCone& cone) {
  if (!eng::is_true(global.Paused)) hp -= kSwordBonus;
  for (int i = 0; i < kSwordBursts; ++i) {
    hp -= cone.damage;
    scr_sword_blood(*this, cone.direction);
  }
}

void WildAnimal::hit_by_shot(obj_Projectile& shot) {
  if (eng::real_eq(shot.faction, faction)) return;
  shot.instance_destroy();
  hp -= shot.damage;
  scr_shot_blood(*this, shot.direction);
  path_end();
}

void WildAnimal::destroy() {
  if (eng::real_le(hp, 0) && eng::real_gt(foodGive, 0)) {
    add_to_stock("food", foodGive);
    textEmitter = floating_resource_text(x, y, "food", foodGive);
  }
  if (eng::instance_exists(healthBar)) eng::instance_destroy(healthBar);
  if (eng::instance_exists(infoBox)) eng::instance_destroy(infoBox);
  eng::path_delete(path);
}

void WildAnimal::room_end() { eng::path_delete(path); }

void WildAnimal::mouse_enter() { eng::set(healthBar, &obj_HealthBar::visible, true); }
void WildAnimal::mouse_leave() { eng::set(healthBar, &obj_HealthBar::visible, false); }

void WildAnimal::read_hud(HudReadings& readings) const {
  readings.hasHealth = true;
  readings.hp = hp;
  readings.startHealth = startHealth;
  readings.title = title;
}

void WildAnimal::draw() {
  image_angle = direction;
  eng::draw_sprite_ext(sprite_index, image_index, x - 1, y + 1, image_xscale, image_xscale,
                       image_angle, eng::c_black, kShadowAlpha);
  eng::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_xscale, image_angle,
                       eng::c_white, 1);
}

}  // namespace game
