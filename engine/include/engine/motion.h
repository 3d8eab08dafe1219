// Motion, paths and grid path planning. The built-in motion (speed, direction, friction, gravity)
// runs in the frame's motion stage, and so does path following; the instance-side built-ins
// (motion_set, move_towards_point, mp_potential_step, path_start ...) are members of eng::Instance.
// Angles are degrees, 0 pointing right and growing anticlockwise on screen; speeds are pixels per
// step.
//
// Paths: a path is an index (made by path_add, never reused) holding points (x, y, speed factor in
// percent of the path speed), open or closed, straight or smooth. A new path is open, straight and
// of precision 4. Positions along a path are fractions of its length, 0 to 1.
//
// Path following (path_start): each step the instance moves path_speed x the local speed factor
// along the path and turns `direction` to its heading. Reaching the end (position 1, or 0 with a
// negative speed) applies the end action, then runs the End of path event: 0 stops (path_index
// becomes -1), 1 jumps back to the start, 2 carries on from the end (the path is shifted so its
// start lies at the end reached), 3 turns back. A path_speed of 0 holds the instance where it is
// and raises no event; path_end stops without the event. A relative start shifts the path so the
// starting position lies at the instance; an absolute one puts the instance on the path.
//
// Grid path planning: a grid of cells, each free or blocked (no count), over a rectangle of the
// room. Cells are named by column and row from the grid's top-left corner; a cell outside the grid
// is ignored by every call. A planned route runs from the start point through the centres of the
// cells between to the goal point, straight and (when allowed) diagonal steps; a diagonal step may
// not cut the corner of a blocked cell.
#pragma once

#include "engine/ids.h"

namespace eng {

// ---- paths ----
/// A new empty path (open, straight, precision 4); its index.
AssetIndex path_add();
/// Adds a point; speed is a percentage of the path speed (100: the full speed).
void path_add_point(AssetIndex path, double x, double y, double speed);
void path_clear_points(AssetIndex path);
void path_set_closed(AssetIndex path, bool closed);
/// 0 straight segments, 1 a smooth curve through the midpoints of the segments.
void path_set_kind(AssetIndex path, double kind);
/// How finely a smooth path is drawn: 1 to 8 (2^precision segments round each corner).
void path_set_precision(AssetIndex path, double precision);
/// Frees the path; instances following it stop at their next step.
void path_delete(AssetIndex path);
/// A new path with the same points and settings; -1 when path is not a path.
AssetIndex path_duplicate(AssetIndex path);
bool path_exists(AssetIndex path);
/// Asks the memory for the path's own record ahead of a call that will read it (freeing it, say):
/// nothing else, and nothing for a path that does not exist.
void path_prefetch(AssetIndex path);
/// The point at position pos (clamped to 0..1); -1 when path is not a path, the first point's
/// coordinates for a path of one point, 0 for an empty one.
double path_get_x(AssetIndex path, double pos);
double path_get_y(AssetIndex path, double pos);
/// The speed factor (percent) at position pos; -1 when path is not a path.
double path_get_speed(AssetIndex path, double pos);
/// Length in pixels; 0 for a path without points, -1 when path is not a path.
double path_get_length(AssetIndex path);
/// Number of points; -1 when path is not a path.
double path_get_number(AssetIndex path);
/// Point n (0-based) as added; -1 for a point or path that does not exist.
double path_get_point_x(AssetIndex path, double n);
double path_get_point_y(AssetIndex path, double n);
double path_get_point_speed(AssetIndex path, double n);
bool path_get_closed(AssetIndex path);

// ---- grid path planning ----
using MpGridId = int;
/// A grid with its top-left corner at (left, top) and hcells x vcells cells of cellw x cellh
/// pixels, all free. Ids count up from 0 and are never reused; -1 (with a debug message) for a
/// grid without cells.
MpGridId mp_grid_create(double left, double top, double hcells, double vcells, double cellw,
                        double cellh);
void mp_grid_destroy(MpGridId grid);
/// Frees every cell.
void mp_grid_clear_all(MpGridId grid);
/// Frees / blocks one cell by column and row (whole parts taken).
void mp_grid_clear_cell(MpGridId grid, double h, double v);
void mp_grid_add_cell(MpGridId grid, double h, double v);
/// Frees / blocks every cell that the rectangle (corners in any order, edges included) touches.
void mp_grid_clear_rectangle(MpGridId grid, double x1, double y1, double x2, double y2);
void mp_grid_add_rectangle(MpGridId grid, double x1, double y1, double x2, double y2);
/// Blocks every cell the bounding box of each instance of target overlaps; with prec, only the
/// cells its mask's shape covers a pixel of.
void mp_grid_add_instances(MpGridId grid, InstanceId target, bool prec);
/// 0 for a free cell, -1 for a blocked one or one outside the grid.
double mp_grid_get_cell(MpGridId grid, double h, double v);
/// Plans the shortest route of free cells and writes it into path (its points replaced; the speed
/// factors 100). False, with the path left as it was, when the start or goal cell is blocked or
/// outside the grid, or no route joins them.
bool mp_grid_path(MpGridId grid, AssetIndex path, double xstart, double ystart, double xgoal,
                  double ygoal, bool allowdiag);
/// Draws each blocked cell as a filled red rectangle at the current draw alpha (a debug view; the
/// draw colour is left as it was).
void mp_grid_draw(MpGridId grid);

// ---- potential-field stepping (mp_potential_step) ----
/// maxrot: the widest turn, either way from the straight line to the goal, tried for a free
/// direction (degrees, default 30); rotstep: the turn between tries (default 10); ahead: how many
/// steps ahead a direction should be free (default 3; failing that, a free next step will do);
/// onspot: whether the instance turns towards the goal without moving when no direction is free
/// (default true).
void mp_potential_settings(double maxrot, double rotstep, double ahead, bool onspot);

}  // namespace eng
