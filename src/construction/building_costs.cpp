// The building-cost table.
#include "construction/building_costs.h"

#include <string>

#include "construction/build_mode.h"
#include "construction/structure_placement.h"
#include "engine/object.h"
#include "engine/debug.h"
#include "engine/ds.h"
#include "engine/json.h"
#include "engine/textfile.h"
#include "game/globals.h"

namespace game {
namespace {

// Reads the cost table from JSON, checks every entry before the game sees it, and answers price
// lookups and placements from it. Loading first puts an empty map into global.buildingCosts and
// swaps the decoded one in only when no fault was found, so a failed load leaves an empty table
// and never a half-valid one. Lookups and placements both go through building_cost_entry, where -1
// stands for a name without an entry.
constexpr const char* kFile = "buildingCosts.json";
constexpr const char* kNumberKeys[] = {"gold", "wood", "size", "requireWater", "reserveSpace"};
constexpr const char* kTextKeys[] = {"title", "desc"};

/// What is wrong with the decoded table, or "" when every entry is whole.
std::string table_fault(eng::DsId table) {
  for (eng::Value name = eng::ds_map_find_first(table); !name.is_undefined();
       name = eng::ds_map_find_next(table, name)) {
    const std::string where = "entry \"" + name.str() + "\"";
    // This has to come before the cast below: a plain number such as 5 would otherwise be taken
    // for the id of some unrelated map.
    if (!eng::ds_map_is_map(table, name)) return where + " is not an object";
    const auto entry = static_cast<eng::DsId>(eng::ds_map_find_value(table, name).real());
    for (const char* key : kNumberKeys)
      if (!eng::ds_map_find_value(entry, key).is_real())
        return where + " has no number \"" + key + "\"";
    for (const char* key : kTextKeys)
      if (!eng::ds_map_find_value(entry, key).is_string())
        return where + " has no text \"" + key + "\"";
    // A negative price would pay the player for building; zero is allowed. The number check above
    // must come first, so that real() reads a number here.
    for (const char* key : {"gold", "wood"})
      if (eng::ds_map_find_value(entry, key).real() < 0)
        return where + " has a negative \"" + key + "\"";
  }
  return "";
}

}  // namespace

void scr_building_costs() {
  load_building_costs(kFile);
}

void load_building_costs(const std::string& name) {
  // The id already held is overwritten without being freed, so whoever loads a second time
  // destroys the old map first.
  global.buildingCosts = eng::ds_map_create();
  const int file = eng::file_text_open_read(name);
  if (file < 0) {
    eng::show_debug_message(name + " is missing: nothing can be built");
    return;
  }
  std::string text;
  while (!eng::file_text_eof(file)) text += eng::file_text_readln(file) + "\n";
  eng::file_text_close(file);
  const eng::DsId table = eng::json_decode(text);
  // json_decode wraps a top level that is no object in a map with the single key "default", so [1,
  // 2, 3] arrives as one entry that is a list. An object that really has one entry named "default"
  // holds a map there and goes on to table_fault.
  std::string fault;
  if (table < 0)
    fault = "is not JSON";
  else if (eng::ds_map_size(table) == 1 && eng::ds_map_exists(table, "default") &&
           !eng::ds_map_is_map(table, "default"))
    fault = "is not an object of entries";
  else
    fault = table_fault(table);
  if (!fault.empty()) {
    eng::show_debug_message(name + " " + fault + ": nothing can be built");
    if (table >= 0) eng::ds_map_destroy(table);
    return;
  }
  // The empty map is freed before its id is overwritten; afterwards nothing would refer to it and
  // it would leak.
  eng::ds_map_destroy(global.buildingCosts);
  global.buildingCosts = table;
}

eng::DsId building_cost_entry(const std::string& name) {
  if (!eng::ds_exists(global.buildingCosts, eng::ds_type_map) ||
      !eng::ds_map_is_map(global.buildingCosts, name))
    return -1;
  return static_cast<eng::DsId>(eng::ds_map_find_value(global.buildingCosts, name).real());
}

eng::Value building_cost(const std::string& name, const std::string& key) {
  const eng::DsId entry = building_cost_entry(name);
  return entry < 0 ? eng::Value() : eng::ds_map_find_value(entry, key);
}

void scr_build_structure_from_json(PlacementFields& caller, const std::string& name) {
  const eng::DsId entry = building_cost_entry(name);
  if (entry < 0) {
    scr_exit_buildmode();
    return;
  }
  // Only an object is built: an entry named after another kind of asset would make the object of
  // that asset's number.
  const eng::ObjectIndex object = eng::objects().find(name);
  if (object < 0) {
    eng::show_debug_message(std::string(kFile) + ": \"" + name + "\" names no object to build");
    scr_exit_buildmode();
    return;
  }
  // real() needs no check here, because a table is only taken over when each entry has all its
  // number keys.
  const auto cost = [entry](const char* key) { return eng::ds_map_find_value(entry, key).real(); };
  scr_build_structure(caller, object, cost("gold"), cost("wood"), cost("size"), cost("size"),
                      cost("requireWater"), cost("reserveSpace"));
}

}  // namespace game
