/*
 * Runs a keyboard made of one board and separate button instances that report their clicks back to
 * it. create makes the keys, the first step lays them out, and later steps turn show and hide
 * requests into open and close. A click arrives as user event 0 with the key as other; it types
 * into the focused edit box or changes curState, after which relabel rewrites the labels. open
 * records its lift in guiSlide and the muted controls in covered, and close undoes both from
 * there.
 */
#include "widgets/ui_keyboard.h"

#include <cstdint>
#include <limits>

#include "engine/clock.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/strings.h"
#include "widgets/ui_button_ani.h"
#include "widgets/ui_editbox.h"

namespace game {

namespace {
/// The kit's sprite and its pictures of the special keys.
constexpr double kKitSprite = 314;
constexpr double kHidePicture = 4, kBackPicture = 6, kEnterPicture = 7, kShiftPicture = 8;
/// Two shift taps this close together (microseconds) lock caps.
constexpr double kDoubleTap = 500000;
/// The design the layout is drawn for.
constexpr double kDesignW = 800, kDesignH = 600;

ui_button_ani* key(eng::InstanceId id) {
  return eng::as<ui_button_ani>(id);
}

/// The live instance of kind T whose id a variable holds, or nullptr for anything else.
template <class T>
T* instance_held(double v) {
  // Both ends of the id range are checked before the narrowing cast, so an out-of-range value
  // cannot wrap round to the id of some other instance.
  const std::int64_t i = eng::int64(v);
  if (i < eng::kFirstInstanceId || i > std::numeric_limits<eng::InstanceId>::max()) return nullptr;
  return eng::as<T>(static_cast<eng::InstanceId>(i));
}

eng::InstanceId new_key(const char* name) {
  const eng::InstanceId id = eng::instance_create<ui_button_ani>(-100, -100);
  if (ui_button_ani* k = key(id)) k->uiControlName = name;
  return id;
}
}  // namespace

void ui_keyboard::events(eng::EventTable<ui_keyboard>& t) {
  // step, key_clicked and open raise these events by number, so a renumbering has to reach their
  // event_user calls too.
  t.user_event(0, &ui_keyboard::key_clicked);
  t.user_event(1, &ui_keyboard::lay_out);
  t.user_event(2, &ui_keyboard::close);
  t.user_event(3, &ui_keyboard::relabel);
  t.user_event(4, &ui_keyboard::open);
  t.user_event(5, &ui_keyboard::destroy_keys);
  t.user_event(6, &ui_keyboard::report_enter);
}

void ui_keyboard::create() {
  ui_defaults::create();
  uiBackColor = 16711680;
  uiBackColor2 = 8388608;
  uiDrawBackColor = 1;
  uiSetDepth = -99999;
  uiRowStartX = {0, 10, 30, 130};
  uiRowStartY = {0, 1, 1, 1, 1};
  uiRowSpacingX = {0, 0, 0, 0};
  uiRow = {"", "qwertyuiop", "asdfghjkl", "zxcvbnm,."};
  uiRowShift = {"", "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM<>"};
  uiRowAlt = {"", "1234567890", "!@$%&-+()", "[]~\\/:;'\"_=?"};
  uiBackStr.clear();
  uiStateStr = "?123";
  uiStateStrAlt = "ABC";
  uiEnterStr.clear();
  uiShiftStr.clear();
  uiHideStr.clear();
  uiKeyboardShow = 0;
  uiKeyboardHide = 0;
  curState = 0;
  cap_lock = 0;
  last_stime = 0;
  linespacing = 5;
  uiKeyboardHeight = 270;
  canfocus = 0;
  xfc = yfc = 0;
  boardy = boardh = 0;
  butwidth = butheight = 0;
  isHiding = 0;
  guiSlide = 0;
  uiKeyBackColor = uiKeyBackColor2 = 12632256;
  uiKeyTextColor = 0;
  uiKeyDownColor = 65535;
  uiSKeyBackColor = uiSKeyBackColor2 = 4210752;
  uiSKeyTextColor = 65535;
  uiSKeyDownColor = 8421376;
  // Layout waits for the first step, so a GUI size, label or colour set right after creation still
  // reaches the keys.
  initkeys = 1;
  uiEaseMoveType = 40;
  uiEaseMoveDur = 20;
  uiTouchKey = 1;
  uiBackScale = 0.85;
  uiKeySprite = -4;
  uiKeySpriteScale = 0.8;

  // 10 + 9 + 9 = 28 with the default rows. Keys are made only here, so a later layout shares out
  // this fixed number.
  numkeys =
      eng::string_length(uiRow[1]) + eng::string_length(uiRow[2]) + eng::string_length(uiRow[3]);
  buttons.clear();
  for (int k = 0; k < eng::int64(numkeys); ++k) buttons.push_back(new_key("key"));
  shift_key = new_key("shift");
  space_key = new_key("key");
  state_key = new_key("state");
  back_key = new_key("back");
  enter_key = new_key("enter");
  hide_key = new_key("hide");
}

void ui_keyboard::destroy() {
  destroy_keys();
  covered.give_back();
  ui_defaults::destroy();
}

void ui_keyboard::room_end() {
  destroy_keys();
}

void ui_keyboard::destroy_keys() {
  for (const eng::InstanceId k : buttons) eng::instance_destroy(k);
  for (const eng::InstanceId k : {shift_key, space_key, state_key, back_key, enter_key, hide_key})
    eng::instance_destroy(k);
}

// ---- requests and focus ----

void ui_keyboard::step() {
  // One branch runs per step. With show and hide both set on a closed board, it opens in this step
  // and takes the hide request in the next. A show request on an open board is used up without
  // effect.
  if (eng::is_true(initkeys)) {
    initkeys = 0;
    event_user(1);
  } else if (eng::is_true(uiKeyboardShow)) {
    uiKeyboardShow = 0;
    if (eng::real_eq(uiVisible, 0)) event_user(4);
  } else if (eng::is_true(uiKeyboardHide)) {
    uiKeyboardHide = 0;
    if (eng::is_true(uiVisible)) event_user(2);
  } else if (eng::is_true(uiVisible) && eng::is_true(uiRefresh)) {
    uiRefresh = 0;
    // The board stays only while the focus moves from edit box to edit box.
    if (!focused_editbox()) event_user(2);
  }
}

ui_editbox* ui_keyboard::focused_editbox() const {
  ui_editbox* box = instance_held<ui_editbox>(uiFocusID);
  // Exactly an edit box, not a kind derived from one.
  if (!box || eng::object_get_name(box->object_index) != "ui_editbox") return nullptr;
  return box;
}

// ---- keys ----

void ui_keyboard::send(ui_editbox& box, const std::string& k) {
  // The event carries no argument, so the key has to be stored before it is raised.
  box.keyboard_press = k;
  box.event_user(1);
}

void ui_keyboard::key_clicked() {
  ui_editbox* box = focused_editbox();
  const ui_button_ani* k = key(eng::other_id());
  // Without a focused edit box every key is ignored, shift and hide included.
  if (!box || !k) return;
  const std::string& name = k->uiControlName;
  if (name == "key") {
    send(*box, k->uiTextValue);
    // A one-shot shift ends after one character.
    if (eng::real_eq(cap_lock, 0) && eng::real_eq(curState, 1)) {
      curState = 0;
      event_user(3);
    }
  } else if (name == "back") {
    send(*box, "back");
  } else if (name == "enter") {
    send(*box, "enter");
    event_user(6);
  } else if (name == "shift") {
    const double now = eng::get_timer();
    // Taps 400000 apart lock caps; at 600000 the second tap just flips curState from 1 back to 0.
    // A locking tap leaves last_stime alone, so the gap is measured from the last tap that did not
    // lock.
    if (now - last_stime < kDoubleTap) {
      cap_lock = 1;
      curState = 0;  // and so upper case below
    } else {
      cap_lock = 0;
      last_stime = now;
    }
    // 0 becomes 1, while 1 and 2 both become 0, so a single shift among the symbols leads to lower
    // case.
    curState = eng::real_eq(curState, 0) ? 1 : 0;
    event_user(3);
  } else if (name == "state") {
    if (eng::real_eq(curState, 2)) {
      // Only locked caps survive a visit to the symbols; a pending one-shot shift is dropped.
      curState = eng::is_true(cap_lock) ? 1 : 0;
    } else {
      curState = 2;
    }
    event_user(3);
  } else if (name == "hide") {
    event_user(2);
  }
}

void ui_keyboard::report_enter() {
  report_to(uiEventObject, uiEventNum);
}

void ui_keyboard::relabel() {
  const std::array<std::string, 4>& rows = eng::real_eq(curState, 1)   ? uiRowShift
                                           : eng::real_eq(curState, 2) ? uiRowAlt
                                                                       : uiRow;
  // k runs on across the rows, in the same order as in lay_out. The length of uiRow decides how
  // many keys a row has in every state: the default third symbols row has 12 characters but fills
  // 9 keys.
  std::size_t k = 0;
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= eng::string_length(uiRow[i]) && k < buttons.size(); ++j, ++k) {
      if (ui_button_ani* b = key(buttons[k])) {
        b->uiTextValue = eng::string_char_at(rows[i], j);
        b->uiMouseHandle = 1;
      }
    }
  }
  for (const eng::InstanceId id : {shift_key, space_key, state_key, back_key, enter_key, hide_key})
    if (ui_button_ani* b = key(id)) b->uiMouseHandle = 1;
  // Of the special keys only these two get their text here; a changed back, shift or hide label
  // shows after the next layout.
  if (ui_button_ani* b = key(enter_key)) b->uiTextValue = uiEnterStr;
  if (ui_button_ani* b = key(state_key))
    b->uiTextValue = eng::real_eq(curState, 2) ? uiStateStrAlt : uiStateStr;
}

