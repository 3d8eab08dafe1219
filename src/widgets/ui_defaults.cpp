/*
 * Holds what the widgets share: size, focus, click feedback, muting, animation and the work done
 * at each draw. Requests are left in fields such as uiSetWidth, uiFadeIn or uiDestroy, and draw
 * carries them out and resets them, so the order of its steps matters. Eases run in separate
 * ui_ani_control instances that are tied to their widget by its id. A derived widget calls
 * draw_base first, paints only if it returns true, and then restores backalpha.
 */
#include "widgets/ui_defaults.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/collision.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/scripts.h"
#include "engine/strings.h"
#include "widgets/ui_ani_control.h"

namespace game {

namespace {

constexpr double kWhite = 16777215;
/// The zoom at which a zoomed-out widget stops and draws nothing more.
constexpr double kZoomMin = 0.1;

// Only a value equal to 1 counts, unlike the checks against 0 elsewhere, where any other number
// will do.
bool set(double flag) {
  return eng::real_eq(flag, 1);
}

}  // namespace

double scr_gui_setdefaults() {
  return 0;
}

void ui_defaults::events(eng::EventTable<ui_defaults>& t) {
  t.alarm(11, &ui_defaults::start_fade_to_destroy);
  t.user_event(10, &ui_defaults::click_feedback);
  t.user_event(11, &ui_defaults::apply_size);
  t.user_event(12, &ui_defaults::start_ease);
}

// The scale and size at creation become the base that zooming multiplies and returns to.
void ui_defaults::create() {
  uiOrigXscale = image_xscale;
  uiOrigYscale = image_yscale;
  uiOrigWidth = uiCurWidth = sprite_width();
  uiOrigHeight = uiCurHeight = sprite_height();
  uiGUIWidth = eng::room_width;
  uiGUIHeight = eng::room_height;
  eng::draw_set_circle_precision(32);
  scr_gui_setdefaults();
}

void ui_defaults::destroy() {
  destroy_eases();
}

void ui_defaults::destroy_eases() const {
  const double me = id;
  // Eases carry no list on the widget's side; they are found by comparing EaseControl with this
  // id.
  eng::each<ui_ani_control>([me](ui_ani_control& c) {
    if (eng::real_eq(c.EaseControl, me)) c.instance_destroy();
  });
}

// Only starts the fade. draw lowers the alpha and, because of killonfade, destroys the widget once
// it reaches 0.
void ui_defaults::start_fade_to_destroy() {
  uiFadeOut = 1;
  killonfade = 1;
}

// ---- sizing ----

void ui_defaults::apply_size() {
  // -1 means no size is waiting, so a second call changes nothing. A width of 200 on a sprite 50
  // wide gives a scale of 4, kept in uiOrigXscale as the base for zooming.
  if (eng::real_ne(uiSetWidth, -1)) {
    uiOrigXscale = uiSetWidth / eng::sprite_get_width(sprite_index);
    uiOrigWidth = uiCurWidth = uiSetWidth;
    uiSetWidth = -1;
    image_xscale = uiOrigXscale;
  }
  if (eng::real_ne(uiSetHeight, -1)) {
    uiOrigYscale = uiSetHeight / eng::sprite_get_height(sprite_index);
    uiOrigHeight = uiCurHeight = uiSetHeight;
    uiSetHeight = -1;
    image_yscale = uiOrigYscale;
  }
}

// ---- focus, hot key and click feedback ----

bool ui_defaults::takes_input() const {
  return eng::real_ne(uiMouseHandle, 0) && eng::real_ne(uiEnabled, 0) && eng::real_ne(uiVisible, 0);
}

void ui_defaults::global_left_pressed() {
  if (eng::real_eq(inForm, 0) || eng::real_eq(canfocus, 0)) return;
  const eng::ObjectIndex widgets = eng::object_index_of<ui_defaults>();
  // A press on a widget is left to that widget's left_pressed; only empty ground clears the focus.
  if (eng::instance_position(eng::mouse_x(), eng::mouse_y(), widgets) != eng::noone) return;
  eng::each<ui_defaults>([](ui_defaults& w) {
    w.isFocused = 0;
    w.uiFocusID = eng::noone;
    w.uiRefresh = 1;
  });
}

void ui_defaults::take_focus() {
  const double me = id;
  // The loop clears isFocused on this widget as well, so its own flag has to be set afterwards.
  // uiRefresh tells widgets such as the combo box that the focus has moved.
  eng::each<ui_defaults>([me](ui_defaults& w) {
    w.uiFocusID = me;
    w.isFocused = 0;
    w.uiRefresh = 1;
  });
  isFocused = 1;
}

void ui_defaults::left_pressed() {
  if (eng::real_eq(inForm, 0) || eng::real_eq(canfocus, 0)) return;
  if (!takes_input()) return;
  take_focus();
}

void ui_defaults::key_press_any() {
  if (!takes_input()) return;
  if (eng::string_lower(uiClickOnChar) != eng::string_lower(eng::keyboard_lastchar)) return;
  // Cleared before the events run, so that another widget with the same letter does not answer the
  // same key press.
  eng::keyboard_lastchar.clear();
  eng::event_perform(id, eng::Event::left_pressed);
  eng::event_perform(id, eng::Event::left_released);
}

void ui_defaults::click_feedback() {
  if (eng::real_eq(uiClickSound, -1)) return;
  const eng::AssetIndex what = eng::index_of(uiClickSound);
  // uiClickSound is a sound or a script depending on uiCallBackSound. The sound plays only for a
  // soundindex of 1, while the script is run for any value and receives it.
  if (eng::real_eq(uiCallBackSound, 0)) {
    if (eng::real_eq(soundindex, 1)) eng::audio_play_sound(what, 1, false);
    return;
  }
  if (eng::script_exists(what)) eng::script_execute(what, {eng::Value(soundindex)});
}

// ---- the modal state of panels and dialogs ----

void ui_defaults::follow_modal_request(double requested, double& in_force) {
  // Acts only on a change: a request of 1 fires user event 3 once, and in_force then stops repeats
  // until a request of 0 fires event 4.
  if (eng::real_ge(requested, 1) && eng::real_eq(in_force, 0)) {
    event_user(3);
    in_force = 1;
  } else if (eng::real_eq(requested, 0) && eng::real_ge(in_force, 1)) {
    event_user(4);
    in_force = 0;
  }
}

double ui_defaults::set_outside_mouse_handle(double handle) {
  const double me = id;
  // The result is the lowest depth found but at most 0: depths of 5 and -3 give -3, while 5 and 8
  // give 0. Widgets anchored to this one are skipped and keep their handling.
  double front = 0;
  eng::each<ui_defaults>([&](ui_defaults& w) {
    if (eng::real_eq(w.uiAnchor, me)) return;
    w.uiMouseHandle = eng::real_eq(w.id, me) ? 1 : handle;
    if (eng::real_lt(w.depth, front)) front = w.depth;
  });
  return front;
}

void MutedWidgets::mute(ui_defaults& w) {
  // The old value is recorded before it is zeroed, so a widget that was already deaf stays deaf
  // after give_back.
  entries.push_back({w.id, w.uiMouseHandle});
  w.uiMouseHandle = 0;
}

void MutedWidgets::give_back() {
  for (const Entry& e : entries)
    if (ui_defaults* w = eng::as<ui_defaults>(e.widget)) w->uiMouseHandle = e.handle;
  entries.clear();
}

void ui_defaults::mute_within(double x1, double y1, double x2, double y2,
                              MutedWidgets& muted) const {
  // Each widget found is put to sleep so that the next look finds another, and all wake again at
  // the end; a widget found twice ends the walk, so it cannot run on.
  const eng::ObjectIndex widgets = eng::object_index_of<ui_defaults>();
  std::vector<eng::InstanceId> found;
  for (;;) {
    const eng::InstanceId w = eng::collision_rectangle(x1, y1, x2, y2, widgets, false, true);
    if (w == eng::noone || std::find(found.begin(), found.end(), w) != found.end()) break;
    found.push_back(w);
    // The calling widget is put to sleep like the others but keeps its mouse handling.
    if (w != id)
      if (ui_defaults* covered = eng::as<ui_defaults>(w)) muted.mute(*covered);
    eng::instance_deactivate_object(w);
  }
  for (const eng::InstanceId w : found) eng::instance_activate_object(w);
}

// ---- animations ----

void ui_defaults::start_ease() {
  const eng::InstanceId made = eng::instance_create<ui_ani_control>(-1, -1);
  ui_ani_control* c = eng::as<ui_ani_control>(made);
  if (!c) return;
  c->EaseKind = EaseKind;
  {
    // User event 2 runs on the controller with this widget as other. EaseKind is copied before it,
    // and the remaining fields after it.
    eng::ContextGuard scope(c, this);
    c->event_user(2);
  }
  c->EaseControl = id;
  c->EaseType = uiEaseType;
  c->EaseCurTime = uiEaseCurTime;
  c->EaseStart = uiEaseStart;
  c->EaseEnd = uiEaseEnd;
  c->EaseDur = uiEaseDur;
  c->EaseCurValue = uiEaseCurValue;
  c->depth = depth - 1;
  // Set last, when the controller has its target and its values.
  c->StartEase = 1;
}

// The arguments stay in the widget's fields afterwards, which is what the sparkle in draw reuses.
void ui_defaults::start_ease(double kind, double type, double dur) {
  EaseKind = kind;
  uiEaseType = type;
  uiEaseDur = dur;
  event_user(12);
}

// ---- the per-frame housekeeping ----

ui_defaults* ui_defaults::anchor() const {
  if (eng::real_eq(uiAnchor, eng::noone)) return nullptr;
  return eng::as<ui_defaults>(static_cast<eng::InstanceId>(eng::int64(uiAnchor)));
}

void ui_defaults::follow_anchor() {
  // A widget whose anchor has gone keeps the place and state it last took from it.
  ui_defaults* a = anchor();
  if (!a) return;
  if (set(uiAnchorPos)) {
    // The widget moves by as much as its anchor has: an anchor gone from 100 to 130 takes a widget
    // that started at 110 to 140.
    x = xstart + (a->x - a->xstart);
    y = ystart + (a->y - a->ystart);
  }
  uiAlpha = a->uiAlpha;
  uiZoomFactor = a->uiZoomFactor;
  uiAniPulse = a->uiAniPulse;
  if (set(uiAnchorProps)) {
    // Recomputed at each draw, so a widget that follows its anchor's properties is switched
    // through uiEnabledChild and uiVisibleChild, not through uiEnabled and uiVisible.
    uiEnabled = eng::is_true(a->uiEnabled) && eng::is_true(uiEnabledChild) ? 1 : 0;
    uiVisible = eng::is_true(a->uiVisible) && eng::is_true(uiVisibleChild) ? 1 : 0;
  }
  // Keeps the widget in front: with the anchor at -5, a depth of -5 becomes -6, while -8 stays.
  if (eng::real_ge(depth, a->depth)) depth = a->depth - 1;
}

void ui_defaults::hover() {
  if (!eng::real_gt(uiHoverMode, 0) || !set(uiEnabled) || !set(uiCanHover)) return;
  const bool over = eng::position_meeting(eng::mouse_x(), eng::mouse_y(), id);
  const int mode = static_cast<int>(eng::int64(uiHoverMode));
  // Effects start and end only when the mouse enters or leaves, so an ease is not created anew at
  // each draw.
  if (over && eng::real_eq(isHovering, 0)) {
    isHovering = 1;
    if (mode == 1) {
      uiAniFading = 1 - uiHoverInfo;
      uiImageBlend = uiHoverColor;
    } else if (mode == 2) {
      start_ease(9, 37, 10);
    } else if (mode == 3) {
      uiAniDrawGlow = 1;
    }
  } else if (!over && set(isHovering)) {
    isHovering = 0;
    uiAniFading = 0;
    uiImageBlend = kWhite;
    uiAniDrawGlow = 0;
    if (mode == 2) start_ease(10, 34, 10);
  }
}

bool ui_defaults::draw_base() {
  // Named with its class so that the base version runs; a plain call would reach the derived draw,
  // which calls draw_base again.
  ui_defaults::draw();
  if (!eng::real_eq(uiZoomFactor, kZoomMin) && eng::real_ne(uiVisible, 0)) return true;
  eng::draw_set_alpha(backalpha);
  return false;
}

void ui_defaults::draw() {
  if (set(uiViewFixed)) {
    x = eng::view_xview[eng::view_current] + xstart;
    y = eng::view_yview[eng::view_current] + ystart;
  }
  if (set(uiAniMove)) {
    start_ease(0, uiEaseMoveType, uiEaseMoveDur);
    uiAniMove = 0;
  }
  // inAnimation keeps the eases from being started again at the next draw, until uiAnimated goes
  // back to 0.
  if (set(uiAnimated) && eng::real_eq(inAnimation, 0)) {
    if (eng::real_ne(uiWobble, 0)) start_ease(3, uiEaseWobbleType, uiEaseWobbleDur);
    if (eng::real_ne(uiPulse, 0)) start_ease(2, uiEasePulseType, uiEasePulseDur);
    if (eng::real_ne(uiFading, 0)) start_ease(4, uiEaseFadeType, uiEaseFadeDur);
    if (eng::real_ne(uiGlowing, 0)) start_ease(6, uiEaseFadeType, uiEaseFadeDur);
    if (eng::real_ne(uiSparkle, 0)) {
      // The sparkle keeps whatever curve and duration the trigger before it left.
      EaseKind = 5;
      event_user(12);
    }
    inAnimation = 1;
  }
  if (eng::real_eq(uiAnimated, 0) && set(inAnimation)) {
    destroy_eases();
    inAnimation = 0;
  }
  if (set(uiFadeIn) && eng::real_le(uiAlpha, 1)) {
    // At a speed of 1 the alpha goes from 0 to 1 in ten draws; the limit of 0.98 catches sums that
    // fall just short of 1.
    uiAlpha += 0.1 * uiFadeSpeed;
    uiVisible = 1;
    if (eng::real_gt(uiAlpha, 0.98)) {
      uiAlpha = 1;
      uiFadeIn = 0;
    }
  }
  // A fade out waits until a fade in has ended.
  if (set(uiFadeOut) && eng::real_eq(uiFadeIn, 0) && eng::real_ge(uiAlpha, 0)) {
    uiAlpha -= 0.1 * uiFadeSpeed;
    if (eng::real_lt(uiAlpha, 0.02)) {
      uiAlpha = 0;
      uiFadeOut = 0;
      uiVisible = 0;
      // The destroyed widget's draw carries on to its end; nothing after it depends on it.
      if (set(killonfade)) instance_destroy();
    }
  }
  // Saved before the alpha is changed, for the derived draw or draw_base to put back. Disabled and
  // muted widgets are drawn at half strength, whatever their uiAlpha.
  backalpha = eng::draw_get_alpha();
  eng::draw_set_alpha(eng::real_eq(uiEnabled, 0) || eng::real_eq(uiMouseHandle, 0) ? 0.5 : uiAlpha);
  apply_size();
  if (set(uiZoomOut) && eng::real_ne(uiZoomFactor, kZoomMin)) {
    uiZoomFactor *= uiZoomSpeed;
    if (eng::real_le(uiZoomFactor, kZoomMin)) {
      uiZoomOut = 0;
      // Set to the exact limit, because draw_base compares for equality. At a speed of 0.5 the
      // zoom goes 1, 0.5, 0.25, 0.125, and then 0.0625 becomes 0.1.
      uiZoomFactor = kZoomMin;
    }
  }
  if (set(uiPopUp)) {
    uiVisible = 1;
    start_ease(7, 30, 30);
    uiPopUp = 0;
  }
  if (set(uiPopDown)) {
    start_ease(8, 29, 30);
    uiPopDown = 0;
  }
  if (set(uiZoomIn) && eng::real_le(uiZoomFactor, 1)) {
    uiZoomFactor *= 1 / uiZoomSpeed;
    if (eng::real_ge(uiZoomFactor, 1)) {
      uiZoomIn = 0;
      uiZoomFactor = 1;
      // The scaling further down is skipped at a zoom of 1, so the full scale has to be put back
      // here.
      image_xscale = uiOrigXscale;
      image_yscale = uiOrigYscale;
    }
  }
  // Comes after the widget's own fade and zoom, so the anchor's values win, and before the
  // scaling, which uses the zoom taken from it.
  follow_anchor();
  if (eng::real_ne(uiZoomFactor, 1)) {
    image_xscale = uiOrigXscale * uiZoomFactor;
    image_yscale = uiOrigYscale * uiZoomFactor;
  }
  hover();
  // A value of 0 or more is a delay in steps, handed to alarm 11 once; the alarm then starts the
  // fade that ends the widget.
  if (eng::real_ge(uiDestroy, 0)) {
    alarm[11] = uiDestroy;
    uiDestroy = -1;
  }
  if (set(uiDrawSelf)) draw_self();
}

void ui_defaults::draw_glow() const {
  eng::draw_set_alpha(CurFading);
  eng::draw_set_blend_mode(eng::bm_add);
  // White in the middle and black at the rim: with additive blending black adds nothing, so the
  // glow fades out toward its edge.
  eng::draw_ellipse_color(x, y, x + sprite_width(), y + sprite_height(), kWhite, 0, false);
  eng::draw_set_blend_mode(eng::bm_normal);
  eng::draw_set_alpha(uiAlpha);
}

void ui_defaults::draw_end() {
  if (!set(uiAniDrawGlow)) return;
  CurFading += uiFadingSpeed;
  const double top = eng::max(0.6, uiGlowing);
  if (eng::real_gt(CurFading, top)) {
    // The strength swings between 0.1 and the larger of 0.6 and uiGlowing. It is put on the limit
    // before the speed turns, so the next step leads back inside and does not turn it again.
    CurFading = top;
    uiFadingSpeed = -uiFadingSpeed;
  } else if (eng::real_lt(CurFading, 0.1)) {
    CurFading = 0.1;
    uiFadingSpeed = -uiFadingSpeed;
  }
  draw_glow();
}

}  // namespace game
