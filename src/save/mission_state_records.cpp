// The records of the mission's triggers and of the objective panel.
#include "save/records.h"
#include "save/simple_record.h"

namespace game::save {

// Stand-in: triggers, AI-disable triggers and the objective panel with its objectives are not
// saved yet; a load keeps those the room holds.
KindRecord trigger_record(std::string_view) { return kept_record(); }
KindRecord trigger_disable_ai_record(std::string_view) { return kept_record(); }
KindRecord objective_panel_record(std::string_view) { return kept_record(); }

}  // namespace game::save
