// Scripts looked up by name ("scr_level_" + the room's name) or run through script_execute.
// Ordinary scripts are plain C++ functions; only these are registered.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/ids.h"
#include "engine/value.h"

namespace eng {

using Script = std::function<Value(const std::vector<Value>& args)>;

/// Registers a script under its name; returns its index (asset_get_index finds it).
AssetIndex script_register(std::string_view name, Script fn);
bool script_exists(AssetIndex s);
std::string script_get_name(AssetIndex s);
/// Runs the script with the arguments; an unknown index reports and returns undefined.
Value script_execute(AssetIndex s, const std::vector<Value>& args = {});

}  // namespace eng
