// Test helper: runs the built thresked executable and returns what it printed.
#pragma once

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace app::test {

struct RunResult {
  std::string out;
  int status = -1;
};

/// Runs the shell command `cmd` (stderr to /dev/null unless `with_stderr`) and collects its output.
inline RunResult run_command(const std::string& cmd_line, bool with_stderr = false) {
  const std::string cmd = cmd_line + (with_stderr ? " 2>&1" : " 2>/dev/null");
  RunResult r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 512> buf;
  while (fgets(buf.data(), buf.size(), p)) r.out += buf.data();
  r.status = pclose(p);
  return r;
}

/// Runs `thresked <args>` (stderr to /dev/null unless `with_stderr`) and collects its output.
inline RunResult run_thresked(const std::string& args, bool with_stderr = false) {
  return run_command(std::string(THRESKED_EXE) + " " + args, with_stderr);
}

/// The whole of a file, "" when it cannot be read.
inline std::string read_whole_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

/// Whether `text` holds `part` anywhere.
inline bool holds(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

/// A headless run's summary.
inline std::string run_headless(const std::string& args) {
  return run_thresked("--headless " + args).out;
}

}  // namespace app::test
