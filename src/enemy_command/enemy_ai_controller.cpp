// The enemy path planner's grids and the density of the colony's structures.
#include "construction/structure.h"
#include "enemy_command/battalion_planning.h"
#include "enemy_command/controllers.h"
#include "enemy_command/portals.h"
#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/strings.h"
#include "engine/text.h"

namespace game {
namespace {
// Builds the enemy planner's grids for the room and runs its two repeating jobs. Creation sizes
// the grids and starts both alarms: alarm 0 hands the controller to the battalion planner, and
// alarm 1 adds up the structures' worth per 512-pixel block, then rates each portal spot from the
// blocks around it. Each handler sets its own alarm again, and its cycle would stop without that.
// Cleanup frees the grids.
constexpr double kCell = 32;           // pixels
constexpr double kDensityBlock = 512;  // pixels
constexpr double kDensityPeriodSeconds = 10;

/// One column and row more than the room holds whole, so the room's last pixels have a cell.
eng::MpGridId room_grid() {
  // A room 3200 pixels wide gets 3200 / 32 + 1 = 101 columns, so x = 3200 still falls in column
  // 100.
  return eng::mp_grid_create(0, 0, eng::floor(eng::room_width / kCell) + 1,
                             eng::floor(eng::room_height / kCell) + 1, kCell, kCell);
}

// Resetting the id to -1 makes a second call do nothing instead of destroying the same grid twice.
void free_grid(eng::MpGridId& grid) {
  if (grid >= 0) eng::mp_grid_destroy(grid);
  grid = -1;
}
}  // namespace

void obj_EnemyAIController::events(eng::EventTable<obj_EnemyAIController>& t) {
  t.alarm(0, &obj_EnemyAIController::plan);
  t.alarm(1, &obj_EnemyAIController::recount);
}

void obj_EnemyAIController::create() {
  blockgridWalls = room_grid();
  blockgridDontAttackWalls = room_grid();
  alarm[0] = eng::room_speed;
  // The first count comes in the first step, so portal spots are rated before the first planning a
  // second later.
  alarm[1] = 1;
  densityResetTime = eng::room_speed * kDensityPeriodSeconds;
  showDensityGrid = 0;
  densityBlockSize = kDensityBlock;
  // Only whole blocks get a cell: a width of 4000 gives 7 columns, and a structure past x = 3584
  // is counted nowhere.
  densityGrid = eng::ds_grid_create(eng::floor(eng::room_width / densityBlockSize),
                                    eng::floor(eng::room_height / densityBlockSize));
}

void obj_EnemyAIController::cleanup() {
  free_grid(blockgridWalls);
  free_grid(blockgridDontAttackWalls);
  if (eng::ds_exists(densityGrid, eng::ds_type_grid)) eng::ds_grid_destroy(densityGrid);
  densityGrid = -1;
}

void obj_EnemyAIController::plan() {
  scr_plan_battalions(*this);
  alarm[0] = eng::room_speed / 4;
}

void obj_EnemyAIController::recount() {
  scr_calculate_density(*this);
  alarm[1] = densityResetTime;
}

void scr_calculate_density(obj_EnemyAIController& self) {
  const eng::DsId grid = self.densityGrid;
  const double bs = self.densityBlockSize;
  // Worth is added to what the cells hold, so without this clearing every recount would pile onto
  // the last.
  eng::ds_grid_clear(grid, 0.0);
  const int w = eng::ds_grid_width(grid), h = eng::ds_grid_height(grid);
  const auto inside = [&](double i, double j) { return i >= 0 && i < w && j >= 0 && j < h; };
  // A structure counts in the block that holds it.
  eng::each<obj_Structure>([&](obj_Structure& s) {
    const auto i = static_cast<double>(eng::int64(s.x / bs));
    const auto j = static_cast<double>(eng::int64(s.y / bs));
    if (inside(i, j)) eng::ds_grid_add(grid, i, j, s.densityWorth);
  });
  // A portal spot looks at the blocks round the block corner nearest to it.
  eng::each<obj_PortalNode>([&](obj_PortalNode& node) {
    node.portalPriority = 0;
    // Rounding picks a corner, and halves go to the even number: x = 1280 is 2.5 blocks, which
    // gives 2 and reads columns 1 to 3. The structures must all be counted before this pass.
    // Blocks off the grid add nothing, so a spot near the room's edge can stay at 0.
    const double cx = eng::round(node.x / bs), cy = eng::round(node.y / bs);
    for (int i = -1; i <= 1; ++i)
      for (int j = -1; j <= 1; ++j)
        if (inside(cx + i, cy + j))
          node.portalPriority += eng::ds_grid_get(grid, cx + i, cy + j).real();
  });
}

void obj_EnemyAIController::draw() {
  if (!eng::is_true(showDensityGrid)) return;
  const double bs = densityBlockSize;
  eng::draw_set_colour(eng::c_white);
  eng::draw_set_font(eng::asset_get_index("fnt_InterfaceLarge"));
  for (int i = 0; i < eng::ds_grid_width(densityGrid); ++i)
    for (int j = 0; j < eng::ds_grid_height(densityGrid); ++j) {
      eng::draw_rectangle(i * bs, j * bs, i * bs + bs, j * bs + bs, true);
      eng::draw_text(i * bs, j * bs, eng::string(eng::ds_grid_get(densityGrid, i, j)));
    }
  // Font and colour are drawing state shared with whatever draws next, so they are set back here.
  eng::draw_set_font(eng::asset_get_index("fnt_Interface"));
  eng::draw_set_colour(eng::c_black);
}

}  // namespace game
