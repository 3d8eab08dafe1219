// The caption buttons in their three widths.
#pragma once

#include "engine/ids.h"
#include "gui/button.h"

namespace game {

/// The caption buttons show a caption chosen by their command (some of them live: "Sound:1",
/// "Music:0", the window height as "1080p", the resolution a settings row has chosen). In the main
/// menu they always draw; in a play room not while the interface is hidden, though their
/// tooltip still shows.
///
/// The small one (the game-over and victory buttons, the in-game settings' apply buttons) draws
/// its body at two-thirds opacity under a plain caption.
class obj_BtnSquareSmallLong : public obj_Btn {
 public:
  void draw_gui() override;
};
/// The long one (the main menu settings page's apply button) has no body: its caption is
/// outlined in teal, shadowed while the pointer is over it and outlined in red while held down.
class obj_BtnSquareLong : public obj_Btn {
 public:
  void draw_gui() override;
};
/// The extra-long one (the main menu's resolution row) draws its body and a plain caption, with
/// its tooltip over them.
class obj_BtnSquareXLong : public obj_Btn {
 public:
  void draw_gui() override;
};

}  // namespace game
