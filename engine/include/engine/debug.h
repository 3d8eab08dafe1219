// Debug output. Messages go to the run's debug log and, in a headless or debug run, to standard
// error as well; tests can capture them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/value.h"

namespace eng {

/// Writes one line to the debug output (see set_debug_output; standard error until it is set).
void show_debug_message(std::string_view text);
void show_debug_message(const Value& v);
inline void show_debug_message(const std::string& text) {
  show_debug_message(std::string_view(text));
}
inline void show_debug_message(const char* text) { show_debug_message(std::string_view(text)); }

/// True when the run was started in debug mode; fixed for the whole run.
bool debug_mode();

/// Writes debug lines to `log_file` (its folders made, the file emptied when the first line of
/// the run comes) and, with `echo`, to standard error too. A log that cannot be written leaves
/// the lines on standard error. An empty `log_file` puts them back on standard error alone.
void set_debug_output(const std::string& log_file, bool echo);

/// Routes debug lines to `sink` instead of standard error (nullptr restores it). Tests use this to
/// check that a fault was reported.
void set_debug_sink(std::function<void(const std::string&)> sink);

}  // namespace eng
