// A ring-shaped progress bar drawn as a textured triangle strip.
#pragma once

namespace game {

/// Draws a ring round (x, y) whose middle lies `radius` pixels out, filled from `start_angle`
/// (degrees, anticlockwise on screen) over `percent` of a full turn (100 a turn) in 1.8-degree
/// segments, its cross-section textured by frame 0 of `sprite`, whose height is the ring's
/// thickness. Untinted, in the current alpha; the draw colour is left as it was. Percent 0 or
/// below (or not a number) draws nothing; above 100 the ring runs on past a full turn, held to
/// 10,000 percent, with its closing pair at most a turn from its start.
void draw_healthbar_circular(double x, double y, double radius, double start_angle, double percent,
                             double sprite);

}  // namespace game
