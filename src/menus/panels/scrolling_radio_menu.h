// The scrolling panels of the save and load screens: a window of a list of saved games with an up
// and a down arrow.
#pragma once

#include "engine/ids.h"
#include "game/game_object.h"

namespace game {

/// Shows a window of `numberOfButtonsToShow` entries of the list `radioMenu`, starting after
/// entry `minButtonIndex`, over its picture at its GUI place; its two arrows move the window.
/// The picture is drawn as tall as the window's entries with a margin above and below, the first
/// entry `kListMargin` below its top, and the arrows stand beside its right edge, at its top and
/// bottom, so no entry covers them. The save and load panels' list builders make it and give it
/// its list.
class ScrollingRadioMenu : public GameObject {
 public:
  /// Pixels from the picture's top to the first entry, and from the last entry to its bottom.
  static constexpr double kListMargin = 13;

  double startX = 0, startY = 0;
  double settingsActive = 1;  ///< 1 while shown
  eng::InstanceId radioMenu = eng::noone;
  double minButtonIndex = 0;
  double numberOfButtonsToShow = 5;
  eng::InstanceId btnScrollUp = eng::noone, btnScrollDown = eng::noone;

  /// The picture's height as drawn: the window's entries and the two margins.
  double frame_height() const;

  void create() override;
  /// While shown it stands under its GUI place.
  void step() override;
  void draw_gui() override;

 protected:
  ScrollingRadioMenu(const char* picture, double shown) : picture_(picture), shown_(shown) {}

 private:
  const char* picture_;
  double shown_;
};

/// The save screen's: five entries over spr_SavesPanel.
class obj_ScrollingRadioMenuPanel : public ScrollingRadioMenu {
 public:
  obj_ScrollingRadioMenuPanel() : ScrollingRadioMenu("spr_SavesPanel", 5) {}
};
/// The load screen's: six entries over spr_LoadPanel.
class obj_ScrollingRadioMenuPanelLoadgame : public ScrollingRadioMenu {
 public:
  obj_ScrollingRadioMenuPanelLoadgame() : ScrollingRadioMenu("spr_LoadPanel", 6) {}
};

/// Moves the panel's window one entry down, as far as the last entry; the up arrow comes back
/// once the window has left the top, the down arrow goes once the window reaches the end. -1
/// when the panel has no list, else 0.
double scr_radio_menu_scroll_down(eng::InstanceId panel);
/// The mirror: one entry up, as far as the top; the up arrow goes at the top, the down arrow
/// comes back while entries lie below the window.
double scr_radio_menu_scroll_up(eng::InstanceId panel);
/// Shows the panel with both arrows, its list and the window where it was, or hides them.
void scr_toggle_scrolling_radio_menu(eng::InstanceId panel, double active);

/// Gives the small square face the scroll commands' captions, "D" and "U".
void add_radio_scroll_faces();

}  // namespace game
