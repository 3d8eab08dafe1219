// The tile-layer record.
#include "save/fixed_records.h"

namespace game::save {

// Stand-in: the ground tiles are not saved yet; a load keeps those the room laid.
FixedRecord tile_record() {
  return {[](eng::IniFile& f) { f.section_delete("tiles"); f.write_real("tiles", "count", 0); },
          [](const eng::IniFile&) {}, [](const eng::IniFile&, Problems&) {},
          [] { return std::vector<SectionKeys>{{"tiles", {"count"}}}; }};
}

}  // namespace game::save
