// The game controller of the running room, and the colony's stock it keeps, for tests.
#pragma once

#include <string>

#include "engine/ds.h"
#include "engine/runtime.h"
#include "game/controller.h"

namespace game::test {

/// The room's game controller.
inline obj_Controller& controller() { return *eng::first<obj_Controller>(); }

/// What the colony holds of `key` ("gold", "wood", ...).
inline double stock(const std::string& key) {
  return eng::ds_map_find_value(controller().itemMap, key).real();
}
inline void set_stock(const std::string& key, double amount) {
  eng::ds_map_set(controller().itemMap, key, amount);
}

}  // namespace game::test
