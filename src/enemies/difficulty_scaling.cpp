// Enemy numbers scaled by the difficulty.
#include "enemies/enemy.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "game/difficulty_controller.h"

namespace game {

// Scales a value by the difficulty controller's current setting, or by difficulty 1, which changes
// nothing, when no controller exists.
double scr_modify_based_on_difficulty(double value) {
  const auto* holder = eng::first<obj_DifficultyController>();
  const double d = holder ? holder->currentDifficulty : 1;
  // Rounded up: 10 gives 20 / 3, so 7.
  if (eng::real_eq(d, 0)) return eng::ceil(2 * value / 3);
  if (eng::real_eq(d, 2)) return eng::ceil(value * 1.5);
  if (eng::real_eq(d, 3)) return eng::ceil(value * 2);
  return value;
}

}  // namespace game
