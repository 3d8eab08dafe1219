// Shared set-up for the button tests: a room with the GUI command object and view 0 (one GUI
// pixel to a view pixel, as in play), buttons made at GUI places, and the pointer and the mouse
// buttons as the window reports them, in GUI pixels.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/display.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/draw_log_test_support.h"
#include "game/game_test_support.h"
#include "gui/button.h"

namespace game::test {

class GuiTest : public GameTest {
 protected:
  static constexpr double kViewW = 1024, kViewH = 768;

  /// A room of `name` with view 0 at (vx, vy), the command object first (a game controller in
  /// `rest` makes its own), then `rest`; the pointer rests in a corner of the screen away from
  /// every button. One step.
  void start_gui_room(double vx = 0, double vy = 0, std::vector<eng::PlacedInstance> rest = {},
                      const std::string& name = "rm_GameTest") {
    eng::RoomData r;
    r.name = name;
    r.width = 4096;
    r.height = 4096;
    r.views_enabled = true;
    eng::ViewDef& v = r.views[0];
    v.visible = true;
    v.xview = vx;
    v.yview = vy;
    v.wview = v.wport = kViewW;
    v.hview = v.hport = kViewH;
    const bool controller = std::any_of(rest.begin(), rest.end(),
                                        [](const auto& p) { return p.object == "obj_Controller"; });
    if (!controller) r.instances.push_back(at("obj_GameGui"));
    for (auto& p : rest) r.instances.push_back(std::move(p));
    const eng::AssetIndex existing = eng::assets().find(eng::AssetKind::Room, name);
    eng::room_start_run(eng::room_add(std::move(r), existing));
    point_gui(kViewW - 1, kViewH - 1);
    step();
  }

  /// A fresh program for the next case of a table, in a room as start_gui_room makes it (entering
  /// another room keeps the last one's instances, as a persistent room change would).
  void fresh_room(std::vector<eng::PlacedInstance> rest = {},
                  const std::string& name = "rm_GameTest") {
    fresh();
    start_gui_room(0, 0, std::move(rest), name);
  }

  /// A button of kind T at GUI place (gx, gy), after its first step (it stands under its place).
  template <class T>
  static T& make_button(double gx, double gy, const std::string& command = "null",
                        eng::InstanceId master = eng::noone) {
    T& b = *eng::as<T>(eng::instance_create<T>(gx, gy));
    b.uiControlName = command;
    b.master = master;
    step();
    return b;
  }

  /// The pointer over GUI pixel (gx, gy): headless, window, port and GUI pixels coincide.
  static void point_gui(double gx, double gy) { eng::window_input::pointer(gx, gy); }
  /// The pointer a few pixels inside the button's top-left corner, where it is drawn.
  static void point_over(const obj_Btn& b) { point_gui(b.startX + 3, b.startY + 3); }
  static void point_away() { point_gui(kViewW - 1, kViewH - 1); }

  /// One mouse button down over the button (its press runs in the step), then up (its release).
  /// Two steps; the pointer stays over it.
  static void click(const obj_Btn& b, int button = eng::mb_left) {
    point_over(b);
    eng::window_input::button_down(button);
    step();
    eng::window_input::button_up(button);
    step();
  }

  /// Whether a draw of the log covers exactly the rectangle (left, top) w x h.
  static bool drew_rect(const std::vector<eng::LoggedDrawCall>& log, double left, double top,
                        double w, double h) {
    return std::any_of(log.begin(), log.end(), [&](const eng::LoggedDrawCall& c) {
      const DrawBox b = draw_box(c);
      return !c.vertices.empty() && b.left == left && b.top == top && b.right - b.left == w &&
             b.bottom - b.top == h;
    });
  }
};

}  // namespace game::test
