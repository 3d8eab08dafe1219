// The loot crate record.
#include "save/records.h"
#include "save/simple_record.h"

namespace game::save {

// Stand-in: saved by place only until its own record is written.
KindRecord loot_crate_record(std::string_view) { return simple_record(); }

}  // namespace game::save
