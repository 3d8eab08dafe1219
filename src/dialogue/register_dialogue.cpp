// Dialogue: the voiced-dialogue controller, the game-over fade, the cutscene fade and the
// scripted text box.
#include "dialogue/cutscene_fade.h"
#include "dialogue/dialog_controller.h"
#include "dialogue/fade_to_black.h"
#include "dialogue/textbox.h"
#include "engine/object.h"

namespace game {

void register_dialogue() {
  eng::objects().add<obj_DialogController, GameObject>(
      {"obj_DialogController", "spr_HeadHover", "", -1000, true, false, false});
  eng::objects().add<obj_FadeToBlack, GameObject>(
      {"obj_FadeToBlack", "", "", 0, true, false, false});
  eng::objects().add<obj_CutsceneFade, GameObject>(
      {"obj_CutsceneFade", "", "", 0, true, false, false});
  eng::objects().add<obj_textbox, GameObject>({"obj_textbox", "", "", 0, true, false, false});
}

}  // namespace game
