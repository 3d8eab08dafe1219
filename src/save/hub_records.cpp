// The barracks and town-hall readers.
#include "save/records.h"
#include "save/simple_record.h"

namespace game::save {

// Stand-in: saved by place only until their own records are written.
KindRecord barracks_record(std::string_view) { return simple_record(); }
KindRecord town_hall_record(std::string_view) { return simple_record(); }

}  // namespace game::save
