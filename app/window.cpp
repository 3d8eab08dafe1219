// The windowed host: opening the window and the paced main loop.
#include "window.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/clock.h"
#include "engine/display.h"
#include "engine/rooms.h"
#include "engine/runtime.h"

namespace app {

bool open_window() {
  if (eng::gfx_start(eng::BackendKind::Window)) return true;
  std::fprintf(stderr, "thresked: cannot open a window: %s; run with --headless\n",
               eng::gfx_start_error().c_str());
  return false;
}

int run_windowed() {
  using Clock = std::chrono::steady_clock;
  Clock::time_point next = Clock::now();
  Clock::time_point second = next;
  int frames = 0;
  while (!eng::game_ended()) {
    eng::window_pump_events();
    eng::run_step();
    eng::window_present();

    const auto step = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / std::max(eng::room_speed, 1.0)));
    next += step;
    const Clock::time_point now = Clock::now();
    if (next > now) {
      std::this_thread::sleep_until(next);
    } else {
      next = now;  // behind: carry on from here instead of rushing to catch up
    }
    ++frames;
    if (const auto elapsed = Clock::now() - second; elapsed >= std::chrono::seconds(1)) {
      eng::clock_control::set_measured_fps(frames / std::chrono::duration<double>(elapsed).count());
      frames = 0;
      second = Clock::now();
    }
  }
  eng::gfx_stop();
  return 0;
}

}  // namespace app
