// The save-game driver.
#include "engine/object.h"
#include "save/save_load_controller.h"

namespace game {

void register_save() {
  eng::objects().add<obj_SaveLoadController, GameObject>(
      {"obj_SaveLoadController", "", "", 0, true, false, false});
}

}  // namespace game
