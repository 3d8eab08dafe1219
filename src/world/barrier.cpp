// The parents of the map objects: shadow casters, barriers and sight blockers.
#include "world/barrier.h"

#include "engine/ds.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "game/hud_readings.h"
#include "lighting/glr.h"
#include "lighting/lights.h"
#include "render/chunk_registration.h"
#include "render/fog_of_war.h"
#include "world/mass_destroy.h"
#include "world/psoldier_grid.h"

namespace game {
namespace {

constexpr double kShadowSize = 10;  // pixels
constexpr double kFogCell = 32;     // pixels

}  // namespace

void obj_Shadowable::events(eng::EventTable<obj_Shadowable>& t) {
  t.alarm(11, &obj_Shadowable::register_shadow);
}

void obj_Shadowable::create() {
  hasShadow = 0;
  shadSize = kShadowSize;
  shadowSpriteOverride = eng::noone;
  alarm[11] = 1;
}

void obj_Shadowable::register_shadow() {
  if (eng::is_true(hasShadow)) scr_add_to_chunk(id, 0);
}

// During a mass destroy the caster is only counted out through MassDestroy, and no light refresh
// is started here for each object.
void obj_Shadowable::destroy() {
  scr_remove_from_chunk_for_good(id, 0);
  // A static light keeps the shadows it computed, this caster's among them, wherever it stands.
  if (MassDestroy::under_way())
    MassDestroy::caster_went();
  else
    refresh_static_lights();
}

void obj_Barrier::create() {
  originAtCenter = 0;
  // Destroy makes the same test on object_index, so a kind that marks no cells here clears none
  // there.
  if (!walks_on_psoldier_grid(object_index)) scr_add_instance_to_psoldier_grid(id);
  hp = 1;
  startHealth = 1;
  targetedBy = 0;
  isTargeted = 0;
  // Resets hasShadow to 0 and shadSize to 10, so a child has to set its own values after this
  // handler, not before.
  obj_Shadowable::create();
}

void obj_Barrier::destroy() {
  obj_Shadowable::destroy();
  if (!walks_on_psoldier_grid(object_index)) scr_modify_psoldier_grid(*this, x, y, 0);
}

void obj_Barrier::read_hud(HudReadings& readings) const {
  readings.hasHealth = true;
  readings.hp = hp;
  readings.startHealth = startHealth;
}

// Without a fog controller fowGrid stays -1, and the marks here and in Destroy do nothing.
void obj_FoWWallParent::create() {
  obj_Barrier::create();
  fowGrid = eng::get(eng::object_index_of<obj_FoWController>(), &obj_FoWController::fowGrid,
                     eng::DsId{-1});
  mark_sight(1);
}

void obj_FoWWallParent::destroy() {
  obj_Barrier::destroy();
  mark_sight(0);
}

// The position picks the cell: (70, 40) gives column 2, row 1. The cell holds a plain value, not a
// count, so with two walls in one cell the first to go clears it for both.
void obj_FoWWallParent::mark_sight(double value) {
  // A room without fog (menus, tests) has no grid to mark.
  if (eng::ds_exists(fowGrid, eng::ds_type_grid))
    eng::ds_grid_set(fowGrid, eng::floor(x / kFogCell), eng::floor(y / kFogCell), value);
}

// A full health of 0 or less leaves the readings untouched; written as a negated test, it turns
// away NaN as well.
void obj_EnemyTargetable::read_hud(HudReadings& readings) const {
  if (!(full_health() > 0)) return;
  readings.hasHealth = true;
  readings.hp = hp;
  readings.startHealth = full_health();
}

}  // namespace game
