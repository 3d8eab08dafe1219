// Time the game can read. Every value advances with the step count (one step = 1/room_speed s),
// in windowed and headless runs alike, so a replay repeats exactly; only fps_real measures the
// machine. The calendar starts at a fixed moment in headless runs and at the wall clock otherwise.
#pragma once

#include <cstdint>

namespace eng {

/// Milliseconds since the program started.
double current_time();
/// Microseconds since the program started.
double get_timer();
/// Length of the last step in microseconds.
double delta_time();
/// Steps per second the game runs at (room_speed when keeping up).
double fps();
/// Measured frames per second of the machine (windowed play); room_speed headless.
double fps_real();

int current_year();
int current_month();
int current_day();
int current_weekday();
int current_hour();
int current_minute();
int current_second();
/// Days since 30 December 1899 with the time as a fraction.
double date_current_datetime();

inline constexpr int os_windows = 0, os_macosx = 1, os_ios = 3, os_android = 4, os_linux = 6;
/// The platform the game runs on.
inline constexpr int os_type = os_linux;

namespace clock_control {
/// Headless runs: the calendar starts at this Unix time instead of the wall clock.
void set_fixed_start(std::int64_t unix_seconds);
/// Windowed runs: what the machine managed over the last second.
void set_measured_fps(double fps);
/// The frame advances the clock by one step.
void advance_step(double room_speed);
void reset();
}  // namespace clock_control

}  // namespace eng
