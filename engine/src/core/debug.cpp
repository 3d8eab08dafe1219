#include "engine/debug.h"

#include <cstdio>

namespace eng {

namespace {
std::function<void(const std::string&)>& sink() {
  static std::function<void(const std::string&)> s;
  return s;
}
}  // namespace

void show_debug_message(std::string_view text) {
  if (sink()) {
    sink()(std::string(text));
    return;
  }
  std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

void show_debug_message(const Value& v) { show_debug_message(v.str()); }

void set_debug_sink(std::function<void(const std::string&)> s) { sink() = std::move(s); }

}  // namespace eng
