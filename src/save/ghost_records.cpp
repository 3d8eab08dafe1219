// The building-ghost and upgrade-ghost records.
#include "save/records.h"
#include "save/simple_record.h"

namespace game::save {

// Stand-in: saved by place only until their own records are written.
KindRecord building_ghost_record(std::string_view) { return simple_record(); }
KindRecord upgrade_ghost_record(std::string_view) { return simple_record(); }

}  // namespace game::save
