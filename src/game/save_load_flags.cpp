// The save driver's flags, found through the driver's name.
#include "game/save_load_flags.h"

#include "engine/object.h"
#include "engine/runtime.h"

namespace game {

const SaveLoadFlags* save_load_flags() {
  const eng::ObjectIndex driver = eng::objects().find("obj_SaveLoadController");
  return driver < 0 ? nullptr : eng::as<SaveLoadFlags>(eng::instance_find(driver, 0));
}

}  // namespace game
