// The lighting library's ambient colour, the light of places no lamp reaches, and the daytime
// cycle that sets it and the sun's shadows from the time of day.
#pragma once

namespace game {

/// A fixed ambient colour: GLR_AMBIENT_COLOR holds the value as given, GLR_AMBIENT_R/G/B its
/// three channels as fractions of 255.
void glr_set_ambient_color(double colour);

/// The ambient colour and the directional shadows for a time of day, a fraction of the day from 0
/// to 1. The colour blends through the key colours M, S, N, A, E and back to M in five equal
/// phases, the shadows' strength, length and angle follow the sun. A time outside 0 .. 1
/// extrapolates the first or the last phase.
void glr_set_ambient_daytime(double time);

/// Replaces the key colours M, S, N, A and E, in that order; the ambient colour changes only at
/// the next glr_set_ambient_daytime.
void glr_set_ambient_daytime_colors(double m, double s, double n, double a, double e);

}  // namespace game
