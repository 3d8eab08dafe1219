// Debug output. Messages go to standard error; tests can capture them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/value.h"

namespace eng {

/// Writes one line to the debug output (standard error).
void show_debug_message(std::string_view text);
void show_debug_message(const Value& v);
inline void show_debug_message(const std::string& text) {
  show_debug_message(std::string_view(text));
}
inline void show_debug_message(const char* text) { show_debug_message(std::string_view(text)); }

/// True when the run was started in debug mode; fixed for the whole run.
bool debug_mode();

/// Routes debug lines to `sink` instead of standard error (nullptr restores it). Tests use this to
/// check that a fault was reported.
void set_debug_sink(std::function<void(const std::string&)> sink);

}  // namespace eng
