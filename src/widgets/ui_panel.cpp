/*
 * Drives a panel through its step and draw. Each step compares uiEnabled and uiVisible with the
 * values last seen; on a change it sets whatchanged and raises user event 1 to store the members'
 * states or 2 to restore them. Those handlers read whatchanged to choose both the record and the
 * member variable, so it must be set before the event is raised. Drawing recomputes the position
 * from startX and startY, then paints the background.
 */
#include "widgets/ui_panel.h"

#include "engine/assets.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/controller.h"

namespace game {

namespace {

constexpr double kStoresEnabled = 1, kStoresVisible = 2;

bool set(double flag) {
  return eng::real_eq(flag, 1);
}

/// The view the game shows and its zoom ratio, from the game controller. A room without one (a
/// menu or test room of widgets) is shown by view 0 at zoom 1.
struct ViewPlace {
  int view = 0;
  double zoom = 1;
};
ViewPlace game_view() {
  const obj_Controller* c = eng::first<obj_Controller>();
  if (!c) return {};
  return {static_cast<int>(eng::int64(c->active_view)), c->xRatio};
}

}  // namespace

void ui_panel::events(eng::EventTable<ui_panel>& t) {
  t.user_event(1, &ui_panel::store_members);
  t.user_event(2, &ui_panel::restore_members);
  t.user_event(3, &ui_panel::modal_on);
  t.user_event(4, &ui_panel::modal_off);
}

void ui_panel::create() {
  ui_defaults::create();
  uiBackColor = 8388608;
  canfocus = 0;
  startX = x;
  startY = y;
}

void ui_panel::step() {
  // The first step records the state the creator left and hands nothing down.
  if (eng::real_eq(OldEnabled, -1)) OldEnabled = uiEnabled;
  if (eng::real_eq(OldVisible, -1)) OldVisible = uiVisible;
  // OldEnabled is updated before the event, so one change raises one event: going from 1 to 0
  // stores, and going from 0 to 1 restores.
  if (eng::real_ne(uiEnabled, OldEnabled)) {
    OldEnabled = uiEnabled;
    whatchanged = kStoresEnabled;
    event_user(eng::real_eq(uiEnabled, 0) ? 1 : 2);
  }
  if (eng::real_ne(uiVisible, OldVisible)) {
    OldVisible = uiVisible;
    whatchanged = kStoresVisible;
    event_user(eng::real_eq(uiVisible, 0) ? 1 : 2);
  }
  follow_modal_request(uiSetModal, panelfocused);
}

// ---- members' state ----

ui_panel::StoredStates* ui_panel::stored_kind() {
  if (eng::real_eq(whatchanged, kStoresEnabled)) return &array_Enabled;
  if (eng::real_eq(whatchanged, kStoresVisible)) return &array_Visible;
  return nullptr;
}

// Any kind other than enabled falls to uiVisible, so callers first leave when stored_kind()
// returns nullptr.
double& ui_panel::state_of(ui_defaults& w) const {
  return eng::real_eq(whatchanged, kStoresEnabled) ? w.uiEnabled : w.uiVisible;
}

void ui_panel::store_members() {
  StoredStates* kind = stored_kind();
  if (!kind) return;
  // A new store replaces the previous record of this kind instead of adding to it.
  kind->ids.clear();
  kind->values.clear();
  const double me = id;
  const double mine = state_of(*this);
  eng::each<ui_defaults>([&](ui_defaults& w) {
    if (eng::real_ne(w.uiAnchor, me)) return;
    // This is a reference into the member, so its old value must be recorded before the panel's
    // value overwrites it.
    double& state = state_of(w);
    kind->ids.push_back(w.id);
    kind->values.push_back(state);
    state = mine;
  });
}

void ui_panel::restore_members() {
  StoredStates* kind = stored_kind();
  if (!kind) return;
  for (std::size_t i = 0; i < kind->ids.size(); ++i) {
    // A member destroyed since the store is skipped.
    ui_defaults* w = eng::as<ui_defaults>(kind->ids[i]);
    if (w) state_of(*w) = kind->values[i];
  }
  // Emptying the record makes a second restore without a new store change nothing.
  kind->ids.clear();
  kind->values.clear();
}

// ---- modal state ----

void ui_panel::modal_on() {
  set_outside_mouse_handle(0);
}

void ui_panel::modal_off() {
  set_outside_mouse_handle(1);
}

// ---- drawing ----

void ui_panel::draw() {
  const ViewPlace place = game_view();
  // Adding the view offset to startX rather than to x keeps it from piling up over draws: 100 with
  // a view at 40 gives 140 every time.
  x = startX + eng::view_xview[place.view];
  y = startY + eng::view_yview[place.view];
  uiZoomFactor = place.zoom;
  if (draw_base()) draw_background();
  eng::draw_set_alpha(backalpha);
}

void ui_panel::draw_background() {
  // The panel draws no text; these stay in force for what is drawn after it.
  eng::draw_set_font(uiFont);
  eng::draw_set_halign(uiAlign);
  eng::draw_set_valign(0);
  double xx = x, yy = y;
  // The radii themselves are overwritten, so corners stay square after uiDrawRectangle is turned
  // off until the radii are set again.
  if (set(uiDrawRectangle)) uiRadiusX = uiRadiusY = 0;
  const double w = sprite_width(), h = sprite_height();
  if (set(uiDrawBackColor)) {
    eng::draw_set_colour(uiBackColor);
    if (eng::real_eq(uiBackColor2, 0)) uiBackColor2 = uiBackColor;
    eng::draw_roundrect_color_ext(x, y, x + w, y + h, uiRadiusX, uiRadiusY, uiBackColor,
                                  uiBackColor2, set(uiDrawOutline));
    xx = x + 2;
    yy = y + 2;
  }
  if (!eng::real_ge(uiPanelSprite, 0)) return;
  if (eng::real_eq(uiSpriteScale, 0)) {
    // The inset comes off the size, keeping the far edges on the panel's: at x 100 and width 400,
    // the sprite starts at 102, is 398 wide and ends at 500.
    eng::draw_sprite_stretched_ext(uiPanelSprite, uiSpriteIndex, xx, yy, w - (xx - x), h - (yy - y),
                                   image_blend, uiAlpha);
  } else {
    const eng::AssetIndex spr = eng::index_of(uiPanelSprite);
    eng::draw_sprite_stretched_ext(
        uiPanelSprite, uiSpriteIndex, xx, yy, eng::sprite_get_width(spr) * uiSpriteScale,
        eng::sprite_get_height(spr) * uiSpriteScale, image_blend, uiAlpha);
  }
}

}  // namespace game
