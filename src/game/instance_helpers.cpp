// Instance helpers.
#include "game/instance_helpers.h"

#include "engine/math.h"
#include "engine/rooms.h"

namespace game {

double in_view(const eng::Instance& self) {
  constexpr double kMargin = 96;  // pixels
  const double left = eng::view_xview[0], top = eng::view_yview[0];
  if (eng::real_gt(self.x, left + eng::view_wview[0] + kMargin)) return 0;
  if (eng::real_lt(self.x, left - kMargin)) return 0;
  if (eng::real_gt(self.y, top + eng::view_hview[0] + kMargin)) return 0;
  if (eng::real_lt(self.y, top - kMargin)) return 0;
  return 1;
}

}  // namespace game
