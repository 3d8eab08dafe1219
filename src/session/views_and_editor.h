// Two controllers a room may place: the zoom controller, which walks the room's three views with
// the mouse wheel, and the map editor, a game controller that stays in building placement with
// practically unlimited stock, scrolls view 0 with the arrow keys and leaves on Escape.
#pragma once

#include <string>

#include "engine/object.h"
#include "game/controller.h"
#include "game/placement_fields.h"

namespace game {

class obj_ZoomController : public GameObject {
 public:
  double canZoomIn = 1;   ///< 0 during the quarter second after a zoom in
  double canZoomOut = 1;  ///< the same for zooming out

  void create() override;
  void mouse_wheel_up() override;
  void mouse_wheel_down() override;
  static void events(eng::EventTable<obj_ZoomController>& t);

 private:
  void open_in() { canZoomIn = 1; }    ///< alarm 0
  void open_out() { canZoomOut = 1; }  ///< alarm 1
};

/// Replaces the game controller's Create, Step, Room Start, Room End and GUI drawing; its other
/// events (the order clicks and the keys G, 1 to 5 and Page Down) are the controller's own.
class obj_MapEditorController : public obj_Controller, public PlacementFields {
 public:
  double buildDelete = 0;  ///< demolish mode, read by the placement it runs itself
  double scrollSpeed = 8;  ///< pixels an arrow key moves the view each step

  void create() override;
  void room_start() override;
  /// Places buildings itself, so its own demolish mode applies.
  void step() override;
  void room_end() override;
  void draw_gui_begin() override {}
  void draw_gui() override {}
  static void events(eng::EventTable<obj_MapEditorController>& t);

 private:
  void scroll_left();
  void scroll_right();
  void scroll_up();
  void scroll_down();
  void leave();  ///< Escape: to the main menu
};

/// Shows the next view inwards (0, 1, 2) or, for "out", outwards, one a call; then, changed or
/// not, the layout ratios and the light map follow the visible view. Returns 0.
double scr_change_view(obj_Controller& self, const std::string& direction);

}  // namespace game
