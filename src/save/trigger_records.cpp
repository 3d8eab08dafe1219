// The trigger and AI-disable trigger records.
#include "save/records.h"
#include "save/simple_record.h"

namespace game::save {

// Stand-in: not saved until their own records are written; a load keeps those the room holds.
KindRecord trigger_record(std::string_view) { return kept_record(); }
KindRecord trigger_disable_ai_record(std::string_view) { return kept_record(); }

}  // namespace game::save
