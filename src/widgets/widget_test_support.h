// Shared set-up for the widget tests: a 1920 x 1080 room whose view 0 shows it one to one, so a
// window pixel is a room pixel, widgets made as their creators make them, and the mouse and keys
// as the window reports them.
#pragma once

#include <string>
#include <string_view>

#include "engine/input.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/game_test_support.h"
#include "widgets/ui_defaults.h"

namespace game::test {

class WidgetTest : public GameTest {
 protected:
  static constexpr double kRoomW = 1920, kRoomH = 1080;

  /// An empty room (no game controller) shown one to one by view 0; the pointer rests in its
  /// bottom-right corner. One step.
  void start_widget_room(std::vector<eng::PlacedInstance> placed = {}) {
    eng::RoomData r;
    r.name = "rm_GameTest";
    r.width = kRoomW;
    r.height = kRoomH;
    r.views_enabled = true;
    eng::ViewDef& v = r.views[0];
    v.visible = true;
    v.wview = v.wport = kRoomW;
    v.hview = v.hport = kRoomH;
    r.instances = std::move(placed);
    eng::room_start_run(eng::room_add(std::move(r)));
    point(kRoomW - 1, kRoomH - 1);
    step();
  }

  /// A widget of kind T at (x, y), as a creator makes it: its Create has run, no step yet.
  template <class T>
  static T& make(double x, double y) {
    return *eng::as<T>(eng::instance_create<T>(x, y));
  }

  /// The pointer over room pixel (x, y).
  static void point(double x, double y) { eng::window_input::pointer(x, y); }
  /// The left button pressed at (x, y) in one step and released in the next.
  static void click_at(double x, double y) {
    point(x, y);
    eng::window_input::button_down(eng::mb_left);
    step();
    eng::window_input::button_up(eng::mb_left);
    step();
  }
  /// The left button down where the pointer is, for one step.
  static void press() {
    eng::window_input::button_down(eng::mb_left);
    step();
  }
  /// The left button up where the pointer is, for one step.
  static void release() {
    eng::window_input::button_up(eng::mb_left);
    step();
  }
  /// Pressed at (x0, y0), moved by (dx, dy) in each of `moves` steps while held, released in
  /// the step after the last move (the press lasts moves + 1 steps).
  static void drag_by(double x0, double y0, double dx, double dy, int moves) {
    point(x0, y0);
    press();
    for (int i = 1; i <= moves; ++i) {
      point(x0 + i * dx, y0 + i * dy);
      step();
    }
    release();
  }
  /// A key typed: its character and the key itself in one step, the key up in the next.
  static void type_key(char c, int vk) {
    eng::window_input::text(std::string_view(&c, 1));
    eng::window_input::key_down(vk);
    step();
    eng::window_input::key_up(vk);
    step();
  }
};

}  // namespace game::test
