// The difficulty holder.
#include "game/difficulty_controller.h"

#include "engine/math.h"
#include "game/globals.h"

namespace game {

void obj_DifficultyController::create() {
  // Stores the matching literal rather than the global itself, so 2.5 matches nothing and leaves
  // 1.
  for (double d : {0.0, 1.0, 2.0, 3.0})
    if (eng::real_eq(global.difficulty, d)) currentDifficulty = d;
}

}  // namespace game
