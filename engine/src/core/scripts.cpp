/*
 * Maps script asset indices to callables: registration stores each function in the slot numbered
 * by its name's asset index, and execution looks it up by index alone.
 */
#include "engine/scripts.h"

#include <vector>

#include "engine/assets.h"
#include "engine/debug.h"

namespace eng {

namespace {
std::vector<Script>& table() {
  static std::vector<Script> t;
  return t;
}
}  // namespace

AssetIndex script_register(std::string_view name, Script fn) {
  // A name already known keeps its index, so registering it again replaces the function.
  AssetIndex i = assets().find(AssetKind::Script, name);
  if (i < 0) i = assets().add_name(AssetKind::Script, std::string(name));
  // Index 5 on an empty table makes six slots; script_exists turns down the five still unfilled.
  if (i >= static_cast<int>(table().size())) table().resize(i + 1);
  table()[i] = std::move(fn);
  return i;
}

bool script_exists(AssetIndex s) {
  return s >= 0 && s < static_cast<int>(table().size()) && table()[s];
}

std::string script_get_name(AssetIndex s) { return assets().name(AssetKind::Script, s); }

Value script_execute(AssetIndex s, const std::vector<Value>& args) {
  if (!script_exists(s)) {
    show_debug_message("script_execute: no script " + std::to_string(s));
    return undefined;
  }
  return table()[s](args);
}

}  // namespace eng
