// The build mode driver.
#include "construction/placement.h"

#include <string>

#include "construction/build_mode.h"
#include "construction/building_costs.h"
#include "construction/placement_check.h"
#include "construction/tile_placement.h"
#include "engine/collision.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/tiles.h"
#include "game/controller.h"
#include "game/sound.h"
#include "game/stock.h"
#include "hud/text_emitter.h"
#include "player/player.h"
#include "render/path_tiles.h"

namespace game {
namespace {

// Takes a left release in build mode through the mode, button and enemy checks, then hands it to
// the tile, wall tower or structure path. Only the wall tower is carried out here, from cost check
// to payment; the other two are calls to their own scripts. A refusal by an enemy leaves the mode
// on, while a refused tower still ends it unless Shift is held.
constexpr double kCell = 32;
constexpr double kEnemyReach = 100;  ///< pixels around the cursor where enemies refuse a placement

bool under_cursor(const char* object) {
  return eng::collision_point(eng::mouse_x(), eng::mouse_y(), eng::objects().find(object), false,
                              false) != eng::noone;
}

bool enemy_near_cursor() {
  // Either kind alone is enough to refuse.
  for (const char* kind : {"obj_GenericEnemy", "obj_EnemyStructure"})
    if (eng::collision_circle(eng::mouse_x(), eng::mouse_y(), kEnemyReach,
                              eng::objects().find(kind), false, false) != eng::noone)
      return true;
  return false;
}

/// A tower goes straight onto a wall cell that has none yet, paid at once and without a plot.
void place_tower(const std::string& kind) {
  const double gold = building_cost(kind, "gold").real();
  const double wood = building_cost(kind, "wood").real();
  // Both stocks are checked before either is touched, so a tower is never half paid. With stock
  // and spot both wrong, the message is the one about resources.
  if (!stock_covers("gold", gold) || !stock_covers("wood", wood)) {
    scr_cant_build(kNotEnoughResources);
    return;
  }
  if (!eng::real_eq(scr_check_tower_placement(), kSpotFree)) {
    scr_cant_build(kInvalidLocation);
    return;
  }
  const double mx = eng::mouse_x(), my = eng::mouse_y();
  // The cell's centre, used for the cost text: a mouse x of 200 gives 6 * 32 + 16 = 208.
  const double cx = eng::floor(mx / kCell) * kCell + kCell / 2;
  const double cy = eng::floor(my / kCell) * kCell + kCell / 2;
  scr_cost_emitter(cx, cy, gold, wood, 0);
  eng::instance_create(mx - kCell / 2, my - kCell / 2, eng::objects().find(kind));
  stock_take("gold", gold);
  stock_take("wood", wood);
  scr_play_sound(sound_asset("sfx_BuildingPlaced"), false);
}

}  // namespace

void place_in_build_mode(PlacementFields& caller, double buildDelete) {
  // The release that picks a building on a button must not also place it, hence the test for a
  // button under the cursor.
  obj_Controller* c = eng::first<obj_Controller>();
  if (!c || !eng::real_eq(c->playerMode, kModePlacing) || under_cursor("obj_Btn") ||
      !eng::mouse_check_button_released(eng::mb_left))
    return;
  // This runs before the enemy check and does not return, so the path tile goes even when the
  // placement is then refused.
  if (eng::is_true(buildDelete) && !under_cursor("obj_Barrier")) {
    const eng::TileId road = eng::tile_layer_find(kPathLayerDepth, eng::mouse_x(), eng::mouse_y());
    if (eng::tile_exists(road)) eng::tile_delete(road);
  }
  if (enemy_near_cursor()) {
    scr_cant_build(kTooCloseToEnemy);
    return;
  }
  // A copy, so the name holds through the calls below even if the controller's mode changes.
  const std::string mode = c->buildMode;
  if (scr_building_is_tile(mode))
    scr_build_tile_from_json(mode);
  else if (is_wall_tower(mode))
    place_tower(mode);
  else
    scr_build_structure_from_json(caller, mode);
  if (!eng::keyboard_check(eng::vk_shift)) scr_exit_buildmode();
}

}  // namespace game
