// The light and teleporter records.
#include "save/records.h"
#include "save/simple_record.h"

namespace game::save {

// Stand-in: saved by place only until their own records are written.
KindRecord teleporter_record(std::string_view) { return simple_record(); }
KindRecord light_record(std::string_view) { return simple_record(); }

}  // namespace game::save
