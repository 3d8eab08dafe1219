// JSON text to and from the engine's data structures. Objects become maps and arrays lists, each
// nested one entered as owned (ds_map_add_map / ds_map_add_list, ds_list_mark_as_map / _list), so
// destroying the outer map frees everything the text made. Numbers become reals, true and false
// 1 and 0, null undefined.
#pragma once

#include <string>
#include <string_view>

#include "engine/ids.h"

namespace eng {

/// A new map holding the decoded text; the caller destroys it. A top level that is not an object
/// (an array, a number) is held under the key "default". Of a key given twice in one object the
/// first wins. -1, with a debug line, for text that is not JSON.
DsId json_decode(std::string_view text);
/// The map as JSON text, keys in the map's order: owned nested maps and lists as objects and
/// arrays, reals as numbers (whole ones without a point; NaN and infinities as null), strings as
/// strings, undefined as null, real keys as their string() text. "{}", with a debug line, for an
/// id that names no map.
std::string json_encode(DsId map);

}  // namespace eng
