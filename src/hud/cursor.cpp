// The mouse cursor object.
#include "hud/cursor.h"

#include "engine/input.h"
#include "engine/math.h"
#include "engine/rooms.h"

namespace game {

// Mouse and view are both in room coordinates; view 0 is read again each step, so the fallback
// corner moves with a scrolling view.
void obj_Cursor::step() {
  const double mx = eng::mouse_x(), my = eng::mouse_y();
  const double vx = eng::view_xview[0], vy = eng::view_yview[0];
  if (eng::point_in_rectangle(mx, my, vx, vy, vx + eng::view_wview[0], vy + eng::view_hview[0])) {
    x = mx;
    y = my;
  } else {
    x = vx;
    y = vy;
  }
}

}  // namespace game
