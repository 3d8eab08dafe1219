/*
 * Builds a dialog out of nine separate widgets and keeps them arranged around it. A show request
 * in step lays everything out, starts the fade-in and asks for the modal state; from then on draw
 * repeats the layout each frame the dialog shows its face, so changed captions, position and alpha
 * reach the children. A button's report stores the answer, starts the fade-out and withdraws the
 * modal request, which the next step acts on. The children are independent instances known here
 * only by id, so each use looks the id up again and the dialog destroys them itself.
 */
#include "widgets/ui_dialog.h"

#include <string>

#include "engine/assets.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/scripts.h"
#include "engine/text.h"
#include "widgets/ui_button_ani.h"
#include "widgets/ui_checkbox.h"
#include "widgets/ui_editbox.h"
#include "widgets/ui_label.h"

namespace game {

namespace {

template <class T>
T* child(double id) {
  // Callers test the result before using it, because a child may have been destroyed by other
  // code.
  return eng::as<T>(static_cast<eng::InstanceId>(eng::index_of(id)));
}

/// What every child takes from the dialog: it belongs to the dialog but is placed by it.
void anchor_to(ui_defaults& c, double dialog) {
  c.uiAnchor = dialog;
  c.uiAnchorPos = 0;
}

/// Puts a child at (x, y) with the dialog's alpha and visibility.
void place(ui_defaults& c, const ui_dialog& d, double x, double y) {
  c.x = x;
  c.y = y;
  // Visibility is copied as well, so a layout run while the dialog is hidden hides the child too.
  c.uiAlpha = d.uiAlpha;
  c.uiVisible = d.uiVisible;
}

}  // namespace

// The base's follow_modal_request raises events 3 and 4, and step and draw raise 1, so these
// numbers must stay in line with those calls.
void ui_dialog::events(eng::EventTable<ui_dialog>& t) {
  t.user_event(0, &ui_dialog::button_report);
  t.user_event(1, &ui_dialog::layout);
  t.user_event(3, &ui_dialog::modal_on);
  t.user_event(4, &ui_dialog::modal_off);
}

double ui_dialog::button(int i) const {
  switch (i) {
    case 1:
      return uiButtons1;
    case 2:
      return uiButtons2;
    case 3:
      return uiButtons3;
    case 4:
      return uiButtons4;
    default:
      return eng::noone;
  }
}

void ui_dialog::create() {
  ui_defaults::create();
  uiBackColor = 16711680;
  uiBackColor2 = 8388608;
  uiShadowColor = 4210752;
  uiDialogSprite = -1;
  uiSpriteIndex = 0;
  uiSpriteScale = 1;
  uiDialogWidth = sprite_width();
  uiDialogPosY = -1;
  uiDialogPosX = -1;
  uiDialogResult = -1;
  uiNumButtons = kButtons;
  uiButtonHeight = 50;
  uiDrawRounded = 1;
  uiShowDialog = 0;
  uiSetModal = 0;
  canfocus = 0;
  panelfocused = 0;

  uiTitle = eng::instance_create<ui_label>(x, y);
  uiSubTitle = eng::instance_create<ui_label>(x, y);
  uiCheckBox = eng::instance_create<ui_checkbox>(x, y);
  uiButtons1 = eng::instance_create<ui_button_ani>(x, y);
  uiButtons2 = eng::instance_create<ui_button_ani>(x, y);
  uiButtons3 = eng::instance_create<ui_button_ani>(x, y);
  uiButtons4 = eng::instance_create<ui_button_ani>(x, y);
  uiEditBox1 = eng::instance_create<ui_editbox>(x, y);
  uiEditBox2 = eng::instance_create<ui_editbox>(x, y);

  const double me = id;
  if (ui_label* t = child<ui_label>(uiTitle)) {
    anchor_to(*t, me);
    t->uiAlign = 1;
    t->uiTextColor = 8421376;
    t->uiDrawShadows = 3;
    t->uiBackColor2 = 4210752;
    t->uiCenterWrap = 0;
  }
  if (ui_label* s = child<ui_label>(uiSubTitle)) {
    anchor_to(*s, me);
    s->uiAlign = 1;
    s->uiTextColor = 16777215;
    s->uiDrawShadows = 3;
    s->uiBackColor2 = 4210752;
  }
  if (ui_checkbox* c = child<ui_checkbox>(uiCheckBox)) {
    anchor_to(*c, me);
    c->uiAlign = 2;
    c->uiAnchorProps = 0;
    c->uiVisible = 0;
    c->uiTextColor = 32768;
  }
  // The tab order is 90001 for the first box and 90002 for the second; the counter advances even
  // when a box is missing.
  int tab = 90001;
  for (double box : {uiEditBox1, uiEditBox2}) {
    if (ui_editbox* e = child<ui_editbox>(box)) {
      anchor_to(*e, me);
      e->uiAnchorProps = 0;
      e->uiVisible = 0;
      e->uiTextLabel.clear();
      e->uiTabOrder = tab;
    }
    ++tab;
  }
  if (ui_editbox* e = child<ui_editbox>(uiEditBox2)) e->uiPasswordChar = "*";

  // uiNumButtons is still kButtons here, so all four buttons are set up; layout later lowers it to
  // the number in use.
  for (int i = 1; i <= eng::int64(uiNumButtons) && i <= kButtons; ++i) {
    curb = button(i);
    ui_button_ani* b = child<ui_button_ani>(curb);
    if (!b) continue;
    anchor_to(*b, me);
    b->uiBackColor = 16777215;
    b->uiBackColor2 = 16777215;
    b->uiShadowColor = 0;
    b->uiTextColor = 0;
    b->uiVisible = 0;
    // An empty caption marks a button as unused, and layout hides it.
    b->uiTextValue.clear();
    b->uiSetHeight = uiButtonHeight;
    b->uiEventObject = me;
    // button_report recognises the sender by this exact name, so both places must build it the
    // same way.
    b->uiControlName = "button" + std::to_string(i);
    b->uiAnchorProps = 0;
  }
  uiVisible = 0;
}

// ---- showing, the modal state and the answer ----

void ui_dialog::step() {
  if (eng::is_true(uiShowDialog)) {
    uiShowDialog = 0;
    // The layout runs before uiVisible is set, so a dialog that was hidden places its children
    // hidden; the layout in the next draw shows them with the new alpha.
    event_user(1);
    uiVisible = 1;
    uiAlpha = 0.03;
    uiFadingSpeed = 0.4;
    uiFadeIn = 1;
    uiSetModal = 1;
  }
  follow_modal_request(uiSetModal, panelfocused);
}

void ui_dialog::modal_on() {
  // A lower depth is further in front: if the front-most outside widget is at -50, the dialog goes
  // to -51.
  depth = set_outside_mouse_handle(0) - 1;
}

void ui_dialog::modal_off() {
  // The depth taken in modal_on is kept.
  set_outside_mouse_handle(1);
}

void ui_dialog::button_report() {
  // Starts from -1 so that a sender with an unknown name does not leave the previous answer
  // standing.
  uiDialogResult = -1;
  if (const ui_defaults* from = eng::detail::cast<ui_defaults>(eng::other_instance())) {
    for (int i = 1; i <= kButtons; ++i) {
      if (from->uiControlName == "button" + std::to_string(i)) {
        uiDialogResult = i;
        break;
      }
    }
  }
  uiFadeOut = 1;
  uiSetModal = 0;
  const double num = uiEventNum;
  // The receiver is called last, when uiDialogResult already holds the answer. With no receiver or
  // a negative event number the dialog just closes.
  if (eng::real_ne(uiEventObject, eng::noone) && eng::real_ge(num, 0)) {
    eng::event_user(static_cast<eng::InstanceId>(eng::index_of(uiEventObject)),
                    static_cast<int>(eng::int64(num)));
  }
}

// ---- the layout ----

void ui_dialog::layout() {
  const double w = uiDialogWidth;
  if (eng::real_ne(uiDialogPosY, -1)) y = uiDialogPosY;
  if (eng::real_ne(uiDialogPosX, -1)) x = uiDialogPosX;

  uiNumButtons = 0;
  // uiEnabled is rewritten at each layout, so a value set on a button from outside does not last.
  for (int i = 1; i <= kButtons; ++i) {
    ui_button_ani* b = child<ui_button_ani>(button(i));
    if (!b) continue;
    if (!b->uiTextValue.empty()) uiNumButtons += 1;
    // No answer while the dialog fades out.
    b->uiEnabled = eng::real_eq(uiFadeOut, 1) ? 0 : 1;
  }
  // A dialog without captions still gets one button to close it, which also keeps the division by
  // uiNumButtons below from dividing by zero.
  if (eng::real_eq(uiNumButtons, 0)) {
    if (ui_button_ani* b = child<ui_button_ani>(uiButtons1)) b->uiTextValue = "OK";
    uiNumButtons = 1;
  }

  // r is the room y at which the next row starts; rows that are not used add nothing to it.
  double r = y + 10;
  const double bw = eng::div(w, uiNumButtons) - eng::div(w, 14);
  butspace = eng::div(w, 14);

  if (ui_label* t = child<ui_label>(uiTitle)) {
    place(*t, *this, x + 10, r);
    t->uiSetWidth = w;
    t->lasttext.clear();
    r += t->uiCurHeight;
  }
  if (ui_label* s = child<ui_label>(uiSubTitle)) {
    place(*s, *this, x + 10, r);
    s->uiSetWidth = w - 20;
    s->lasttext.clear();
    r += s->uiCurHeight + 8;
  }
  for (double box : {uiEditBox1, uiEditBox2}) {
    ui_editbox* e = child<ui_editbox>(box);
    if (!e) continue;
    // Hidden first, so a box whose label has been cleared disappears; place shows it again when it
    // has one.
    e->uiVisible = 0;
    if (e->uiTextLabel.empty()) continue;
    // The box fills the right half less 50 pixels; its label stands in the left half.
    place(*e, *this, x + eng::div(w, 2), r);
    e->uiSetWidth = eng::div(w, 2) - 50;
    r += e->uiCurHeight + 5;
  }
  if (ui_checkbox* c = child<ui_checkbox>(uiCheckBox)) {
    c->uiVisible = 0;
    if (!c->uiTextValue.empty()) {
      // For a dialog 400 wide and a text 50 wide, the box starts 100 from the left edge and is 150
      // wide.
      const double t = eng::string_width(c->uiTextValue);
      place(*c, *this, x + eng::div(w - (t + 150), 2), r);
      c->uiSetWidth = t + 100;
      r += c->uiCurHeight + 5;
    }
  }
  r += 20;

  // The row of buttons is centred.
  const double n = uiNumButtons;
  // With w 420 and two buttons, the gap is 30 and each button 180, so the row takes 390 and starts
  // 15 from the left edge. In general the row is one gap narrower than the dialog.
  double bx = x + eng::div(w - (n * bw + (n - 1) * butspace), 2);
  // Only the first n buttons are visited, so captions have to be filled from uiButtons1 on without
  // a gap.
  for (int i = 1; i <= eng::int64(n) && i <= kButtons; ++i) {
    if (ui_button_ani* b = child<ui_button_ani>(button(i))) {
      if (b->uiTextValue.empty()) {
        b->uiVisible = 0;
      } else {
        place(*b, *this, bx, r);
        b->uiSetWidth = bw;
      }
    }
    bx += bw + butspace;
  }

  // r is a room coordinate, hence the subtraction of y. The size is only requested here, so
  // sprite_height() below may still be the earlier height, and the centring settles as draw
  // repeats the layout.
  uiSetHeight = r + uiButtonHeight + 10 - y;
  uiSetWidth = uiDialogWidth;
  if (eng::real_eq(uiDialogPosX, -1)) x = eng::div(eng::room_width - uiDialogWidth, 2);
  if (eng::real_eq(uiDialogPosY, -1)) y = eng::div(eng::room_height - sprite_height(), 2);
}

// ---- drawing ----

void ui_dialog::draw_background(double& left, double& top) {
  const double w = sprite_width(), h = sprite_height();
  // A custom background script takes precedence over the built-in box. Only the built-in box moves
  // left and top in by 2 pixels; otherwise they keep the caller's values.
  if (eng::int64(uiDrawBackColor) >= 1 && eng::real_eq(uiCustomDrawBack, eng::noone)) {
    eng::draw_roundrect_color_ext(x + 3, y + 3, x + w + 3, y + h + 3, uiRadiusX, uiRadiusY,
                                  uiShadowColor, uiShadowColor, false);
    eng::draw_set_colour(uiBackColor);
    // The replacement is stored, so later changes to uiBackColor do not carry over to
    // uiBackColor2.
    if (eng::real_eq(uiBackColor2, 0)) uiBackColor2 = uiBackColor;
    eng::draw_roundrect_color_ext(x, y, x + w, y + h, uiRadiusX, uiRadiusY, uiBackColor,
                                  uiBackColor2, eng::real_eq(uiDrawOutline, 1));
    left = x + 2;
    top = y + 2;
  } else if (eng::real_ne(uiCustomDrawBack, eng::noone)) {
    const eng::AssetIndex script = eng::index_of(uiCustomDrawBack);
    if (eng::script_exists(script)) {
      eng::script_execute(script,
                          {eng::Value(x), eng::Value(y), eng::Value(x + w), eng::Value(y + h),
                           eng::Value(uiBackColor), eng::Value(uiBackColor2)});
    }
  }
}

void ui_dialog::draw() {
  // The base runs the fades, so visibility is tested after it: when a fade-out ends, the children
  // are hidden in the same frame.
  const bool face = draw_base();
  if (eng::real_eq(uiVisible, 0)) {
    // The title follows the dialog through its anchor.
    for (double c : {uiSubTitle, uiButtons1, uiButtons2, uiButtons3, uiButtons4, uiCheckBox,
                     uiEditBox1, uiEditBox2}) {
      if (ui_defaults* w = child<ui_defaults>(c)) w->uiVisible = 0;
    }
  }
  if (!face) return;
  // These stay in force for the layout below, so the check box is measured in the dialog's font.
  eng::draw_set_font(uiFont);
  eng::draw_set_halign(uiAlign);
  eng::draw_set_valign(0);
  double left = x, top = y;
  if (eng::real_eq(uiDrawRounded, 0)) {
    uiRadiusX = 0;
    uiRadiusY = 0;
  }
  draw_background(left, top);
  if (eng::real_ge(uiDialogSprite, 0)) {
    const eng::AssetIndex spr = eng::index_of(uiDialogSprite);
    // The inset is taken off the size so the picture ends at the dialog's edge: 400 wide with left
    // at x + 2 gives 398.
    if (eng::real_eq(uiSpriteScale, 0)) {
      eng::draw_sprite_stretched_ext(spr, uiSpriteIndex, left, top, sprite_width() - (left - x),
                                     sprite_height() - (top - y), image_blend, uiAlpha);
    } else {
      eng::draw_sprite_stretched_ext(
          spr, uiSpriteIndex, left, top, eng::sprite_get_width(spr) * uiSpriteScale,
          eng::sprite_get_height(spr) * uiSpriteScale, uiImageBlend, uiAlpha);
    }
  }
  event_user(1);
  eng::draw_set_alpha(backalpha);
}

// ---- the end ----

void ui_dialog::destroy_children() const {
  // A child someone else destroyed already is skipped.
  for (double c : {uiTitle, uiSubTitle, uiButtons1, uiButtons2, uiButtons3, uiButtons4, uiCheckBox,
                   uiEditBox1, uiEditBox2}) {
    // The bound lets only instance ids through, not the noone these fields start with.
    const auto target = static_cast<eng::InstanceId>(eng::index_of(c));
    if (target >= eng::kFirstInstanceId) eng::instance_destroy(target);
  }
}

void ui_dialog::destroy() {
  // The children are separate instances and would outlive the dialog if only the base's destroy
  // ran.
  destroy_children();
  ui_defaults::destroy();
}

// The dialog keeps the old ids, so a later destroy goes through them again and finds the children
// gone.
void ui_dialog::room_end() {
  destroy_children();
}

}  // namespace game
