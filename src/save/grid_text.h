// What the tile and fog records share: a grid of reals stored as one grid text (the engine's
// ds_grid_write form, which keeps every real bit for bit), and the size of the room a file was
// saved in, which their grids must match.
#pragma once

#include <string_view>

#include "engine/ids.h"
#include "engine/ini.h"
#include "save/save_keys.h"

namespace game::save {

/// A grid of the engine's that lives as long as one record's call.
class ScratchGrid {
 public:
  /// w x h cells, each `fill`.
  ScratchGrid(int w, int h, double fill);
  ~ScratchGrid();
  ScratchGrid(const ScratchGrid&) = delete;
  ScratchGrid& operator=(const ScratchGrid&) = delete;

  int width() const;
  int height() const;
  /// The cell as a real; `def` for a cell outside the grid or holding no finite real.
  double real(int i, int j, double def) const;
  void set(int i, int j, double v);

  /// Gives the grid the size and cells of the grid text stored under [section] key. False, with a
  /// debug line, when the key is missing or the text is refused; the grid is then as it was.
  bool read(const eng::IniFile& file, std::string_view section, std::string_view key);
  /// The same from the text itself: false, with a debug line, when it is refused.
  bool read_text(std::string_view text);
  void write(eng::IniFile& file, std::string_view section, std::string_view key) const;

 private:
  eng::DsId m_id;
};

/// Room size in pixels.
struct RoomSize {
  double width = 0;
  double height = 0;
};
/// The room a file was saved in, as its "map" names it, or the running room when the name is
/// missing or names no room: a load checks the whole file before it goes to the saved map.
RoomSize saved_room_size(const eng::IniFile& file);

/// The load's check of a grid text: notes one that is present but refused, not w x h, or holding
/// a cell that is not a finite real. True when the key is present and usable; `grid` then holds
/// its cells. A missing key notes nothing (the reader has a default for it).
bool check_grid_text(const eng::IniFile& file, std::string_view section, std::string_view key,
                     int w, int h, ScratchGrid& grid, Problems& problems);

}  // namespace game::save
