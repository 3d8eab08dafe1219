// Finding a family's record of a kind.
#include "save/kind_record.h"

#include "engine/debug.h"

namespace game::save {

void tell_kind_kept(eng::ObjectIndex kind) {
  eng::show_debug_message("save: the file has no section [" + section_of(kind) +
                          "], as saves made before it was kept; the room's stay as they are");
}

KindRecord find_record(std::string_view family, std::span<const NamedRecord> records,
                       std::string_view kind) {
  // The name must match exactly, and the first match wins if a kind is listed twice.
  for (const NamedRecord& r : records)
    if (r.kind == kind) return r.record;
  eng::show_debug_message("save: the " + std::string(family) + " record has no kind \"" +
                          std::string(kind) + "\"");
  // All four function pointers are null here, so a caller must test one before calling through it.
  return {};
}

}  // namespace game::save
