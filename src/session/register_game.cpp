// The game controller's subsystem: the controller, the difficulty holder, the console, the zoom
// controller and the map editor.
#include "engine/object.h"
#include "game/controller.h"
#include "game/difficulty_controller.h"
#include "session/console.h"
#include "session/views_and_editor.h"

namespace game {

// Declared here by hand, so this file needs no header from the test rooms.
void register_play_test_room();
void register_lighting_test_room();
void register_text_effects_test_room();
void register_widget_gallery_test_room();
void register_widget_controls_test_room();

// register_game_objects calls this before the other subsystems and resolves sprites and masks
// after the last of them.
void register_game() {
  auto& reg = eng::objects();
  reg.add<obj_Controller, GameObject>({"obj_Controller", "", "", -100000, true, false, false});
  reg.add<obj_DifficultyController, GameObject>(
      {"obj_DifficultyController", "", "", 0, true, false, false});
  reg.add<obj_Console, GameObject>({"obj_Console", "", "", 0, true, false, false});
  reg.add<obj_ZoomController, GameObject>({"obj_ZoomController", "", "", 0, true, false, false});
  // Its parent is obj_Controller, added above, where the other four have GameObject, so scripts
  // written for the game controller take the editor's too.
  reg.add<obj_MapEditorController, obj_Controller>(
      {"obj_MapEditorController", "", "", -100000, true, false, false});
  register_play_test_room();
  register_lighting_test_room();
  register_text_effects_test_room();
  register_widget_gallery_test_room();
  register_widget_controls_test_room();
}

}  // namespace game
