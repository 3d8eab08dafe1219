// The buttons of the panels and of the tutorial panes.
#pragma once

#include <string>

#include "gui/button.h"

namespace game {

/// The short text button of the menus and panels: its sprite and the one-word caption of its
/// command ("Resume", "Save", "Back", "Play" ...), a little right of and below its middle. It
/// draws in the main menu, and elsewhere while the interface shows.
class obj_BtnDorvelShort : public obj_Btn {
 public:
  double drawOffsetX = 6, drawOffsetY = 6;  ///< the caption's shift from the middle, pixels
  void create() override;
  void draw_gui() override;
};

/// The caption of a short text button's command; "" for a command it has none for.
std::string dorvel_short_caption(const std::string& command);

/// The close button of a tutorial pane: the pane makes it, fades it with itself and destroys it.
/// It draws its frame at its GUI place with the pane's opacity, unless the interface is hidden.
class obj_BtnTutorialPane : public obj_Btn {
 public:
  void draw_gui() override;
};

}  // namespace game
