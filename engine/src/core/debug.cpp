#include "engine/debug.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace eng {

namespace {
std::function<void(const std::string&)>& sink() {
  static std::function<void(const std::string&)> s;
  return s;
}

struct DebugOutput {
  std::string log_path;
  bool echo = true;
  std::FILE* log = nullptr;
  bool log_failed = false;  ///< the log could not be opened: the lines stay on standard error
};

DebugOutput& output() {
  static DebugOutput o;
  return o;
}

// The log opens with the run's first line, so a run that reports nothing leaves no file.
std::FILE* open_log() {
  DebugOutput& o = output();
  if (o.log || o.log_failed || o.log_path.empty()) return o.log;
  const std::filesystem::path p(o.log_path);
  std::error_code ec;
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
  o.log = std::fopen(o.log_path.c_str(), "w");
  o.log_failed = o.log == nullptr;
  if (o.log_failed)
    std::fprintf(stderr, "debug output: cannot write the log %s; lines go here\n",
                 o.log_path.c_str());
  return o.log;
}
}  // namespace

void show_debug_message(std::string_view text) {
  if (sink()) {
    sink()(std::string(text));
    return;
  }
  const int n = static_cast<int>(text.size());
  std::FILE* log = open_log();
  if (log) {
    std::fprintf(log, "%.*s\n", n, text.data());
    std::fflush(log);  // the log is most useful when the game crashes
  }
  if (!log || output().echo) std::fprintf(stderr, "%.*s\n", n, text.data());
}

void set_debug_output(const std::string& log_file, bool echo) {
  DebugOutput& o = output();
  o.echo = echo;
  if (log_file == o.log_path) return;  // an open log keeps what it has
  if (o.log) std::fclose(o.log);
  o.log = nullptr;
  o.log_failed = false;
  o.log_path = log_file;
}

void show_debug_message(const Value& v) { show_debug_message(v.str()); }

void set_debug_sink(std::function<void(const std::string&)> s) { sink() = std::move(s); }

}  // namespace eng
