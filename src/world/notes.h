// Notes and wooden signs: readable map objects. The HUD shows a note's tooltip while the mouse is
// over it; a right-click from near enough opens a tutorial pane with its text and picture.
#pragma once

#include <string>

#include "engine/ids.h"
#include "engine/object.h"
#include "world/barrier.h"

namespace game {

/// A note; level design sets its texts and picture in the room. Each reading opens a new pane.
class obj_Note : public obj_Shadowable {
 public:
  std::string tooltip = "A sign";  ///< the hover text
  std::string header;              ///< the pane text's heading
  std::string message;             ///< the pane text's body
  eng::AssetIndex sprite = eng::noone;  ///< the pane's picture, noone for none

  void create() override;
  void draw() override { draw_self(); }
  /// Within 96 pixels of the commander: the pane "header message" for ten seconds; else the
  /// too-far sound.
  void right_released() override;
  static void fields(eng::FieldTable<obj_Note>& t);
};

/// A sign: a note with a longer shadow.
class obj_WoodenSign : public obj_Note {
 public:
  void create() override;
};

}  // namespace game
