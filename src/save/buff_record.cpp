// The buff record.
#include "save/records.h"
#include "save/simple_record.h"

namespace game::save {

// Stand-in: not saved until its own record is written; a load keeps those the room holds.
KindRecord buff_record(std::string_view) { return kept_record(); }

}  // namespace game::save
