// The wall blocks placed with the map: the city wall and the city and castle walls of strongholds.
#include "defences/stronghold_walls.h"

#include "construction/structure_light.h"
#include "hud/selectable.h"
#include "world/enemy_grid.h"

namespace game {

void WallBlock::create() {
  obj_Structure::create();
  shadSize = 40;
  hasShadow = 1;
  startHealth = 1000;
  hp = startHealth;
  image_speed = 0;
  scr_update_healthbar(*this, x + sprite_width() / 2, y, sprite_width(), sprite_height());
  title = wall_title();
  desc = "Strong defensive structure";
  targetPriority = 0.1;
  mark_enemy_grid_footprint(*this, 1, 1);
}

void WallBlock::destroy() {
  obj_Structure::destroy();
  mark_enemy_grid_footprint(*this, 0, 1);
}

void WallBlock::step() {
  obj_Structure::step();
  if (hp <= 0) instance_destroy();
}

void StrongholdWall::create() {
  WallBlock::create();
  light = make_structure_light(*this, 0.5, true);
}

void StrongholdWall::destroy() {
  WallBlock::destroy();
  remove_structure_light(light);
}

}  // namespace game
