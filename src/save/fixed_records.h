// The records with fixed sections: the global state (stage 0), the ground tiles (stage 4) and the
// fog of war (stage 5). Each writes into and reads from the file it is given.
#pragma once

#include <vector>

#include "save/save_rows.h"

namespace game::save {

/// A record of fixed sections.
struct FixedRecord {
  void (*write)(eng::IniFile& file) = nullptr;
  void (*read)(const eng::IniFile& file) = nullptr;
  void (*check)(const eng::IniFile& file, Problems& problems) = nullptr;
  std::vector<SectionKeys> (*keys)() = nullptr;
};

/// "map", "resources", "player", "zezeruController", "portalController", "shadowLayer",
/// "playerUpgrades", "clock". Its reader does not read "map" / "name": the driver has compared it
/// first.
FixedRecord global_state_record();
/// "tiles": the floor and dirt tile layers.
FixedRecord tile_record();
/// "fow": the fog of war's opacity cell by cell.
FixedRecord fog_record();

}  // namespace game::save
