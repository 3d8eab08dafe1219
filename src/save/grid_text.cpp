// Grid texts in a save file, and the room a file was saved in.
#include "save/grid_text.h"

#include <cmath>
#include <string>

#include "engine/assets.h"
#include "engine/debug.h"
#include "engine/ds.h"
#include "engine/rooms.h"

namespace game::save {

// Moves grids of reals between the engine and the text of a save file. A ScratchGrid owns one
// engine grid from its constructor to its destructor and does all its work through that id.
// check_grid_text fills one from the file, then compares its size, then looks at the cells, so the
// loop runs only over a grid known to be w x h. saved_room_size takes its size from the room the
// file names.
ScratchGrid::ScratchGrid(int w, int h, double fill) : m_id(eng::ds_grid_create(w, h)) {
  eng::ds_grid_clear(m_id, fill);
}

ScratchGrid::~ScratchGrid() { eng::ds_grid_destroy(m_id); }

int ScratchGrid::width() const { return eng::ds_grid_width(m_id); }
int ScratchGrid::height() const { return eng::ds_grid_height(m_id); }

double ScratchGrid::real(int i, int j, double def) const {
  // A cell can hold something other than a real, or a real that is infinite or NaN; all of these
  // give def.
  const eng::Value v = eng::ds_grid_get(m_id, i, j);
  return v.is_real() && std::isfinite(v.real()) ? v.real() : def;
}

void ScratchGrid::set(int i, int j, double v) { eng::ds_grid_set(m_id, i, j, v); }

bool ScratchGrid::read(const eng::IniFile& file, std::string_view section, std::string_view key) {
  const std::string* text = file.find(section, key);
  if (!text) {
    eng::show_debug_message("save: [" + std::string(section) + "] " + std::string(key) +
                            " is missing; its default is used");
    // The cells the caller filled in beforehand stay, and they are the default the message speaks
    // of.
    return false;
  }
  return read_text(*text);
}

bool ScratchGrid::read_text(std::string_view text) { return eng::ds_grid_read(m_id, text); }

void ScratchGrid::write(eng::IniFile& file, std::string_view section, std::string_view key) const {
  file.write_string(section, key, eng::ds_grid_write(m_id));
}

RoomSize saved_room_size(const eng::IniFile& file) {
  // The global-state record's name of the saved map.
  if (const std::string* name = file.find("map", "name")) {
    const eng::AssetIndex r = eng::assets().find(eng::AssetKind::Room, *name);
    // A negative index and a room without data both end as null here and fall through to the
    // running room's size.
    if (const eng::RoomData* data = r >= 0 ? eng::room_data(r) : nullptr)
      return {data->width, data->height};
  }
  return {eng::room_width, eng::room_height};
}

bool check_grid_text(const eng::IniFile& file, std::string_view section, std::string_view key,
                     int w, int h, ScratchGrid& grid, Problems& problems) {
  const std::string* text = file.find(section, key);
  // The caller gets false for a missing key and for a bad text alike; only an added problem tells
  // them apart.
  if (!text) return false;
  const std::string where = "[" + std::string(section) + "] " + std::string(key);
  if (!grid.read_text(*text)) {
    problems.add(where + " is not a grid text");
    return false;
  }
  // Reading has given the grid the text's own size, whatever size it was created with.
  if (grid.width() != w || grid.height() != h) {
    problems.add(where + " holds " + std::to_string(grid.width()) + " x " +
                 std::to_string(grid.height()) + " cells where the map has " + std::to_string(w) +
                 " x " + std::to_string(h));
    return false;
  }
  // NAN as the default marks every unusable cell, infinite ones included, because real() returns
  // no other NaN. The first one found ends the check, so a grid adds one problem at most.
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      if (std::isnan(grid.real(i, j, NAN))) {
        problems.add(where + " cell (" + std::to_string(i) + ", " + std::to_string(j) +
                     ") is not a number");
        return false;
      }
  return true;
}

}  // namespace game::save
