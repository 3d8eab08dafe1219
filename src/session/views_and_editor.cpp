// Zoom views and the map editor.
#include "session/views_and_editor.h"

#include "construction/placement.h"
#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "hud_panels/build_panel.h"
#include "lighting/glr_state.h"
#include "session/room_setup.h"

namespace game {
namespace {

constexpr double kEditorStock = 10000000;
constexpr double kEditorTileset = 2;  // the grassland tile set
constexpr double kPlacing = 7;        // playerMode: placing a building, for good

/// Only view `shown` is visible.
void show_only(int shown) {
  // Writes all three flags on each call, so exactly one view is visible afterwards and the caller
  // need not know which one was shown before.
  for (int v = 0; v < 3; ++v) eng::view_visible[v] = v == shown;
}

/// Moves view 0 by `by` along one axis, kept inside [0, limit]; twice with Shift held.
void scroll(double& pos, double by, double limit) {
  const int moves = eng::keyboard_check(eng::vk_shift) ? 2 : 1;
  // Each move is clamped by itself, so a doubled scroll still ends on the edge: at 120 with speed
  // 8 and limit 128, both moves give 128. A negative `by` stops at 0 and ignores `limit`.
  for (int i = 0; i < moves; ++i)
    pos = by > 0 ? eng::min(pos + by, limit) : eng::max(pos + by, 0.0);
}

}  // namespace

double scr_change_view(obj_Controller& self, const std::string& direction) {
  if (direction == "out") {
    // The tests are chained with else so that one call moves one view. As separate ifs, going out
    // from view 2 would set 1 and then match again and fall through to 0.
    if (eng::real_eq(self.active_view, 2)) {
      show_only(1);
      self.active_view = 1;
    } else if (eng::real_eq(self.active_view, 1)) {
      show_only(0);
      self.active_view = 0;
    }
  } else if (eng::real_eq(self.active_view, 0)) {
    show_only(1);
    self.active_view = 1;
  } else if (eng::real_eq(self.active_view, 1)) {
    show_only(2);
    self.active_view = 2;
  }
  const int v = static_cast<int>(self.active_view);
  // Ratios are taken against a 1920 by 1080 layout: a view 960 wide gives an xRatio of 0.5.
  self.xRatio = eng::view_wview[v] / 1920;
  self.yRatio = eng::view_hview[v] / 1080;
  glr_set_view(self.active_view);
  return 0;
}

void obj_ZoomController::events(eng::EventTable<obj_ZoomController>& t) {
  t.alarm(0, &obj_ZoomController::open_in);
  t.alarm(1, &obj_ZoomController::open_out);
}

void obj_ZoomController::create() {
  canZoomIn = 1;
  canZoomOut = 1;
}

void obj_ZoomController::mouse_wheel_up() {
  if (!eng::is_true(canZoomIn)) return;
  eng::each<obj_Controller>([](obj_Controller& c) { scr_change_view(c, "in"); });
  // Alarms count steps, so a quarter of room_speed is a quarter second. The lock is set even when
  // the innermost view was already showing and nothing changed.
  alarm[0] = eng::room_speed / 4;
  canZoomIn = 0;
}

void obj_ZoomController::mouse_wheel_down() {
  if (!eng::is_true(canZoomOut)) return;
  eng::each<obj_Controller>([](obj_Controller& c) { scr_change_view(c, "out"); });
  // Zooming out has its own alarm and flag, so a notch the other way works at once after zooming
  // in.
  alarm[1] = eng::room_speed / 4;
  canZoomOut = 0;
}

void obj_MapEditorController::events(eng::EventTable<obj_MapEditorController>& t) {
  // The arrow events fire on each step while the key is held, so scrolling is continuous; Escape
  // acts once, when it is released.
  t.keyboard(eng::vk_left, &obj_MapEditorController::scroll_left);
  t.keyboard(eng::vk_right, &obj_MapEditorController::scroll_right);
  t.keyboard(eng::vk_up, &obj_MapEditorController::scroll_up);
  t.keyboard(eng::vk_down, &obj_MapEditorController::scroll_down);
  t.key_release(eng::vk_escape, &obj_MapEditorController::leave);
}

void obj_MapEditorController::create() {
  buildMode = "none";
  buildDelete = 0;
  playerMode = kPlacing;
  tileset = kEditorTileset;
  scrollSpeed = 8;
  hideGUI = 0;
  scr_setup_enum();
  global.Famine = 0;
  itemMap = eng::ds_map_create();
  eng::ds_map_add(itemMap, "gold", kEditorStock);
  eng::ds_map_add(itemMap, "wood", kEditorStock);
  eng::ds_map_add(itemMap, "food", kEditorStock);
  eng::ds_map_add(itemMap, "population", 3);
  eng::ds_map_add(itemMap, "medkits", 3);
  // Comes last, so the room is set up with the mode, tile set and stock already in place.
  setup_room(*this);
}

void obj_MapEditorController::room_start() {
  eng::instance_create<obj_BuildPanel>(0, 0);
}

void obj_MapEditorController::step() {
  player_build(*this);
}

void obj_MapEditorController::room_end() {
  deconstruct_room(*this);
}

void obj_MapEditorController::scroll_left() {
  scroll(eng::view_xview[0], -scrollSpeed, 0);
}

void obj_MapEditorController::scroll_right() {
  // The view's left edge may go no further than room width minus view width: a 2048 room and a
  // 1920 view stop at 128.
  scroll(eng::view_xview[0], scrollSpeed, eng::room_width - eng::view_wview[0]);
}

void obj_MapEditorController::scroll_up() {
  scroll(eng::view_yview[0], -scrollSpeed, 0);
}

void obj_MapEditorController::scroll_down() {
  scroll(eng::view_yview[0], scrollSpeed, eng::room_height - eng::view_hview[0]);
}

void obj_MapEditorController::leave() {
  eng::room_goto(eng::asset_get_index("rm_MainMenu"));
}

}  // namespace game
