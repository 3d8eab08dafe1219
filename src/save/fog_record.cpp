// The fog-of-war record.
#include "save/fixed_records.h"

namespace game::save {

// Stand-in: the fog of war is not saved yet; a load keeps it as it stands.
FixedRecord fog_record() {
  return {[](eng::IniFile& f) { f.section_delete("fow"); f.write_real("fow", "count", 0); },
          [](const eng::IniFile&) {}, [](const eng::IniFile&, Problems&) {},
          [] { return std::vector<SectionKeys>{{"fow", {"count"}}}; }};
}

}  // namespace game::save
