// A load reads the whole save file and checks it before anything in the running game changes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ini.h"
#include "save/save_keys.h"

namespace game::save {

/// The largest save file a load reads: a generous multiple of the largest save the game writes
/// (a survival map of the largest size in the depth of a night). A larger file is refused before
/// it is read, let alone parsed.
inline constexpr std::uintmax_t kMaxSaveBytes = 64u << 20;

/// Everything wrong with a parsed save file: unreadable lines, a section or a key given twice, a
/// missing or unknown map, a missing section, a count that is no count or more than its section
/// holds, a saved number that is no number, and what each record's own check finds. Empty for a
/// file the game can load.
Problems check_save(const eng::IniFile& file, int damaged_lines = 0);

/// Reads the save at `path` (its name in the save folder is `file`) and checks it. True with the
/// file in `out`; else false, with `why` holding what the player is told.
bool read_checked(std::string_view path, std::string_view file, eng::IniFile& out,
                  std::string& why);

}  // namespace game::save
