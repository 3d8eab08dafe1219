// Structure placement.
#include "construction/structure_placement.h"

#include "construction/build_mode.h"
#include "construction/placement_check.h"
#include "construction/plot.h"
#include "construction/structure.h"
#include "engine/assets.h"
#include "engine/collision.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "game/game_object.h"
#include "game/sound.h"
#include "game/stock.h"
#include "hud/text_emitter.h"
#include "world/gathering.h"

namespace game {
namespace {

// Turns a build click into a sleeping building under a plot. The mouse position is snapped to a
// cell centre, then the price, the buttons and the spot are tested, and a refusal returns before
// anything is created or charged. Building and plot are then made at the same corner and joined
// through the plot's buildTarget, and only after that is the stock charged.
constexpr double kCell = 32;
constexpr double kTwoCells = 64, kThreeCells = 96;  ///< building widths with a larger plot

/// A 32-pixel cell's centre along one axis.
double cell_centre(double v) {
  // Flooring sends a boundary to the cell on its right: 70 and 64 both give 2 * 32 + 16 = 80, and
  // -5 gives -16.
  return eng::floor(v / kCell) * kCell + kCell / 2;
}

/// The building's alarms kept in its alarmCnt, as pausing keeps them, before it is put to sleep.
void keep_alarms(GameObject& building) {
  building.alarmCnt.keep(building);
}

}  // namespace

void scr_build_structure(PlacementFields& caller, eng::ObjectIndex object, double gold, double wood,
                         double width, double height, double requireWater, double reserveSpace) {
  const double cx = cell_centre(eng::mouse_x()), cy = cell_centre(eng::mouse_y());
  caller.collideGui = eng::collision_point(cx, cy, eng::objects().find("obj_Btn"), false, false);
  caller.hasCash = stock_covers("gold", gold) && stock_covers("wood", wood);
  if (!eng::is_true(caller.hasCash) || caller.collideGui != eng::noone) {
    scr_player_is_too_far();
    if (!eng::is_true(caller.hasCash))
      scr_cant_build(kNotEnoughResources);
    else if (caller.collideBarrier != eng::noone)
      scr_cant_build(kInvalidLocation);
    return;
  }
  const double result =
      scr_check_building_placement(caller, cx, cy, width, height, requireWater, reserveSpace);
  if (!eng::real_eq(result, kSpotFree)) {
    // A failed check returns one more than the reason scr_cant_build expects, so a result of 3 is
    // told as reason 2.
    scr_cant_build(result - 1);
    scr_player_is_too_far();
    return;
  }
  const eng::InstanceId id = eng::instance_create(cx - width / 2, cy - height / 2, object);
  auto* building = eng::as<GameObject>(id);
  if (!building) return;  // no such object, or it removed itself at once: nothing is paid
  caller.plot = eng::instance_create<obj_Plot>(cx - width / 2, cy - height / 2);
  auto* plot = eng::as<obj_Plot>(caller.plot);
  if (!plot) return;
  // The plot's sprite follows the width of the building's own sprite, not the width argument; at
  // other widths the plot keeps its default sprite.
  if (eng::real_eq(building->sprite_width(), kThreeCells)) {
    plot->sprite_index = eng::asset_get_index("spr_Plot3");
  } else if (eng::real_eq(building->sprite_width(), kTwoCells)) {
    plot->sprite_index = eng::asset_get_index("spr_Plot2");
    for (eng::Instance* moved :
         {static_cast<eng::Instance*>(plot), static_cast<eng::Instance*>(building)}) {
      // An even number of cells centred on a cell starts half a cell off the grid. With cx 80 and
      // width 64 the corner is 48, and 16 less gives 32, so the building covers 32 to 96. Three
      // cells need no shift: 80 - 48 is already 32. Both instances must move together or the plot
      // no longer covers its building.
      moved->x = moved->x - kCell / 2;
      moved->y = moved->y - kCell / 2;
    }
  }
  plot->buildTarget = id;
  stock_take("gold", gold);
  stock_take("wood", wood);
  scr_play_sound(sound_asset("sfx_BuildingPlaced"), false);
  eng::set(id, &obj_Structure::woodCost, wood);
  eng::set(id, &obj_Structure::goldCost, gold);
  scr_cost_emitter(cx - width / 2, cy - height / 2, gold, wood, 0);
  keep_alarms(*building);
  eng::instance_deactivate_object(id);
}

}  // namespace game
