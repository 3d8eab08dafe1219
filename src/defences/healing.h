// Healing the commander and the friendly units around a point.
#pragma once

namespace game {

/// The commander (up to 100 health) and every hurt friendly unit (up to its full hit points)
/// closer than `reach` to (cx, cy) gain `strength`; each one healed gets five heal particles
/// from `emitter`.
void heal_around(double cx, double cy, double reach, double strength, int emitter);

}  // namespace game