// ---- opening and closing ----

void ui_keyboard::open() {
  if (eng::is_true(uiVisible)) return;
  // Lift every control so the focused box ends up clear above the board.
  const ui_defaults* focused = instance_held<ui_defaults>(uiFocusID);
  if (focused && eng::real_gt(focused->ystart, boardy)) {
    // Leaves the box's bottom 50 design units above the board. At 800 x 600, a box 40 high at 430
    // with boardy 330 gives 100 + 40 + 50 = 190, so it goes to 240 and ends at 280.
    guiSlide = focused->ystart - boardy + focused->sprite_height() + 50 * yfc;
    const double lift = guiSlide;
    eng::each<ui_defaults>([lift](ui_defaults& w) {
      w.uiMoveX = w.x;
      w.uiMoveY = w.ystart - lift;
      w.uiAniMove = 1;
    });
  }
  // The controls have not moved yet, so the area is the board's place shifted down by the lift.
  // With a lift of 190 it spans 520 to 790: a button at 600 will end up at 410, under the board,
  // and is muted, while the box at 430 is not.
  mute_within(0, boardy + guiSlide, uiGUIWidth, boardy + guiSlide + boardh, covered);
  uiVisible = 1;
  // Set after the loop above, which also gives the board itself a lifted target.
  uiMoveY = boardy;
  uiAniMove = 1;
  uiFadeIn = 1;
  isHiding = 0;
  // Upper case is kept, with its lock if it has one. draw sets the shift key's drawpress but does
  // not clear it, so that happens here along with the lock.
  if (!eng::real_eq(curState, 1)) {
    curState = 0;
    cap_lock = 0;
    if (ui_button_ani* s = key(shift_key)) s->drawpress = 0;
  }
  // Must follow mute_within, which can catch the board's own parked keys; relabel gives them the
  // mouse back.
  event_user(3);
}

