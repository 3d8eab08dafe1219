// The save driver's flags, found through the driver's name.
#include "game/save_load_flags.h"

#include "engine/math.h"
#include "game/named_instance.h"

namespace game {

const SaveLoadFlags* save_load_flags() {
  return first_named<SaveLoadFlags>("obj_SaveLoadController");
}

bool load_running() {
  const SaveLoadFlags* save = save_load_flags();
  return save && eng::is_true(save->isLoading);
}

}  // namespace game
