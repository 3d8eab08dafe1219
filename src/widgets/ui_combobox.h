// The widget kit's combo box: a one-line box showing the chosen item and an arrow. A press opens
// a list box of its items right below it (above it when the room ends first), over the controls
// there, which are made deaf to the mouse while it is open; a click on a row takes that item,
// reports it and closes the list a fifth of a second later. A second press on the box, or a
// press elsewhere, closes the list without a choice.
#pragma once

#include "engine/object.h"
#include "engine/value.h"
#include "widgets/ui_defaults.h"

namespace game {

class ui_combobox : public ui_defaults {
 public:
  eng::Value items;                           ///< the item strings
  double itemindex = -1;                      ///< the chosen item; -1 before any choice
  double lookupid = eng::noone;               ///< the open drop-down list; noone while closed
  double uiDrawArrowUp = 0;                   ///< 1: the list opens above the box (kept once set)
  double numitems = 0;                        ///< the item count at the last opening
  double lineheight = 24;                     ///< the row height at the last opening
  double cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;  ///< the list's rectangle at the last opening
  MutedWidgets covered;                       ///< the controls under the open list

  static void events(eng::EventTable<ui_combobox>& t);

  void create() override;
  /// Takes the list and its easing controllers with it, and gives the controls under the list
  /// the mouse back.
  void destroy() override;
  /// The same at the end of the room, for controls that outlive it.
  void room_end() override;
  /// Opens the list, or closes it in the next step when it is open.
  void left_pressed() override;
  /// Closes the list when the focus went elsewhere, then draws the face, the text cut to fit
  /// and the arrow that points where the list opens.
  void draw() override;

  /// User event 0, run by the list on a click (the list is `other`): takes its item.
  void take_choice();
  /// Alarm 0: gives the covered controls back the mouse handling they had and destroys the list.
  void close_list();

 private:
  void open_list();
};

}  // namespace game
