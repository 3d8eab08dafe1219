// The button parent: its command string, its place in the GUI layer, its frames under the mouse
// and its clicks.
#pragma once

#include <string>

#include "engine/ids.h"
#include "engine/runtime.h"
#include "engine/value.h"
#include "game/game_object.h"

namespace game {

class obj_GuiElement : public GameObject {};

/// Every clickable game button carries its command in uiControlName; releasing the left button
/// over it has the GUI command object run that command, and the right one take it back. A button
/// lives in the GUI layer at (startX, startY): every step it moves its room position under that
/// place (view 0's offset added), so the mouse events on its mask match where it is drawn. While
/// isLocked it ignores the mouse. A child that overrides Create, Step or a mouse event calls this
/// class's handler, or it loses its place, its frames or its command. Its GUI drawing is its
/// tooltip, while it is highlighted (frame 1) and has a description. Entering a visible button
/// pings it (priority 7); every release clicks (priority 5), seen or not.
class obj_Btn : public obj_GuiElement {
 public:
  std::string uiControlName = "null";
  eng::InstanceId master = eng::noone;        ///< the info box it belongs to, or noone
  eng::Value assocWindow = "null";            ///< the window (an id) its command closes
  eng::InstanceId queuedAction = eng::noone;  ///< its training queue, made on first use
  double isLocked = 0;
  double isGlowing = 0;
  double glowCounter = 0;  ///< phase of the glow, 2 more on every frame it is drawn
  double isUp = 1;         ///< 0 while the pointer is over it
  std::string hoverTitle, hoverDescription;
  double hoverGoldCost = 0, hoverWoodCost = 0;
  double hoverType = 1;           ///< 0 title and text, 2 with the prices between them
  double startX = 0, startY = 0;  ///< its top-left corner in the GUI layer, pixels
  double start_xscale = 1, start_yscale = 1;
  double sWidth = 0, sHeight = 0;     ///< its drawn size in the GUI layer, pixels
  double startDepth = 0;              ///< its depth at rest; 10 less while the pointer is over it
  double special0 = 0, special1 = 0;  ///< a recruitment slot: taken, and the icon it shows
  double transformType = 0;           ///< a soldier's upgrade button: the kind it turns into
  /// A build-panel tab: the category it shows (-1 the action bar's tab, 3 the delete tab); the
  /// command object reads it from whichever button was clicked.
  double tabValue = 0;

  void create() override;
  void step() override;
  void mouse_enter() override;
  void mouse_leave() override;
  void left_pressed() override;
  void right_pressed() override;
  void left_released() override;
  void right_released() override;
  /// Both drop the button's training queue, which lives as long as the button.
  void destroy() override;
  void room_end() override;
  /// Buttons are drawn only in the GUI layer.
  void draw() override {}
  void draw_gui() override;

 protected:
  bool locked() const;
  /// The body's sprite at `frame`, at its GUI place and scale.
  void draw_body(double frame, double alpha) const;
  /// The caption font by the scale (fnt_Interface from 1 up), white, centred on both axes (or
  /// left-aligned), and the drawn size taken afresh from the sprite and the scale.
  void set_caption_style(bool centred = true);
  /// Frames of a button's sprite: at rest, under the pointer, held down, and drawn over the body
  /// while locked by the kinds whose sprite has it.
  static constexpr double kFrameIdle = 0, kFrameHover = 1, kFramePressed = 2, kFrameLocked = 3;
  /// The hover ping, only while the button is visible.
  void play_hover_sound() const;
  /// The release click, seen or not.
  static void play_click_sound();

 private:
  void drop_queue();
};

/// A button of kind T at (x, y) in the room, carrying `command`.
template <class T>
eng::InstanceId create_command_button(double x, double y, const std::string& command) {
  const eng::InstanceId id = eng::instance_create<T>(x, y);
  eng::set(id, &obj_Btn::uiControlName, command);
  return id;
}

/// Every GUI command object's user event `n` (0 runs a command, 2 takes one back), with the
/// calling instance as `other`; nothing when there is no command object.
void scr_raise_gui_event(int n);

/// 1 when the pointer's room position lies in the rectangle, edges included, else 0.
double detect_mouse_reg(double x1, double y1, double x2, double y2);
/// The same for a rectangle given from view 0's top-left corner.
double detect_mouse_reg_view(double x1, double y1, double x2, double y2);

/// The tooltip of `button`: its title, description, prices and kind of hover.
void scr_setup_button_hover(eng::InstanceId button, const std::string& title,
                            const std::string& description, double goldCost, double woodCost,
                            double hoverType);

}  // namespace game
