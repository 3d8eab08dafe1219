// The objective panel's record and its objectives.
#include "save/records.h"
#include "save/simple_record.h"

namespace game::save {

// Stand-in: not saved until its own record is written; a load keeps the panel as it stands.
KindRecord objective_panel_record(std::string_view) { return kept_record(); }

}  // namespace game::save
