/*
 * Game time here is counted in steps, not measured: advance_step() adds one step's length to a
 * single shared Clock, and the timers and dates are worked out from that sum. The system clock is
 * read only to find the start second, at the first date query after a reset. A fixed start
 * replaces that reading.
 */
#include "engine/clock.h"

#include <chrono>
#include <ctime>

namespace eng {

namespace {
struct Clock {
  double micros = 0;
  double last_step_micros = 1e6 / 30;
  double speed = 30;
  double measured_fps = 0;
  bool fixed = false;
  std::int64_t start_unix = 0;
};

Clock& clk() {
  static Clock c;
  return c;
}

std::int64_t start_unix() {
  Clock& c = clk();
  // Testing the flag as well as the value lets a fixed start of 0 stand.
  if (!c.fixed && c.start_unix == 0) {
    c.start_unix = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  }
  return c.start_unix;
}

std::tm now_tm() {
  const std::time_t t = static_cast<std::time_t>(start_unix() + clk().micros / 1e6);
  std::tm out{};
  // A fixed start is broken down as UTC, so its fields do not depend on the machine's time zone.
  if (clk().fixed) {
    gmtime_r(&t, &out);
  } else {
    localtime_r(&t, &out);
  }
  return out;
}
}  // namespace

double current_time() { return clk().micros / 1000.0; }
double get_timer() { return clk().micros; }
double delta_time() { return clk().last_step_micros; }
double fps() { return clk().speed; }
double fps_real() { return clk().measured_fps > 0 ? clk().measured_fps : clk().speed; }

int current_year() { return now_tm().tm_year + 1900; }
int current_month() { return now_tm().tm_mon + 1; }
int current_day() { return now_tm().tm_mday; }
int current_weekday() { return now_tm().tm_wday; }
int current_hour() { return now_tm().tm_hour; }
int current_minute() { return now_tm().tm_min; }
int current_second() { return now_tm().tm_sec; }

double date_current_datetime() {
  // 25569 days lie between 30 December 1899 and the Unix epoch.
  return 25569.0 + (static_cast<double>(start_unix()) + clk().micros / 1e6) / 86400.0;
}

namespace clock_control {
void set_fixed_start(std::int64_t unix_seconds) {
  clk().fixed = true;
  clk().start_unix = unix_seconds;
}
void set_measured_fps(double f) { clk().measured_fps = f; }
void advance_step(double room_speed) {
  Clock& c = clk();
  // Zero, negative and NaN speeds become 30; a speed of 60 gives steps of about 16666.67
  // microseconds.
  c.speed = room_speed > 0 ? room_speed : 30;
  c.last_step_micros = 1e6 / c.speed;
  c.micros += c.last_step_micros;
}
void reset() {
  // A fixed start outlives the reset; otherwise 0 makes the next date query read the system clock
  // again.
  const bool fixed = clk().fixed;
  const std::int64_t start = clk().start_unix;
  clk() = Clock{};
  clk().fixed = fixed;
  clk().start_unix = fixed ? start : 0;
}
}  // namespace clock_control

}  // namespace eng
