// The minimap.
#include "hud_panels/minimap.h"

#include "construction/structure.h"
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/surfaces.h"
#include "gui/hud_faces.h"

namespace game {

namespace {
// Two alarms turn the room into cell data, and the draw event paints from that data alone.
// rebuild_grid fills the grid and raises regenerateMap; draw_gui sees the flag and has
// redraw_image paint the grid into the surface. refresh_markers keeps the moving figures out of
// the grid, so their moves cost no redraw of the image. create makes the grid and starts both
// alarms, which then re-arm themselves, and room_end releases what the object owns.
constexpr double kCell = 32;             ///< room pixels per map cell
constexpr double kNoStructure = -1;      ///< a cell no structure stands on
constexpr double kImageAlpha = 0.75;     ///< the world shows through the map
constexpr double kUnitColour = 8421504;  ///< grey, RGB (128, 128, 128)
/// The colour of each health class: red, yellow, blue, green. Blue, not a shade between green
/// and yellow, so a scratched wall stands out.
constexpr double kHealthColours[] = {255, 65535, 16711680, 32768};

/// 3 for a structure at full health or above, 2 from 0.66, 1 from 0.33, else 0.
double health_class(double fraction) {
  // A fraction of 1 or more fails all three tests and falls through to 3: 150 hp of 100 is still
  // green.
  if (eng::real_lt(fraction, 1) && eng::real_ge(fraction, 0.66)) return 2;
  if (eng::real_lt(fraction, 0.66) && eng::real_ge(fraction, 0.33)) return 1;
  if (eng::real_lt(fraction, 0.33)) return 0;
  return 3;
}

// Rounds down, so x from 960 to 991 is column 30 and 992 starts column 31.
obj_Minimap::Cell cell_of(const eng::Instance& i) {
  return {eng::floor(i.x / kCell), eng::floor(i.y / kCell)};
}
}  // namespace

void obj_Minimap::events(eng::EventTable<obj_Minimap>& t) {
  t.alarm(0, &obj_Minimap::rebuild_grid);
  t.alarm(1, &obj_Minimap::refresh_markers);
}

void obj_Minimap::create() {
  startX = x;
  startY = y;
  // Rounded up so a partial cell at the edge is kept: a height of 810 gives 26 rows, not 25.
  mapWidth = eng::ceil(eng::room_width / kCell);
  mapHeight = eng::ceil(eng::room_height / kCell);
  mapScale = 3;
  minimapGrid = eng::ds_grid_create(mapWidth, mapHeight);
  minimapSurface = -1;
  hasGenerated = 0;
  regenerateMap = 0;
  playerX = 0;
  playerY = 0;
  workerCoordList.clear();
  alarm[0] = eng::room_speed / 2;
  alarm[1] = 5;
}

void obj_Minimap::rebuild_grid() {
  // Cleared first, or the cells of structures that have gone would keep their colour.
  eng::ds_grid_clear(minimapGrid, kNoStructure);
  const eng::ObjectIndex unit = eng::objects().find("obj_PlayerNPC");
  eng::each<obj_Structure>([&](obj_Structure& s) {
    if (s.object_index == unit || eng::object_is_ancestor(s.object_index, unit)) return;
    const Cell c = cell_of(s);
    // The region's corners are inclusive: size 3 at column 20 fills 20 to 22.
    const double last = s.sizeOnGrid - 1;
    eng::ds_grid_set_region(minimapGrid, c.column, c.row, c.column + last, c.row + last,
                            health_class(s.hp / s.startHealth));
  });
  regenerateMap = 1;
  hasGenerated = 1;
  alarm[0] = eng::room_speed * 2;
}

void obj_Minimap::refresh_markers() {
  const eng::Instance* commander =
      eng::find_active(eng::instance_find(eng::objects().find("obj_Player"), 0));
  // playerX and playerY keep their old cell when there is no commander; this flag stops draw_gui
  // from showing it.
  m_commanderSeen = commander != nullptr;
  if (commander) {
    const Cell c = cell_of(*commander);
    playerX = c.column;
    playerY = c.row;
  }
  workerCoordList.clear();
  eng::with(eng::objects().find("obj_PlayerNPC"),
            [&](eng::Instance& unit) { workerCoordList.push_back(cell_of(unit)); });
  alarm[1] = eng::room_speed / 5;
}

void obj_Minimap::redraw_image() {
  if (eng::surface_exists(minimapSurface)) eng::surface_free(minimapSurface);
  minimapSurface = eng::surface_create(mapWidth * mapScale, mapHeight * mapScale);
  // Lowered even if the surface can't be used; the retry then rests on draw_gui finding no
  // surface.
  regenerateMap = 0;
  // Without an image nothing is drawn, and the next frame tries again.
  if (!eng::surface_set_target(minimapSurface)) return;
  eng::draw_clear_alpha(eng::c_black, 1);
  eng::draw_set_blend_mode_ext(eng::bm_one, eng::bm_inv_src_alpha);
  for (double i = 0; i < mapWidth; ++i) {
    for (double j = 0; j < mapHeight; ++j) {
      const double value = eng::ds_grid_get(minimapGrid, i, j).real();
      // Besides leaving the cell black, this keeps -1 from indexing the colour table.
      if (eng::real_eq(value, kNoStructure)) continue;
      eng::draw_set_colour(kHealthColours[static_cast<int>(value)]);
      eng::draw_rectangle(i * mapScale, j * mapScale, i * mapScale + mapScale,
                          j * mapScale + mapScale, false);
    }
  }
  eng::draw_set_blend_mode(eng::bm_normal);
  eng::surface_reset_target();
}

void obj_Minimap::draw_gui() {
  // While hidden, the alarms still run and regenerateMap stays raised, so the first frame shown
  // redraws a stale image.
  if (!eng::is_true(hasGenerated) || hud_faces_hidden()) return;
  if (!eng::surface_exists(minimapSurface) || eng::is_true(regenerateMap)) redraw_image();
  // Checked again because redraw_image can fail; the markers are drawn regardless.
  if (eng::surface_exists(minimapSurface))
    eng::draw_surface_ext(minimapSurface, startX, startY, 1, 1, 0, eng::c_white, kImageAlpha);
  eng::draw_set_alpha(1);
  auto square = [&](const Cell& c) {
    eng::draw_rectangle(startX + c.column * mapScale, startY + c.row * mapScale,
                        startX + c.column * mapScale + mapScale,
                        startY + c.row * mapScale + mapScale, false);
  };
  if (m_commanderSeen) {
    eng::draw_set_colour(eng::c_white);
    square({playerX, playerY});
  }
  // Units come after the commander, so one in his cell covers his square.
  eng::draw_set_colour(kUnitColour);
  for (const Cell& c : workerCoordList) square(c);
  eng::draw_set_colour(eng::c_white);
}

void obj_Minimap::room_end() {
  eng::ds_grid_destroy(minimapGrid);
  minimapGrid = -1;
  workerCoordList.clear();
  eng::surface_free(minimapSurface);
  minimapSurface = -1;
}

}  // namespace game