void ui_keyboard::close() {
  isHiding = 1;
  if (eng::real_gt(guiSlide, 1)) {
    const double lift = guiSlide;
    eng::each<ui_defaults>([lift](ui_defaults& w) {
      w.uiMoveX = w.x;
      // Counts from the present y, not ystart. The glide stops a pixel short: a box sent to 240
      // rests at 241, is sent to 431 and ends at 430, where it began.
      w.uiMoveY = w.y + lift;
      w.uiAniMove = 1;
    });
    // Zeroed so that a second close does not lower the controls again.
    guiSlide = 0;
  }
  // Each control under the board takes back what it had, wherever the lift left it.
  covered.give_back();
  uiMoveY = uiGUIHeight + 10;
  uiAniMove = 1;
  uiFadeOut = 1;
}

// ---- layout ----

void ui_keyboard::place_key(eng::InstanceId key_id, double kx, double ky, double w,
                            double h) const {
  ui_button_ani* b = key(key_id);
  if (!b) return;
  // The start position is the key's place on the open board, and the anchor carries the offset
  // along: with the board's ystart at 330 and its y at 1090, a key placed at 335 sits at 1095.
  b->x = b->xstart = kx;
  b->y = b->ystart = ky;
  b->uiSetWidth = w;
  b->uiSetHeight = h;
  b->uiEventObject = id;
  b->uiAnchor = id;
  // A key that took the focus would take it from the edit box, and key_clicked would then find
  // nothing to type into.
  b->canfocus = 0;
  b->uiEnforceFocus = 0;
  b->uiFont = uiFont;
}

