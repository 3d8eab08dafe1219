// The player's wall and the allied Zezeru camp's.
#include "defences/wall.h"

#include "construction/placement_check.h"
#include "construction/structure_light.h"
#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "engine/value.h"
#include "game/controller.h"
#include "hud/info_box_buttons.h"
#include "hud/selectable.h"
#include "world/enemy_grid.h"

namespace game {
namespace {

constexpr double kLightScale = 0.5;
constexpr double kWallLevels = 3;

}  // namespace

void CellWall::set_up(double health, double upgradeWood, bool upgradable) {
  hasShadow = 1;
  shadSize = 10;
  // Snapping comes first because the health bar, the light and the grid mark below all take their
  // place from x and y: a wall made at (45, 70) stands at (32, 64).
  move_snap(32, 32);
  startHealth = health;
  hp = startHealth;
  image_speed = 0;
  // Without upgrades the cap is the level the wall already has, so it counts as fully upgraded
  // from the start.
  maxLevel = upgradable ? kWallLevels : level;
  tower = eng::noone;
  scr_update_healthbar(*this, x + sprite_width() / 2, y, sprite_width(), sprite_height());
  upgradeGoldCost = 0;
  upgradeWoodCost = upgradeWood;
  title = "Wall";
  desc = "Basic defensive structure#Upgrade Cost: " + eng::string(upgradeWoodCost) + " wood";
  targetPriority = 0.1;
  scr_spawn_common_infobox_buttons(*this, infoBox, false, false, upgradable, true);
  light = make_structure_light(*this, kLightScale, false);
  scr_modify_enemy_grid(*this, x, y, 1, 1);
}

void obj_Wall::create() {
  obj_Structure::create();
  set_up(50, 30, true);
}

void obj_Wall::upgrade() {
  // The level has to rise before the tests below, which pick the look of the level just reached;
  // hit points go from 50 to 100 to 200.
  level_up(2, false);
  if (eng::real_eq(level, 2)) {
    sprite_index = eng::asset_get_index("spr_WallUpgraded");
    desc = "Improved defensive structure#Upgrade Cost: " + eng::string(upgradeWoodCost * 2) +
           " wood";
  } else if (eng::real_eq(level, 3)) {
    sprite_index = eng::asset_get_index("spr_WallUpgradedThree");
    desc = "Superbly improved defensive structure";
    set_structure_light(light, true);
    if (tower != eng::noone)
      eng::set(tower, &eng::Instance::sprite_index, eng::asset_get_index("spr_TowerUpgraded"));
  }
}

void obj_WallAlliedZezeru::create() {
  obj_Structure::create();
  set_up(500, 50, false);
}

void CellWall::destroy() {
  obj_Structure::destroy();
  remove_structure_light(light);
  // The mark is cleared outright, not counted, so if two walls share a cell the first to fall
  // opens it.
  scr_modify_enemy_grid(*this, x, y, 0, 1);
}

void CellWall::step() {
  obj_Structure::step();
  // The limits are shares of the full strength, so the frames hold at every level: with 50 the
  // frame changes below 40, 30 and 20, with 200 below 160, 120 and 80.
  const double s = startHealth;
  if (hp >= 0.8 * s)
    image_index = 0;
  else if (hp >= 0.6 * s)
    image_index = 1;
  else if (hp >= 0.4 * s)
    image_index = 2;
  else if (hp > 0)
    image_index = 3;
  else
    instance_destroy();
}

void CellWall::draw() {
  draw_self();
  const auto* c = eng::first<obj_Controller>();
  if (!c || !is_wall_tower(c->buildMode)) return;
  // The spot spans pixels 8 to 24 of the 32-pixel cell, which centres it.
  eng::draw_set_colour(eng::c_green);
  eng::draw_rectangle(x + 8, y + 8, x + 24, y + 24, false);
  eng::draw_set_colour(eng::c_black);
  eng::draw_rectangle(x + 8, y + 8, x + 24, y + 24, true);
}

}  // namespace game
