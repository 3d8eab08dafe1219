// The game's own mouse cursor: it follows the mouse, draws its pointer in the GUI layer and, in
// the world, names what lies under the mouse, with a pointer frame that fits it.
#pragma once

#include <string_view>

#include "engine/ids.h"
#include "game/game_object.h"

namespace game {

/// Its frames (image_index) are the pointer's looks: 0 over the interface, a building or a unit
/// (and over anything while paused), 1 the default, 2 a tree, 3 fish, 4 loose stone, 5 a berry
/// bush, 6 something to pick up or read, 7 a building plot, 8 a teleporter. They never animate;
/// the world drawing chooses one every frame and the GUI drawing shows it.
class obj_Cursor : public GameObject {
 public:
  void create() override;
  /// Stands at the mouse, or at the view's top-left corner once the mouse is well outside it.
  void step() override;
  /// The mouse-over labels (in place of the sprite), unless the HUD is hidden.
  void draw() override;
  /// The pointer at its place on the screen, unless the HUD is hidden.
  void draw_gui() override;
};

/// The mouse-over pass: frame 1, then, unless a save or load is running (-1), Ctrl is held or the
/// cursor's box at the mouse touches nothing, frame 0 over the interface or while paused, else a
/// label for every kind of the label list under the mouse, later ones drawn over earlier ones;
/// the frame is the last drawn label's. Returns -1 while saving or loading, else 0.
double scr_mouse_over_object(obj_Cursor& self);

/// Draws `text` in a label beside the pointer, scaled by the controller's xRatio and yRatio so
/// that it keeps one size on screen, and gives the cursor `frame`, when an instance of `kind`
/// (with its children) covers the mouse point by its box and `show` is above 0.5. The text
/// "Soldier" becomes the title of the soldier nearest the mouse. Returns 1 when it drew, else 0.
double scr_draw_tooltip(obj_Cursor& self, eng::ObjectIndex kind, std::string_view text, double show,
                        double frame);

}  // namespace game
