#include "widgets/ui_swipe.h"

#include "engine/clock.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"

namespace game {

namespace {

/// The slowest swipe, press to release, in milliseconds.
constexpr double kSwipeMs = 400;

}  // namespace

void ui_swipe::global_left_pressed() {
  mouse_origy = eng::mouse_y();
  mouse_origx = eng::mouse_x();
  mouse_time = eng::get_timer();
}

void ui_swipe::global_left_released() {
  SwipedLeft = SwipedRight = SwipedUp = SwipedDown = 0;
  const double dy = eng::mouse_y() - mouse_origy, dx = eng::mouse_x() - mouse_origx;
  const double elapsed_ms = (eng::get_timer() - mouse_time) / 1000;
  if (eng::real_gt(elapsed_ms, kSwipeMs)) return;
  // One length serves both directions, the vertical one too.
  const double shortest = uiSwipeLength * eng::room_width;
  const double ax = eng::abs(dx), ay = eng::abs(dy);
  if (eng::real_lt(ay, shortest) && eng::real_lt(ax, shortest)) return;
  if (eng::real_gt(ax, ay)) {
    (eng::real_gt(eng::mouse_x(), mouse_origx) ? SwipedRight : SwipedLeft) = 1;
  } else {
    // The room's y grows downwards.
    (eng::real_gt(eng::mouse_y(), mouse_origy) ? SwipedDown : SwipedUp) = 1;
  }
  report();
}

void ui_swipe::report() const {
  const double n = uiEventNum;  // as it was before any receiver runs
  if (eng::real_eq(uiEventObject, eng::noone)) return;
  const auto obj = eng::int64(uiEventObject);
  // An instance id names no object: nobody is told.
  if (obj < 0 || obj >= eng::kFirstInstanceId ||
      !eng::object_exists(static_cast<eng::ObjectIndex>(obj)))
    return;
  if (!eng::real_ge(n, 0)) return;
  eng::event_user(static_cast<eng::InstanceId>(obj), static_cast<int>(eng::int64(n)));
}

}  // namespace game
