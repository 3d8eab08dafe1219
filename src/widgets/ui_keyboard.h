// The widget kit's on-screen keyboard: a board across the bottom of the GUI area with 34 animated
// button keys (three rows of characters, shift, space, the symbols switch, back, enter and hide).
// It lies parked below the room until an edit box that asks for it takes the focus, then slides
// up, lifts the kit's controls so the box stays above it, dims the controls it covers and types
// into the focused edit box one key at a time; it slides away when the focus leaves edit boxes
// or the hide key is pressed. Shift is one-shot, a double tap locks caps.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ids.h"
#include "widgets/ui_defaults.h"

namespace game {

class ui_editbox;

class ui_keyboard : public ui_defaults {
 public:
  double uiBackColor2 = 8388608;
  double uiSetDepth = -99999;  ///< the board at this + 1, the keys at this and below
  // Rows are numbered from 1; the bottom row of special keys is row 4.
  std::array<double, 4> uiRowStartX{0, 10, 30, 130};  ///< in units of an 800-wide design
  std::array<double, 5> uiRowStartY{0, 1, 1, 1, 1};   ///< the rows' screen y, from the layout
  std::array<double, 4> uiRowSpacingX{0, 0, 0, 0};    ///< gap between keys, design units
  std::array<std::string, 4> uiRow{"", "qwertyuiop", "asdfghjkl", "zxcvbnm,."};
  std::array<std::string, 4> uiRowShift{"", "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM<>"};
  std::array<std::string, 4> uiRowAlt{"", "1234567890", "!@$%&-+()", "[]~\\/:;'\"_=?"};
  std::string uiBackStr, uiStateStr = "?123", uiStateStrAlt = "ABC", uiEnterStr, uiShiftStr,
                         uiHideStr;  ///< key labels; an empty one shows a picture instead
  double uiKeyboardShow = 0;         ///< 1 asks the board to open at its next step
  double uiKeyboardHide = 0;         ///< 1 asks the board to close at its next step
  double numkeys = 0;                ///< character keys, fixed at creation
  std::vector<eng::InstanceId> buttons;
  eng::InstanceId shift_key = eng::noone, space_key = eng::noone, state_key = eng::noone,
                  back_key = eng::noone, enter_key = eng::noone, hide_key = eng::noone;
  double curState = 0;     ///< 0 lower case, 1 upper case, 2 symbols
  double cap_lock = 0;     ///< 1: upper case stays after a character
  double last_stime = 0;   ///< timer (microseconds) of the last shift tap that did not lock caps
  double linespacing = 5;  ///< top margin of the first row, 600-high design units
  double uiKeyboardHeight = 270;  ///< 600-high design units
  double xfc = 0, yfc = 0;        ///< design-to-screen scales
  double boardy = 0, boardh = 0;  ///< the open board's top and height
  double butwidth = 0, butheight = 0;
  double isHiding = 0;
  double guiSlide = 0;   ///< how far the kit's controls are lifted while the board is open
  MutedWidgets covered;  ///< the controls under the open board
  double uiKeyBackColor = 12632256, uiKeyBackColor2 = 12632256;
  double uiKeyTextColor = 0;
  double uiKeyDownColor = 65535;
  double uiSKeyBackColor = 4210752, uiSKeyBackColor2 = 4210752;
  double uiSKeyTextColor = 65535;
  double uiSKeyDownColor = 8421376;
  double initkeys = 1;  ///< the next step lays the keys out
  double uiTouchKey = 1;
  double uiBackScale = 0.85;
  double uiKeySprite = -4;
  double uiKeySpriteScale = 0.8;

  static void events(eng::EventTable<ui_keyboard>& t);

  void create() override;
  /// Takes its keys and its easing controllers with it, and gives the controls under an open
  /// board the mouse back.
  void destroy() override;
  void room_end() override;
  void step() override;
  void draw() override;

  /// User event 0: a key was clicked (the key is `other`).
  void key_clicked();
  /// User event 1: sizes the board to the GUI area, places and dresses every key and parks the
  /// board closed below the room.
  void lay_out();
  /// User event 2: slides the board away and lowers the lifted controls.
  void close();
  /// User event 3: the keys' labels for curState; every key takes the mouse again.
  void relabel();
  /// User event 4: slides the board up, lifting the controls so the focused box stays clear.
  void open();
  /// User event 5: destroys the keys.
  void destroy_keys();
  /// User event 6: tells uiEventObject that enter was pressed.
  void report_enter();

 private:
  /// The focused edit box, or nullptr when the focus is on anything else.
  ui_editbox* focused_editbox() const;
  /// Sends one key ("back", "enter" or the characters typed) to the focused box.
  static void send(ui_editbox& box, const std::string& key);
  /// The settings every key gets: place, size, report to the board, anchoring and no focus.
  void place_key(eng::InstanceId key, double kx, double ky, double w, double h) const;
  /// A special key in the special colours, with its picture when its label is empty.
  void dress_special_key(eng::InstanceId key, const std::string& label, double picture) const;
};

}  // namespace game
