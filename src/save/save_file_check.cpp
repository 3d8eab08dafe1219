// Reading and checking a save file before a load changes anything.
#include "save/save_file_check.h"

#include "engine/assets.h"
#include "engine/debug.h"
#include "engine/filesystem.h"
#include "engine/rooms.h"
#include "save/fixed_records.h"
#include "save/stages.h"

namespace game::save {

Problems check_save(const eng::IniFile& file, int damaged_lines) {
  Problems p;
  if (damaged_lines > 0) p.add(std::to_string(damaged_lines) + " of its lines cannot be read");
  // The game writes each section once and each key once in it: a second copy is no save of its.
  for (const eng::IniFile::Repeat& r : file.repeats())
    p.add(r.key.empty() ? "the section [" + r.section + "] is given twice"
                        : "[" + r.section + "] " + r.key + " is given twice");
  // The map's name is the first line the game writes and so the last of the file: a file cut
  // short loses it.
  const std::string* map = file.find("map", "name");
  if (!map) {
    p.add("it names no map");
  } else {
    const eng::AssetIndex room = eng::assets().find(eng::AssetKind::Room, *map);
    if (!eng::room_exists(room)) p.add("its map \"" + *map + "\" is not a map of the game");
  }
  for (const FixedRecord& r : {global_state_record(), tile_record(), fog_record()})
    r.check(file, p);
  for (int stage : {1, 2, 3, 6}) check_stage(file, dispatching_stage(stage), p);
  return p;
}

bool read_checked(std::string_view path, std::string_view file, eng::IniFile& out,
                  std::string& why) {
  const std::string quoted = "\"" + std::string(file) + "\"";
  std::string reason;
  const auto text = eng::file_read_whole(path, reason, kMaxSaveBytes);
  if (!text) {
    why = quoted + " was not found.";
    if (reason != "there is no such file") why = quoted + " cannot be read: " + reason + ".";
    return false;
  }
  eng::IniFile parsed = eng::IniFile::parse(*text);
  const Problems problems = check_save(parsed, parsed.damaged_lines());
  if (!problems.empty()) {
    for (const std::string& line : problems.found)
      eng::show_debug_message("load " + quoted + ": " + line);
    // The player is told what matters; what is wrong, fault by fault, is in the log above.
    why = quoted + " cannot be loaded: the file is damaged (debug.log says where).";
    return false;
  }
  out = std::move(parsed);
  return true;
}

}  // namespace game::save
