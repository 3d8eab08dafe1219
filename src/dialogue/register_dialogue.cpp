// Dialogue: the voiced-dialogue controller.
#include "dialogue/dialog_controller.h"
#include "engine/object.h"

namespace game {

void register_dialogue() {
  eng::objects().add<obj_DialogController, GameObject>(
      {"obj_DialogController", "spr_HeadHover", "", -1000, true, false, false});
}

}  // namespace game
