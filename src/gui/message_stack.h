// The pop-up message boxes and the stack that keeps them in one column near the top of the
// screen, the newest on top.
#pragma once

#include <string>

#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"

namespace game {

/// The one holder of the column in a play room, made by the game controller at the column's left
/// edge and the newest box's top. Every step it stands the boxes of its list one below another,
/// 100 pixels apart from the newest down; boxes below the screen's edge stay listed. Its object
/// index is below the box's, so a changed place shows in the same step.
class obj_MessageStack : public GameObject {
 public:
  eng::DsId messageStack = -1;  ///< the boxes' ids, oldest first

  void create() override;
  void step() override;
  void destroy() override;
  void room_end() override;
};

/// One message in the GUI layer: a panel as wide as the middle third of the screen with its
/// heading on a dark bar and a close button at the bar's right end. It chimes when it comes up,
/// stays 30 seconds, then fades by a twentieth every half second and destroys itself, its close
/// button with it. Pausing holds its timer (one posted while paused runs on through the pause);
/// hiding the HUD hides it but not its timer.
class obj_MessageBox : public GameObject {
 public:
  std::string header;
  std::string text;
  double startX = 0, startY = 0;  ///< its top-left corner in the GUI layer; the stack sets startY
  double width = 0, height = 0;
  eng::InstanceId exitButton = eng::noone;

  void create() override;
  static void events(eng::EventTable<obj_MessageBox>& t);
  /// Keeps the close button on its bar, wherever the stack puts the box.
  void step() override;
  /// Takes its close button with it and leaves the stack's list.
  void destroy() override;
  void draw_gui() override;
  /// Alarm 0: the end of its life, then each tick of the fade.
  void fade_tick();
};

/// Posts a message: a new box at the stack's place with these texts, listed as the newest.
/// Returns 0.
double scr_add_message(const std::string& header, const std::string& text);
/// Closes a message box: destroys it, which takes its close button and drops it from the
/// stack's list. An id that is no message box does nothing. Returns 0.
double scr_destroy_message(eng::InstanceId box);

}  // namespace game
