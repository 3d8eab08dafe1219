// Small questions about instances that every subsystem asks.
#pragma once

#include "engine/instance.h"

namespace game {

/// 1 when the instance's position lies inside view 0 grown by 96 pixels on every side (bounds
/// included), else 0. Callers skip sounds, particles and drawing for what is off screen.
double in_view(const eng::Instance& self);

}  // namespace game
