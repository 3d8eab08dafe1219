// The barricade and the defended mission structures.
#include "defences/mission_structures.h"

#include "construction/structure_light.h"
#include "engine/collision.h"
#include "engine/math.h"
#include "engine/particles.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/instance_helpers.h"
#include "game/mission_tally.h"
#include "hud/info_box_buttons.h"
#include "hud/selectable.h"
#include "lighting/lights.h"
#include "player/projectile.h"
#include "world/enemy_grid.h"

namespace game {
namespace {

// Builds the structures a mission places, each of which closes cells of the enemy grid when
// created and opens them again when destroyed. The two defended buildings share set_up, the fall
// at 0 hit points and the tally of losses through obj_DefensiveObjective. The barricade and the
// portal replace the parent's step with their own: the barricade takes swing damage there, the
// portal only makes particles. The opening calls in destroy use the current position, so a
// structure must not move after it has closed its cells.
constexpr double kSwingReach = 4;  ///< pixels around the cell a swing reaches it from
constexpr double kSwingDamage = 5;
constexpr double kPortalPriority = 100;  // enemies make for the portal above everything
constexpr double kHoleParticles = 10, kSpawnerParticles = 200;

}  // namespace

void obj_PDestructableRubble::events(eng::EventTable<obj_PDestructableRubble>& t) {
  t.collision<obj_Projectile>(&obj_PDestructableRubble::shot);
}

void obj_PDestructableRubble::create() {
  obj_Structure::create();
  hasShadow = 1;
  shadSize = 20;
  // Snapping comes before the health bar and the grid call, as both use x and y.
  move_snap(32, 32);
  startHealth = 25;
  hp = startHealth;
  image_speed = 0;
  // Compared with a shot's faction in shot(), which lets shots of faction 0 pass.
  faction = 0;
  scr_update_healthbar(*this, x + sprite_width() / 2, y, sprite_width(), sprite_height());
  title = "Barricade";
  desc = "A quickly-constructed defensive wall";
  targetPriority = 0.1;
  scr_modify_enemy_grid(*this, x, y, 1, 0);
}

void obj_PDestructableRubble::destroy() {
  obj_Structure::destroy();
  scr_modify_enemy_grid(*this, x, y, 0, 0);
}

void obj_PDestructableRubble::step() {
  // The box runs from 4 pixels before the cell to 4 past it, x - 4 to x + 36. The test asks only
  // whether some cone touches it, so several cones in one step still cost 5; an untouched
  // barricade of 25 falls on the fifth step of contact.
  if (eng::collision_rectangle(x - kSwingReach, y - kSwingReach, x + 32 + kSwingReach,
                               y + 32 + kSwingReach, eng::object_index_of<obj_PlayerMeleeCone>(),
                               false, true) != eng::noone)
    hp -= kSwingDamage;
  if (hp <= 0) instance_destroy();
}

void obj_PDestructableRubble::shot(obj_Projectile& shot) {
  // A shot of the same faction flies on undamaged and does no harm; another one is used up by its
  // hit.
  if (eng::real_eq(shot.faction, faction)) return;
  hp -= shot.damage;
  shot.instance_destroy();
}

// Called from create after the parent's create; the health bar takes its place from the sprite's
// size, so the sprite must be set by then.
void obj_DefensiveObjective::set_up(double health, const char* t, const char* d, double priority) {
  shadSize = 20;
  hasShadow = 1;
  startHealth = health;
  hp = startHealth;
  image_speed = 0;
  scr_update_healthbar(*this, x + sprite_width() / 2, y, sprite_width(), sprite_height());
  title = t;
  desc = d;
  targetPriority = priority;
}

void obj_DefensiveObjective::destroy() {
  obj_Structure::destroy();
  // Counted here rather than in step, so a building removed in some other way than by losing its
  // hit points is counted too.
  tally(&MissionTally::defensiveObjectivesLost);
}

void obj_DefensiveObjective::step() {
  obj_Structure::step();
  if (hp <= 0) instance_destroy();
}

void obj_DefensiveAlliedZezeruHut::create() {
  obj_DefensiveObjective::create();
  set_up(5000, "Allied Zezeru Hut", "Strong defensive structure", 0.1);
  light = eng::instance_create<obj_ZezeruLight>(x + sprite_width() / 2, y + sprite_height() / 2);
  // Closes the whole footprint, with 1 to close and 0 in destroy to open; the last argument must
  // be the same in both calls.
  mark_enemy_grid_footprint(*this, 1, 1);
}

void obj_DefensiveAlliedZezeruHut::destroy() {
  obj_DefensiveObjective::destroy();
  // The light is an instance of its own and would outlive the hut without this.
  remove_structure_light(light);
  mark_enemy_grid_footprint(*this, 0, 1);
}

void obj_DefensiveTent::create() {
  obj_DefensiveObjective::create();
  set_up(2000, "Refugee Tent", "A small structure to house refugees", 5);
  mark_enemy_grid_footprint(*this, 1, 1);
}

void obj_DefensiveTent::destroy() {
  obj_DefensiveObjective::destroy();
  mark_enemy_grid_footprint(*this, 0, 1);
}

void obj_AscensionPortal::create() {
  obj_Structure::create();
  hasShadow = 1;
  shadSize = 10;
  startHealth = 100;
  hp = startHealth;
  image_speed = 0;
  scr_update_healthbar(*this, x + sprite_width() / 2, y, sprite_width(), sprite_height());
  title = "Portal";
  desc = "Old portal.  Rebuilding this will grant access to the enemy ship.";
  targetPriority = kPortalPriority;
  scr_spawn_common_infobox_buttons(*this, infoBox, false, false, false, false);
  scr_modify_enemy_grid(*this, x, y, 1, 0);
}

void obj_AscensionPortal::destroy() {
  obj_Structure::destroy();
  scr_modify_enemy_grid(*this, x, y, 0, 0);
}

void obj_AscensionPortal::step() {
  // A paused particle system neither moves nor ages its particles: a swirl made then would pile up
  // for as long as the pause lasts.
  if (!eng::is_true(in_view(*this)) || !eng::real_eq(global.Paused, 0)) return;
  const double c = sprite_width() / 2;
  eng::part_particles_create(global.P_System, x + c, y + c, global.Black_Hole, kHoleParticles);
  eng::part_particles_create(global.P_System, x + c, y + c, global.Particle_Spawner,
                             kSpawnerParticles);
}

}  // namespace game
