// The off-screen surface a clipping list paints its rows into: made when missing (never
// resized while it lives) and freed when the list goes or the room ends.
#pragma once

namespace game {

/// The smallest power of two, from 1 up, that is at least `size`; sizes the engine would refuse
/// stop the doubling.
double surface_side(double size);
/// Makes `surface` anew, with sides the powers of two that hold `width` by `height`, when it does
/// not exist. False when there is no surface to paint into.
bool keep_surface(double& surface, double width, double height);
/// Frees `surface` and forgets it, so a surface made later by other code is never painted into.
void free_surface(double& surface);

}  // namespace game
