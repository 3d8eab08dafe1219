// Finding a family's record of a kind.
#include "save/kind_record.h"

#include "engine/debug.h"

namespace game::save {

KindRecord find_record(std::string_view family, std::span<const NamedRecord> records,
                       std::string_view kind) {
  for (const NamedRecord& r : records)
    if (r.kind == kind) return r.record;
  eng::show_debug_message("save: the " + std::string(family) + " record has no kind \"" +
                          std::string(kind) + "\"");
  return {};
}

}  // namespace game::save
