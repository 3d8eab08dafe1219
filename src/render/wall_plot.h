// The player's walls and towers in a plot of three by three cells of 32 pixels whose top-left
// corner is the caller's position: a cell's test, the whole plot against a pattern of nine codes,
// and the clearing of the plot's walls. Cell c, 0 to 8, lies in column c mod 3 and row c div 3.
#pragma once

#include <array>

#include "engine/instance.h"

namespace game {

/// The code each cell of a pattern is matched against.
enum PlotCode {
  kPlotEmpty = 0,  ///< no obj_Wall at the cell's centre
  kPlotWall = 1,   ///< an obj_Wall there and no obj_Tower
  kPlotTower = 2,  ///< an obj_Tower there, whatever stands under it
};

/// 1 when an obj_Wall covers the centre of cell (truncated) of self's plot, by its bounding box
/// and self included; 0 when none does or the cell is not 0 to 8.
double activate_plot(const eng::Instance& self, double cell);
/// The same test for an obj_Tower (its other wall-mounted kinds do not count).
double activate_plot_tower(const eng::Instance& self, double cell);
/// 1 when every cell 0 to 8 matches its code (truncated; any code but 0, 1 and 2 never
/// matches), else 0. Every cell is tested.
double activate_plot_prim(const eng::Instance& self, const std::array<double, 9>& codes);
/// Destroys, for the top-left corner of each cell in turn, the obj_Wall found there, at most one
/// a corner; towers are left to their own fall. Returns 0.
double clear_grid(const eng::Instance& self);

}  // namespace game
