// How a lower folder reads what an object above it carries for it: the object is found by its
// name, and the part read is a field group or class declared low enough to include.
#pragma once

#include <string_view>

#include "engine/object.h"
#include "engine/runtime.h"

namespace game {

/// The earliest active instance of the object called `name` as T (its field group or a parent
/// class), or nullptr when the object is not registered, has no active instance or has no T part.
template <class T>
T* first_named(std::string_view name) {
  const eng::ObjectIndex obj = eng::objects().find(name);
  return obj < 0 ? nullptr : eng::as<T>(eng::instance_find(obj, 0));
}

}  // namespace game
