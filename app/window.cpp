// The windowed host: opening the window and the paced main loop.
#include "window.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "engine/clock.h"
#include "engine/display.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/system.h"

namespace app {

bool open_window(bool keep_windowed) {
  eng::GfxOptions g;
  g.keep_windowed = keep_windowed;
  if (eng::gfx_start(eng::BackendKind::Window, g)) return true;
  std::fprintf(stderr, "thresked: cannot open a window: %s; run with --headless\n",
               eng::gfx_start_error().c_str());
  return false;
}

int run_windowed() {
  using Clock = std::chrono::steady_clock;
  Clock::time_point next = Clock::now();
  Clock::time_point second = next;
  int frames = 0;
  // Read once before the loop, so each overlay refresh appends to the plain caption and not to the
  // previous refresh's text.
  const std::string caption = eng::window_get_caption();
  bool overlay_was_shown = false;
  while (!eng::game_ended()) {
    eng::window_pump_events();
    eng::run_step();
    eng::window_present();

    // The floor of 1.0 keeps a zero or negative room_speed from breaking the division; the longest
    // step is one second. The speed is read again for every frame, so a change takes effect at
    // once.
    const auto step = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / std::max(eng::room_speed, 1.0)));
    // Advances from the previous deadline, not from now, so a sleep that overruns by 2 ms shortens
    // the next wait instead of adding up.
    next += step;
    const Clock::time_point now = Clock::now();
    if (next > now) {
      std::this_thread::sleep_until(next);
    } else {
      next = now;  // behind: carry on from here instead of rushing to catch up
    }
    ++frames;
    if (const auto elapsed = Clock::now() - second; elapsed >= std::chrono::seconds(1)) {
      // Divides by the real elapsed time, which may exceed a second: 45 frames in 1.5 s give 30.
      // The count was just incremented, so the rate is above zero and 1000.0 / measured below is
      // finite.
      const double measured = frames / std::chrono::duration<double>(elapsed).count();
      eng::clock_control::set_measured_fps(measured);
      frames = 0;
      second = Clock::now();
      // The frame-time overlay: the measured rate in the caption while it is on.
      if (eng::debug_overlay_shown()) {
        char text[64];
        std::snprintf(text, sizeof text, "  [%.1f fps, %.1f ms]", measured, 1000.0 / measured);
        eng::window_set_caption(caption + text);
        overlay_was_shown = true;
      } else if (overlay_was_shown) {
        eng::window_set_caption(caption);
        overlay_was_shown = false;
      }
    }
  }
  eng::gfx_stop();
  return 0;
}

}  // namespace app
