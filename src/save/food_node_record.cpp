// The food node record.
#include "save/records.h"
#include "save/simple_record.h"

namespace game::save {

// Stand-in: saved by place only until its own record is written.
KindRecord food_node_record(std::string_view) { return simple_record(); }

}  // namespace game::save
