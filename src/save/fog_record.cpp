// The fog-of-war record: how opaque the fog is on every cell, as one grid text in section "fow".
// It keeps the fog's look only; the sight blockers' grid and the table of fog tiles are rebuilt
// by the fog itself.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/rooms.h"
#include "engine/tiles.h"
#include "render/fog_of_war.h"
#include "save/fixed_records.h"
#include "save/grid_text.h"

namespace game::save {
namespace {

constexpr std::string_view kSection = "fow";
constexpr std::string_view kKey = "fow";
constexpr double kMaxCells = 1 << 16;  // more cells a side than any room has

/// Fog cells across a side of the room: whole cells only, as the fog lays its tiles.
int cells(double pixels) {
  if (!(fog.FOW_TSize > 0 && pixels > 0)) return 0;
  return static_cast<int>(std::min(std::floor(pixels / fog.FOW_TSize), kMaxCells));
}

/// The fog tile at cell (i, j)'s corner, or -1 where the fog has been cleared.
eng::TileId fog_tile(int i, int j) {
  return eng::tile_layer_find(fog.FOW_Depth, i * fog.FOW_TSize, j * fog.FOW_TSize);
}

void write(eng::IniFile& f) {
  // The room's cells are the fog's own (FOW_AreaW x FOW_AreaH) wherever it was laid.
  const int w = cells(eng::room_width), h = cells(eng::room_height);
  ScratchGrid grid(w, h, 0);
  for (int i = 0; i < w; ++i)
    for (int j = 0; j < h; ++j)
      if (const eng::TileId t = fog_tile(i, j); t >= 0) grid.set(i, j, eng::tile_get_alpha(t));
  f.section_delete(kSection);
  grid.write(f, kSection, kKey);
}

void read(const eng::IniFile& f) {
  const int w = cells(eng::room_width), h = cells(eng::room_height);
  // A missing or refused text leaves every cell 0: the fog is cleared everywhere.
  ScratchGrid grid(w, h, 0);
  grid.read(f, kSection, kKey);
  // No fog tile is laid or deleted: a cell cleared in the running game stays clear.
  for (int i = 0; i < w; ++i)
    for (int j = 0; j < h; ++j)
      if (const eng::TileId t = fog_tile(i, j); t >= 0) eng::tile_set_alpha(t, grid.real(i, j, 0));
}

void check(const eng::IniFile& f, Problems& p) {
  const RoomSize room = saved_room_size(f);
  const int w = cells(room.width), h = cells(room.height);
  ScratchGrid grid(w, h, 0);
  check_grid_text(f, kSection, kKey, w, h, grid, p);
}

std::vector<SectionKeys> keys() { return {{std::string(kSection), {std::string(kKey)}}}; }

}  // namespace

FixedRecord fog_record() { return {write, read, check, keys}; }

}  // namespace game::save