void ui_keyboard::dress_special_key(eng::InstanceId key_id, const std::string& label,
                                    double picture) const {
  ui_button_ani* b = key(key_id);
  if (!b) return;
  b->uiBackColor = uiSKeyBackColor;
  b->uiBackColor2 = uiSKeyBackColor2;
  b->uiTextColor = uiSKeyTextColor;
  b->uiDownColor = uiSKeyDownColor;
  b->uiTextValue = label;
  b->uiHoverMode = 0;
  b->depth = uiSetDepth;
  if (label.empty() && picture >= 0) {
    b->uiButtonSprite = kKitSprite;
    b->uiSpriteIndex = picture;
  }
}

void ui_keyboard::lay_out() {
  xfc = uiGUIWidth / kDesignW;
  yfc = uiGUIHeight / kDesignH;
  boardy = uiGUIHeight - uiKeyboardHeight * yfc;
  boardh = uiKeyboardHeight * yfc;
  butheight = eng::div(boardh, 4);
  // The extra 1 leaves room for the back key beside row 1 and keeps the divisor above zero for an
  // empty row. At 800 wide: (800 - 10) div 11 = 71. All three character rows use this width.
  butwidth = eng::div(uiGUIWidth - uiRowStartX[1] * xfc, eng::string_length(uiRow[1]) + 1) -
             uiRowSpacingX[1] * xfc;

  x = xstart = 0;
  y = ystart = boardy;
  uiSetWidth = uiGUIWidth;
  uiSetHeight = boardh;
  depth = uiSetDepth + 1;
  uiVisible = 0;

  const std::array<std::string, 4>& rows = eng::real_eq(curState, 1)   ? uiRowShift
                                           : eng::real_eq(curState, 2) ? uiRowAlt
                                                                       : uiRow;
  std::size_t k = 0;
  for (int i = 1; i <= 3; ++i) {
    double xx = uiRowStartX[i] * xfc;
    // With a board 270 high, 270 div 4 = 67, so the rows start at 335, 402 and 469.
    const double yy = boardy + (i - 1) * eng::div(boardh, 4) + linespacing * yfc;
    uiRowStartY[i] = yy;
    // Rows longer than at creation have no keys for their surplus characters.
    for (int j = 1; j <= eng::string_length(uiRow[i]) && k < buttons.size(); ++j, ++k) {
      place_key(buttons[k], xx, yy, butwidth, butheight);
      if (ui_button_ani* b = key(buttons[k])) {
        b->uiTextValue = eng::string_char_at(rows[i], j);
        b->uiAlign = 1;
        b->uiAlignV = 1;
        b->depth = uiSetDepth - i;
        b->uiControlName = "key";
        b->uiBackColor = uiKeyBackColor;
        b->uiBackColor2 = uiKeyBackColor2;
        b->uiTextColor = uiKeyTextColor;
        b->uiDownColor = uiKeyDownColor;
        b->uiTouchKey = uiTouchKey;
        b->uiBackScale = uiBackScale;
        b->uiButtonSprite = uiKeySprite;
        b->uiSpriteScale = uiKeySpriteScale;
        // Brings back a key that an earlier layout with shorter rows had hidden.
        b->uiVisibleChild = 1;
      }
      xx += butwidth + uiRowSpacingX[i] * xfc;
    }
  }
  // Keys left over by rows shorter than at creation stay hidden with the board.
  for (; k < buttons.size(); ++k) {
    place_key(buttons[k], -100, -100, butwidth, butheight);
    if (ui_button_ani* b = key(buttons[k])) {
      b->uiTextValue.clear();
      b->uiVisibleChild = 0;
      b->uiVisible = 0;
    }
  }
  uiRowStartY[4] = boardy + 3 * eng::div(boardh, 4) + linespacing * yfc;
  // Together with the 6 added to y below, this leaves 6 pixels free above and below a special key:
  // 67 - 12 = 55.
  butheight -= 12;

  const double rows_w = butwidth;  // the back key is as wide as a character key
  place_key(back_key, 805 * xfc - rows_w - 10 * xfc, uiRowStartY[1] + 6, rows_w, butheight);
  dress_special_key(back_key, uiBackStr, kBackPicture);
  // From here butwidth is reused for one key after another and ends as the hide key's width.
  butwidth = 110 * xfc;
  place_key(shift_key, 3 * xfc, uiRowStartY[3] + 6, butwidth, butheight);
  dress_special_key(shift_key, uiShiftStr, kShiftPicture);
  butwidth = 500 * xfc;
  place_key(space_key, 150 * xfc, uiRowStartY[4] + 2, butwidth, butheight);
  // Space is named "key" and holds a blank as its text, so key_clicked types it like any
  // character.
  if (ui_button_ani* b = key(space_key)) {
    b->uiBackColor = uiKeyBackColor;
    b->uiBackColor2 = uiKeyBackColor2;
    b->uiTextColor = uiKeyTextColor;
    b->uiDownColor = uiKeyDownColor;
    b->uiTextValue = " ";
    b->depth = uiSetDepth;
  }
  butwidth = 110 * xfc;
  place_key(enter_key, 685 * xfc, uiRowStartY[2] + 6, butwidth, butheight);
  dress_special_key(enter_key, uiEnterStr, kEnterPicture);
  butwidth = 100 * xfc;
  place_key(state_key, 3 * xfc, uiRowStartY[4] + 6, butwidth, butheight);
  dress_special_key(state_key, uiStateStr, -1);
  butwidth = 78 * xfc;
  place_key(hide_key, 720 * xfc, uiRowStartY[4] + 6, butwidth, butheight);
  dress_special_key(hide_key, uiHideStr, kHidePicture);
  if (ui_button_ani* b = key(hide_key)) {
    // Has to come after dress_special_key, which sets uiDownColor to the special keys' colour.
    b->uiDownColor = uiKeyBackColor;
    b->uiDrawBackColor = 0;
  }

  // Closed: parked below the room, the anchored keys with it.
  y = eng::room_height + 10;
}

// ---- drawing ----

void ui_keyboard::draw() {
  if (!draw_base()) return;
  eng::draw_set_font(uiFont);
  eng::draw_set_halign(uiAlign);
  eng::draw_set_valign(eng::fa_top);
  if (eng::is_true(uiDrawBackColor)) {
    eng::draw_set_colour(uiBackColor);
    // 0 stands for no second colour and is overwritten for good, so black cannot be chosen as the
    // second colour.
    if (eng::real_eq(uiBackColor2, 0)) uiBackColor2 = uiBackColor;
    eng::draw_roundrect_color_ext(x, y, x + sprite_width(), y + sprite_height(), uiRadiusX,
                                  uiRadiusY, uiBackColor, uiBackColor2,
                                  eng::is_true(uiDrawOutline));
  }
  // Shift shows pressed for as long as caps are locked.
  if (eng::is_true(cap_lock)) {
    if (ui_button_ani* s = key(shift_key)) s->drawpress = 1;
  }
  eng::draw_set_alpha(backalpha);
}

}  // namespace game
