// Fog revealers.
#include "render/fog_of_war.h"

#include "engine/ds.h"
#include "engine/math.h"
#include "engine/rooms.h"

namespace game {

void obj_FoWController::create() {
  fowGrid = eng::ds_grid_create(eng::floor(eng::room_width / FOW_TSize),
                                eng::floor(eng::room_height / FOW_TSize));
  eng::ds_grid_clear(fowGrid, -1);
}

void obj_FoWController::cleanup() {
  if (eng::ds_exists(fowGrid, eng::ds_type_grid)) eng::ds_grid_destroy(fowGrid);
  fowGrid = -1;
}

void scr_FOW_Init_Instance(FowRevealer& self, double radius, double x, double y, double quad) {
  self.FOW_Radius = radius;
  self.FOW_Xprev = x;
  self.FOW_Yprev = y;
  self.FOW_Quad = quad;
}

void scr_FOW_Update(FowRevealer& self, double x, double y) {
  const double cx = eng::floor(x / FOW_TSize), cy = eng::floor(y / FOW_TSize);
  if (eng::real_eq(cx, self.FOW_Xprev) && eng::real_eq(cy, self.FOW_Yprev)) return;
  self.FOW_Xprev = cx;
  self.FOW_Yprev = cy;
}

}  // namespace game
