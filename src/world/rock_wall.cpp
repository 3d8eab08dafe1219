// Rock walls, blocks, cliffs and the decorative block base.
#include "engine/assets.h"
#include "engine/collision.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "game/instance_helpers.h"
#include "lighting/glr.h"
#include "render/chunk_registration.h"
#include "world/barrier.h"
#include "world/enemy_grid.h"
#include "world/psoldier_grid.h"

namespace game {
namespace {

constexpr double kBlockShadow = 20;      // pixels
constexpr double kShipShadow = 10;       // pixels
constexpr double kInvisibleShadow = 30;  // pixels; never drawn, hasShadow is 0
constexpr double kCliffShadow = 5;       // pixels
constexpr double kLastFrame = 3;         // every kind draws one of frames 0 to 3
constexpr double kCell = 32;             // pixels

void random_still_frame(eng::Instance& self) {
  self.image_speed = 0;
  self.image_index = eng::irandom(kLastFrame);
}

}  // namespace

void obj_RockWall::events(eng::EventTable<obj_RockWall>& t) {
  t.alarm(0, &obj_RockWall::register_wall);
}

void obj_RockWall::create() {
  obj_FoWWallParent::create();
  created = 0;
  alarm[0] = 1;
}

void obj_RockWall::register_wall() {
  // Some rooms lay two walls on one cell; the first to get here gives way to the other.
  const double centre = sprite_width() / 2;
  if (eng::collision_point(x + centre, y + centre, eng::object_index_of<obj_RockWall>(), false,
                           true) != eng::noone) {
    instance_destroy();
    return;
  }
  created = 1;
  // A duplicate removed before this wall cleared the sight and soldier-grid cells they share.
  if (eng::ds_exists(fowGrid, eng::ds_type_grid))
    eng::ds_grid_set(fowGrid, eng::floor(x / kCell), eng::floor(y / kCell), 1);
  scr_add_instance_to_psoldier_grid(id);
  occlusion = glr_occlusion_create(sprite_index, image_index, x, y, image_xscale, image_yscale,
                                   image_angle);
  scr_modify_enemy_grid(*this, x, y, 1, 0);
}

void obj_RockWall::destroy() {
  obj_FoWWallParent::destroy();
  // A wall removed as a duplicate never registered, and the wall that stays holds the cell.
  if (!eng::real_eq(created, 1)) return;
  scr_modify_enemy_grid(*this, x, y, 0, 0);
  if (!eng::real_eq(occlusion, eng::noone)) glr_occlusion_destroy(occlusion);
}

void obj_Block::events(eng::EventTable<obj_Block>& t) {
  t.alarm(11, &obj_Block::register_chunks);
}

void obj_Block::create() {
  obj_RockWall::create();
  shadSize = kBlockShadow;
  hasShadow = 1;
  shadowSpriteOverride = eng::asset_get_index("spr_MountainShadow");
  random_still_frame(*this);
}

void obj_Block::register_chunks() {
  register_shadow();
  scr_add_to_chunk_mountain(id, 0);
}

void obj_Block::draw() {
  if (eng::is_true(in_view(*this))) draw_self();
}

void obj_BlockShip::create() {
  obj_Block::create();
  shadSize = kShipShadow;
}

void obj_InvisibleBlock::create() {
  obj_Block::create();
  shadSize = kInvisibleShadow;
  hasShadow = 0;
}

void obj_Cliff::create() {
  obj_Barrier::create();
  shadSize = kCliffShadow;
  hasShadow = 1;
  image_speed = 0;
  scr_modify_enemy_grid(*this, x, y, 1, 0);
  image_index = eng::irandom(kLastFrame);
}

void obj_Cliff::destroy() {
  // Only the enemy-grid cell: a cliff leaves its soldier-grid cells and shadow as they are.
  scr_modify_enemy_grid(*this, x, y, 0, 0);
}

void obj_Cliff::draw() {
  if (eng::is_true(in_view(*this))) draw_self();
}

void obj_BlockBase::create() {
  random_still_frame(*this);
}

}  // namespace game
