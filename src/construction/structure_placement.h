// Placing a structure: paid, created at once and put to sleep under a construction plot.
#pragma once

#include "engine/ids.h"
#include "game/placement_fields.h"

namespace game {

/// A build click on the cell under the mouse for a building of `object`. With the price in stock
/// and no button at the cell's centre, and the placement check passed: the building is created on
/// the grid (a 64-pixel one spans the clicked cell and the cells left of and above it), a plot of
/// its size takes its place, the price is paid and shown, and the building waits deactivated with
/// its alarms kept. Every refusal is told and changes nothing; the collision fields, the price
/// test and the new plot stay on `caller`.
void scr_build_structure(PlacementFields& caller, eng::ObjectIndex object, double gold, double wood,
                         double width, double height, double requireWater, double reserveSpace);

}  // namespace game
