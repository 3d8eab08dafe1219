// The build cursor preview.
#include "construction/cursor_preview.h"

#include <cmath>
#include <string>

#include "construction/tile_placement.h"
#include "engine/assets.h"
#include "engine/collision.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "player/player.h"

namespace game {
namespace {

// Draws the build cursor: first the demolish mark, then a building picture looked up in a table by
// the build mode's name, or a ground tile when the table has no such name. Buildings snap by
// truncating the mouse to a cell corner and shifting it by their place's offset; tiles snap by
// rounding. The tint is read from the placement state kept by the controller, so no placement
// check is run here.
constexpr double kCell = 32;
constexpr double kAlpha = 0.8;
constexpr double kFishAlpha = 0.75;

/// Where a picture's origin goes, from the mouse's cell corner.
enum class Place { Cell, TowerInset, ThreeByThree, CellCentre, TwoByTwoUpLeft };

struct Picture {
  const char* mode;
  const char* sprite;
  double frame;
  Place place;
  double alpha = kAlpha;
  bool over_wall_only = false;
};
// Searched by exact name, first match wins. A row that leaves out the last two members gets the
// 0.8 alpha and shows without a wall.
const Picture kPictures[] = {
    {"obj_Wall", "spr_Wall", 0, Place::Cell},
    {"obj_Tower", "spr_Tower", 0, Place::TowerInset, kAlpha, true},
    {"obj_HealingTower", "spr_HealingTower", 0, Place::TowerInset, kAlpha, true},
    {"obj_LumberCamp", "spr_LumberCamp", 0, Place::ThreeByThree},
    {"obj_Wharf", "spr_Wharf", 0, Place::ThreeByThree},
    {"obj_Barracks", "spr_Barracks", 0, Place::ThreeByThree},
    {"obj_Armory", "spr_Armory", 0, Place::ThreeByThree},
    {"obj_Forge", "spr_Forge", 0, Place::ThreeByThree},
    {"obj_TownHall", "spr_TownHall", 0, Place::ThreeByThree},
    {"obj_MiningCamp", "spr_MiningCamp", 0, Place::ThreeByThree},
    {"obj_Workshop", "spr_Workshop", 0, Place::ThreeByThree},
    {"obj_Farm", "spr_FarmSmall", 0, Place::Cell},
    {"obj_Granary", "spr_Granary", 0, Place::ThreeByThree},
    {"obj_SmallLight", "spr_SmallLight", 0, Place::Cell},
    {"obj_StreetLamp", "spr_StreetLamp", 0, Place::Cell},
    {"obj_Searchlight", "spr_Searchlight", 2, Place::CellCentre},
    {"obj_Barrel", "spr_Barrel", 0, Place::Cell},
    {"obj_Tree", "spr_Tree", 0, Place::TwoByTwoUpLeft},
    {"obj_BerryBush", "spr_BerryBush", 0, Place::Cell},
    {"obj_Fish", "spr_Fish", 0, Place::Cell, kFishAlpha},
    {"obj_AutoTurret", "spr_AutoTurret", 2, Place::CellCentre},
    {"obj_ImmTurret", "spr_ImmTurret", 2, Place::CellCentre},
    {"obj_RepairTurret", "spr_RepairTurret", 2, Place::CellCentre},
    {"obj_HiddenSpikes", "spr_HiddenSpikes", 1, Place::Cell},
    {"obj_Teleporter", "spr_Teleporter", 0, Place::ThreeByThree},
    {"obj_HealingFountain", "spr_Fountain", 0, Place::TwoByTwoUpLeft},
    {"obj_PortalDisabler", "spr_PortalDisabler", 0, Place::Cell},
    {"obj_Transporter", "spr_Transporter", 0, Place::ThreeByThree},
};

// The same shift serves both axes. With the mouse at (47.9, 100) the corner is (32, 96), and a
// three-by-three picture goes to (0, 64), which puts the mouse's cell in its middle. The inset of
// 8 centres a 16-pixel tower in a 32-pixel cell.
double offset(Place place) {
  switch (place) {
    case Place::Cell:
      return 0;
    case Place::TowerInset:
      return 8;
    case Place::CellCentre:
      return kCell / 2;
    case Place::ThreeByThree:
    case Place::TwoByTwoUpLeft:
      return -kCell;
  }
  return 0;
}

/// The cell corner along one axis: the coordinate truncated, then divided rounding toward zero.
double cell_corner(double v) {
  // 47.9 becomes 47, then 1, then 32. Left of or above the room's origin it rounds toward zero, so
  // -10 gives 0 where a floor would give -32.
  return std::trunc(std::trunc(v) / kCell) * kCell;
}

}  // namespace

double scr_draw_building_mouse() {
  const obj_Controller* c = eng::first<obj_Controller>();
  const obj_Player* p = eng::first<obj_Player>();
  // Without a controller even the delete mark is skipped; without a player only the mark is.
  if (!c) return 0;
  const double gx = cell_corner(eng::mouse_x()), gy = cell_corner(eng::mouse_y());
  if (p && p->buildDelete > 0.5)
    eng::draw_sprite_ext(eng::asset_get_index("spr_Delete"), 0, gx, gy, 1, 1, 0, eng::c_white, kAlpha);
  const double colour = eng::real_eq(c->buildingPlacementState, 0) ? eng::c_green : eng::c_red;
  const std::string& mode = c->buildMode;
  for (const Picture& pic : kPictures) {
    if (mode != pic.mode) continue;
    // The wall is looked for at the exact mouse point, not at the cell corner.
    if (pic.over_wall_only &&
        eng::collision_point(eng::mouse_x(), eng::mouse_y(), eng::objects().find("obj_Wall"), false,
                             false) == eng::noone)
      return 0;
    const double d = offset(pic.place);
    eng::draw_sprite_ext(eng::asset_get_index(pic.sprite), pic.frame, gx + d, gy + d, 1, 1, 0,
                         colour, pic.alpha);
    return 0;
  }
  double left = 0, top = 0;
  // A mode that is neither in the table nor a tile kind, such as "none", ends here with at most
  // the delete mark drawn.
  if (!tile_kind_part(mode, left, top)) return 0;
  // Half a cell is taken off before rounding: 15 gives -1/32, so 0, and 47 gives 31/32, so 32.
  const double tx = kCell * eng::round((eng::mouse_x() - kCell / 2) / kCell);
  const double ty = kCell * eng::round((eng::mouse_y() - kCell / 2) / kCell);
  eng::draw_background_part(tile_kind_background(mode), left, top, kCell, kCell, tx, ty);
  return 0;
}

}  // namespace game
